/*
 * Registers the helper types of game/core: cheats, event relays, gizmos, level-of-detail settings,
 * pooling and small scene behaviours. It is one of the groups that RegisterGameCoreTypes runs
 * before its own list. The function keeps no state and makes one static call per type, so its
 * whole effect lies in what those Register functions add to the registry.
 */
#include "game/core/RegisterGameCoreTypes.h"
#include "game/core/cheats/Cheats.h"
#include "game/core/cheats/CompleteQuestButton.h"
#include "game/core/relays/GameEventOnDisable.h"
#include "game/core/relays/GameEventOnEnable.h"
#include "game/core/relays/OnCollisionEnter2DEvent.h"
#include "game/core/relays/OnCollisionEnterEvent.h"
#include "game/core/relays/OnCollisionExit2DEvent.h"
#include "game/core/relays/OnCollisionExitEvent.h"
#include "game/core/relays/OnCollisionStay2DEvent.h"
#include "game/core/relays/OnCollisionStayEvent.h"
#include "game/core/relays/OnTriggerEnter2DEvent.h"
#include "game/core/relays/OnTriggerEnterEvent.h"
#include "game/core/relays/OnTriggerExit2DEvent.h"
#include "game/core/relays/OnTriggerExitEvent.h"
#include "game/core/relays/OnTriggerStay2DEvent.h"
#include "game/core/relays/OnTriggerStayEvent.h"
#include "game/core/scenes/SceneSpecificObject.h"
#include "game/core/utility/AutomaticallyDeactivateObject.h"
#include "game/core/utility/Box_Gizmo.h"
#include "game/core/utility/EntityEnumFlag.h"
#include "game/core/utility/FollowObjectScript.h"
#include "game/core/utility/LODGroupManager.h"
#include "game/core/utility/LODGroupSetting.h"
#include "game/core/utility/MobilePCObjectActivator.h"
#include "game/core/utility/ObjectPoolManager.h"
#include "game/core/utility/Rotate.h"
#include "game/core/utility/Sphere_Gizmo.h"
#include "game/core/utility/TimelineSignalScript.h"
#include "game/core/utility/UtilityFunctions.h"

void RegisterUtilityTypes()
{
    // The calls follow the alphabet, not the folders of the includes. A new type needs both its
    // include above and a call in this list; the include alone compiles but registers nothing.
    AutomaticallyDeactivateObject::Register();
    Box_Gizmo::Register();
    Cheats::Register();
    CompleteQuestButton::Register();
    EntityEnumFlag::Register();
    FollowObjectScript::Register();
    GameEventOnDisable::Register();
    GameEventOnEnable::Register();
    LODGroupManager::Register();
    LODGroupSetting::Register();
    MobilePCObjectActivator::Register();
    ObjectPoolManager::Register();
    // The physics relays come as a full grid: collision or trigger, then enter, exit or stay, each
    // with and without 2D, which makes twelve calls.
    OnCollisionEnter2DEvent::Register();
    OnCollisionEnterEvent::Register();
    OnCollisionExit2DEvent::Register();
    OnCollisionExitEvent::Register();
    OnCollisionStay2DEvent::Register();
    OnCollisionStayEvent::Register();
    OnTriggerEnter2DEvent::Register();
    OnTriggerEnterEvent::Register();
    OnTriggerExit2DEvent::Register();
    OnTriggerExitEvent::Register();
    OnTriggerStay2DEvent::Register();
    OnTriggerStayEvent::Register();
    Rotate::Register();
    SceneSpecificObject::Register();
    Sphere_Gizmo::Register();
    TimelineSignalScript::Register();
    UtilityFunctions::Register();
}
