/*
 * Gathers the registration of the player, controller and interaction types into one function. Each
 * class describes itself in its own static Register, so this code knows only the class names and
 * their order. The held-object group is delegated to RegisterHeldObjectTypes and runs first; the
 * remaining calls follow one another directly, with no condition or result check between them.
 */
#include "game/player/RegisterGamePlayerTypes.h"

#include "game/player/controller/AddForcePlatform.h"
#include "game/player/controller/CameraBobAnims.h"
#include "game/player/controller/CameraControl.h"
#include "game/player/controller/CameraRootAnimations.h"
#include "game/player/controller/DestroyAfter.h"
#include "game/player/controller/Game.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/InteractReceiver.h"
#include "game/player/controller/Ladder.h"
#include "game/player/controller/MovingPlatform.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerActivator.h"
#include "game/player/controller/PlayerCameraBob.h"
#include "game/player/controller/PlayerFootsteps.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/controller/SmoothLook.h"
#include "game/player/controller/SurfaceManager.h"
#include "game/player/controller/Switcher.h"
#include "game/player/controller/Teleport.h"
#include "game/player/interaction/ChangeSceneTeleportManager.h"
#include "game/player/interaction/GenericInteractEventScript.h"
#include "game/player/interaction/GenericInteractOnlyOneTimeScript.h"
#include "game/player/interaction/GenericOnTriggerEnterEventScript.h"
#include "game/player/interaction/InteractableRaycastBaseClass.h"
#include "game/player/interaction/InteractionButtonManager.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/OnTriggerChangeSceneTeleport.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerInteractPopUp.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/player/interaction/OnTriggerSave.h"
#include "game/player/interaction/OnTriggerTesting.h"
#include "game/player/interaction/PlayerInteractColliderScript.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/player/interaction/PlayerOutOfBoundsTeleport.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

void RegisterGamePlayerTypes()
{
    // This group has its own function, so a new held-object type belongs there and not in the list
    // below.
    RegisterHeldObjectTypes();
    // From here on the calls are sorted by class name, ignoring the namespace, and not by
    // dependency. A new type needs both its include above and a call here; the include alone
    // registers nothing.
    Trekkor::Extras::AddForcePlatform::Register();
    Trekkor::CameraBobAnims::Register();
    Trekkor::CameraControl::Register();
    Trekkor::CameraRootAnimations::Register();
    ChangeSceneTeleportManager::Register();
    Trekkor::Utils::DestroyAfter::Register();
    Trekkor::Game::Register();
    GenericInteractEventScript::Register();
    GenericInteractOnlyOneTimeScript::Register();
    GenericOnTriggerEnterEventScript::Register();
    Trekkor::InputManager::Register();
    Trekkor::Extras::InteractReceiver::Register();
    InteractableRaycastBaseClass::Register();
    InteractionButtonManager::Register();
    InteractionButtonScript::Register();
    Trekkor::Extras::Ladder::Register();
    Trekkor::Extras::MovingPlatform::Register();
    OnTriggerChangeSceneTeleport::Register();
    // This call also registers RequiredItem, which is why that type has no line of its own.
    // Removing the call would drop both.
    OnTriggerGiveItem::Register();
    OnTriggerInteractPopUp::Register();
    OnTriggerPayMoney::Register();
    OnTriggerSave::Register();
    OnTriggerTesting::Register();
    Trekkor::Player::Register();
    Trekkor::PlayerActivator::Register();
    Trekkor::PlayerCameraBob::Register();
    Trekkor::PlayerFootsteps::Register();
    PlayerInteractColliderScript::Register();
    PlayerInteractScript::Register();
    Trekkor::PlayerMovement::Register();
    PlayerOutOfBoundsTeleport::Register();
    PlayerScript::Register();
    Trekkor::SmoothLook::Register();
    Trekkor::SurfaceManager::Register();
    Trekkor::Extras::Switcher::Register();
    Trekkor::Extras::Teleport::Register();
    // The base comes after types that name it in Base, such as OnTriggerGiveItem and
    // OnTriggerChangeSceneTeleport. A Register function therefore cannot count on its base having
    // been registered before it.
    TriggerEventBaseClass::Register();
}
