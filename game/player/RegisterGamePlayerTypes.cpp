#include "game/player/RegisterGamePlayerTypes.h"

#include "game/player/AddForcePlatform.h"
#include "game/player/CameraBobAnims.h"
#include "game/player/CameraControl.h"
#include "game/player/CameraRootAnimations.h"
#include "game/player/ChangeSceneTeleportManager.h"
#include "game/player/DestroyAfter.h"
#include "game/player/Game.h"
#include "game/player/GenericInteractEventScript.h"
#include "game/player/GenericInteractOnlyOneTimeScript.h"
#include "game/player/GenericOnTriggerEnterEventScript.h"
#include "game/player/InputManager.h"
#include "game/player/InteractReceiver.h"
#include "game/player/InteractableRaycastBaseClass.h"
#include "game/player/InteractionButtonManager.h"
#include "game/player/InteractionButtonScript.h"
#include "game/player/Ladder.h"
#include "game/player/MovingPlatform.h"
#include "game/player/OnTriggerChangeSceneTeleport.h"
#include "game/player/OnTriggerGiveItem.h"
#include "game/player/OnTriggerInteractPopUp.h"
#include "game/player/OnTriggerPayMoney.h"
#include "game/player/OnTriggerSave.h"
#include "game/player/OnTriggerTesting.h"
#include "game/player/Player.h"
#include "game/player/PlayerActivator.h"
#include "game/player/PlayerCameraBob.h"
#include "game/player/PlayerFootsteps.h"
#include "game/player/PlayerInteractColliderScript.h"
#include "game/player/PlayerInteractScript.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerOutOfBoundsTeleport.h"
#include "game/player/PlayerScript.h"
#include "game/player/SmoothLook.h"
#include "game/player/SurfaceManager.h"
#include "game/player/Switcher.h"
#include "game/player/Teleport.h"
#include "game/player/TriggerEventBaseClass.h"

void RegisterGamePlayerTypes()
{
    RegisterHeldObjectTypes();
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
    TriggerEventBaseClass::Register();
}
