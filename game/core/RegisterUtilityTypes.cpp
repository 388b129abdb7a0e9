#include "game/core/AutomaticallyDeactivateObject.h"
#include "game/core/Box_Gizmo.h"
#include "game/core/Cheats.h"
#include "game/core/CompleteQuestButton.h"
#include "game/core/EntityEnumFlag.h"
#include "game/core/FollowObjectScript.h"
#include "game/core/GameEventOnDisable.h"
#include "game/core/GameEventOnEnable.h"
#include "game/core/LODGroupManager.h"
#include "game/core/LODGroupSetting.h"
#include "game/core/MobilePCObjectActivator.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/OnCollisionEnter2DEvent.h"
#include "game/core/OnCollisionEnterEvent.h"
#include "game/core/OnCollisionExit2DEvent.h"
#include "game/core/OnCollisionExitEvent.h"
#include "game/core/OnCollisionStay2DEvent.h"
#include "game/core/OnCollisionStayEvent.h"
#include "game/core/OnTriggerEnter2DEvent.h"
#include "game/core/OnTriggerEnterEvent.h"
#include "game/core/OnTriggerExit2DEvent.h"
#include "game/core/OnTriggerExitEvent.h"
#include "game/core/OnTriggerStay2DEvent.h"
#include "game/core/OnTriggerStayEvent.h"
#include "game/core/RegisterGameCoreTypes.h"
#include "game/core/Rotate.h"
#include "game/core/SceneSpecificObject.h"
#include "game/core/Sphere_Gizmo.h"
#include "game/core/TimelineSignalScript.h"
#include "game/core/UtilityFunctions.h"

void RegisterUtilityTypes()
{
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
