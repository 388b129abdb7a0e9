/*
 * Runs one fishing game as a state machine, between an opening and a closing fade. A spot sets
 * itself as current and calls StartFishing; the machine then goes through cast, wait for a bite,
 * reeling and result, ticked from OnUpdate. hookedFish carries the outcome: null at the end means
 * an empty game, otherwise the fish has to reach the basket first. The callback of the closing
 * fade gives back the player's input and the spot, so the game is over only then, although the
 * machine is already idle.
 */
#include "game/minigames/fishing/FishingSystem.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/GameInputManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/minigames/fishing/FishingRod.h"
#include "game/minigames/fishing/FishingSpot.h"
#include "game/minigames/host/MinigameManager.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The locks a game holds on the player's input while it runs: the HUD (and with it the hand's input) and the
// cursor, freed for the pull button; walking and looking are stopped on the controller.
constexpr std::initializer_list<InputLock> kFishingLocks = {InputLock::HUDDisabled, InputLock::Cursor};
// Seconds a banner of fishing stays.
constexpr float kBannerSeconds = 3.0f;

const char* StateName(FishingSystem::FishingState state)
{
    switch (state) {
    case FishingSystem::FishingState::IDLE: return "IDLE";
    case FishingSystem::FishingState::STARTFISHING: return "STARTFISHING";
    case FishingSystem::FishingState::FISHING: return "FISHING";
    case FishingSystem::FishingState::PULLINGFISH: return "PULLINGFISH";
    case FishingSystem::FishingState::DONEFISHING: return "DONEFISHING";
    }
    // Reached only by a value outside the enumeration; without a default label the compiler can
    // warn when a new state has no case.
    return "?";
}

void SetPlayerControl(bool on)
{
    if (!PlayerScript::HasInstance()) return;
    PlayerScript::Instance()->SetPlayerCanMove(on);
    PlayerScript::Instance()->SetLook(on);
}

void Banner(const char* textID)
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, {}, true, {}, kBannerSeconds);
}

void PlayFX(const engine::Ref<engine::ParticleSystem>& fx, bool play)
{
    if (!fx) return;
    if (play) fx->Play();
    else fx->Stop();
}

} // namespace

void FishingSystem::Register()
{
    engine::TypeRegistry::Enum<FishingState>({{"IDLE", 0}, {"STARTFISHING", 1}, {"FISHING", 2}, {"PULLINGFISH", 3}, {"DONEFISHING", 4}});
    engine::TypeRegistry::Record<FishingAudio>("FishingAudio").Field("clip", &FishingAudio::clip).Field("loop", &FishingAudio::loop);
    engine::TypeRegistry::Component<FishingSystem>("FishingSystem")
        .Field("minigameID", &FishingSystem::minigameID)
        .Field("minFishWaitTime", &FishingSystem::minFishWaitTime)
        .Field("maxFishWaitTime", &FishingSystem::maxFishWaitTime)
        .Field("fishBiteWindow", &FishingSystem::fishBiteWindow)
        .Field("fishingBar", &FishingSystem::fishingBar)
        .Field("fishingButton", &FishingSystem::fishingButton)
        .Field("fishingButtonText", &FishingSystem::fishingButtonText)
        .Field("usingGoldenRod", &FishingSystem::usingGoldenRod)
        .Field("usingPremiumBait", &FishingSystem::usingPremiumBait)
        .Field("fishingHand", &FishingSystem::fishingHand)
        .Field("handAnimation", &FishingSystem::handAnimation)
        .Field("audioSource", &FishingSystem::audioSource)
        .Field("reelingAudioSource", &FishingSystem::reelingAudioSource)
        .Field("reelAudio", &FishingSystem::reelAudio)
        .Field("fishBiteAudio", &FishingSystem::fishBiteAudio)
        .Field("lureDipAudio", &FishingSystem::lureDipAudio)
        .Field("normalRod", &FishingSystem::normalRod)
        .Field("flightProgressMax", &FishingSystem::flightProgressMax)
        .Field("castingParam", &FishingSystem::castingParam)
        .Field("pullingParam", &FishingSystem::pullingParam)
        .Field("pullParam", &FishingSystem::pullParam)
        .Method("FishingInteract", &FishingSystem::FishingInteract)
        .Method("EquipRod", &FishingSystem::EquipRod);
}

void FishingSystem::OnStart()
{
    using S = FishingState;
    // Each state takes its enter, tick and exit callbacks in that order, and an empty one does
    // nothing. The callbacks capture this, so the table must not outlive the system.
    stateMachine.Initialize({
        {S::IDLE, State{}},
        {S::STARTFISHING, State([this] { Cast(); }, [this] { CastWait(); }, {})},
        {S::FISHING, State([this] { BeginWaiting(); }, [this] { BiteCycle(); }, {})},
        {S::PULLINGFISH, State([this] { BeginReeling(); }, [this] { CheckBar(); }, [this] { EndReeling(); })},
        {S::DONEFISHING, State([this] { Resolve(); }, [this] { DoneWaitAndFlight(); }, [this] { FinishGame(); })},
    });
    stateMachine.ChangeState(S::IDLE);
    SetBarActive(false);
    UpdateFishingButton(S::IDLE);
}

void FishingSystem::OnUpdate()
{
    // The table is filled in OnStart; before that there is no state to tick.
    if (stateMachine.states.empty()) return;
    const FishingState before = state();
    stateMachine.Tick();
    if (state() != before) engine::Log::Debug("fishing: {}", StateName(state()));
    // The key is read after the tick, so a press in the frame in which a bite begins already hooks
    // the fish, and one in the frame in which the bite passes finds an empty hook.
    if (engine::InputSystem::GetKeyDown("<Keyboard>/f")) FishingInteract();
}

void FishingSystem::SetCurrentSpot(FishingSpot* spot) { currentSpot_ = spot; }

bool FishingSystem::CanFishAt(const FishingSpot& spot) const
{
    // The machine is idle during both fades, so the state alone would let a second game start
    // there. The current spot is set from before the opening fade until EndGame and closes that
    // gap.
    if (state() != FishingState::IDLE || currentSpot_) return false;
    if (!fishingBar || fishingBar->difficulty.empty()) {
        engine::Log::Error("fishing: the spot '{}' cannot be fished: the fishing bar has no difficulty rows", spot.gameObject()->name());
        return false;
    }
    // A missing row is only logged and does not refuse the game, unlike an empty table.
    if (!fishingBar->FindDifficulty(spot.barDifficulty))
        engine::Log::Error("fishing: the spot '{}' has a bar difficulty without a row; the bar's first row is used",
                           spot.gameObject()->name());
    return true;
}

void FishingSystem::StartFishing()
{
    if (!currentSpot_) return;
    engine::Log::Debug("fishing: start at '{}'", currentSpot_->gameObject()->name());
    if (MinigameManager::HasInstance()) MinigameManager::Instance()->MinigamePlayed(minigameID);
    // The locks are held in the name of this object, so EndGame has to release them with the same
    // list and the same owner.
    GameInputManager::SetHeld(kFishingLocks, this, true);
    SetPlayerControl(false);
    // The cast waits for the fade to finish; until then the machine stays in IDLE.
    SetFishingHand(true, [this] { stateMachine.ChangeState(FishingState::STARTFISHING); });
}

void FishingSystem::Cast()
{
    StartReelLoop();
    if (handAnimation) handAnimation->SetTrigger(castingParam);
    currentRod = normalRod;
    animationWait = HandAnimationWait();
}

void FishingSystem::CastWait()
{
    if (animationWait > 0.0f) {
        animationWait -= engine::Time::deltaTime();
        return;
    }
    // The old loop is ended before the dip sound starts, since a looping dip sound sets the loop
    // flag again and would lose it in the other order.
    StopAudioLoop();
    StopReelLoop();
    PlayFishingAudio(lureDipAudio);
    // Without a bite effect there is no end point, so no line is shown, but the game goes on.
    if (currentRod && currentSpot_ && currentSpot_->fishBiteFX) currentRod->SetLine(currentSpot_->fishBiteFX->gameObject()->transform());
    stateMachine.ChangeState(FishingState::FISHING);
}

void FishingSystem::BeginWaiting()
{
    UpdateFishingButton(FishingState::FISHING);
    NewBiteWait();
}

void FishingSystem::NewBiteWait()
{
    waitingForBite = true;
    biteWaitTimer = engine::Random::Range(minFishWaitTime, maxFishWaitTime);
}

void FishingSystem::BiteCycle()
{
    const float dt = engine::Time::deltaTime();
    if (waitingForBite) {
        if (biteWaitTimer > 0.0f) biteWaitTimer -= dt;
        if (biteWaitTimer > 0.0f) return;
        PlayFX(currentSpot_->fishBiteFX, true);
        PlayFishingAudio(fishBiteAudio);
        // The fish is rolled when the bite begins, not when the player pulls. A roll without an
        // item still plays the bite and opens the window, but a pull then ends the game empty.
        hookedFish = currentSpot_->GetFishes();
        engine::Log::Debug("fishing: bite of {}", hookedFish ? hookedFish->itemID : std::string("nothing"));
        waitingForBite = false;
        biteWindowTimer = fishBiteWindow;
        return;
    }
    if (biteWindowTimer > 0.0f) biteWindowTimer -= dt;
    if (biteWindowTimer > 0.0f) return;
    PlayFX(currentSpot_->fishBiteFX, false);
    StopAudioLoop();
    // Clearing the hook is what makes a late pull miss, because PullRod looks only at hookedFish
    // and not at the timers.
    hookedFish = nullptr;
    engine::Log::Debug("fishing: the bite has passed");
    NewBiteWait();
}

void FishingSystem::FishingInteract()
{
    if (state() == FishingState::PULLINGFISH) PullReel();
    else if (state() == FishingState::FISHING) PullRod();
}

void FishingSystem::PullRod()
{
    if (hookedFish) {
        stateMachine.ChangeState(FishingState::PULLINGFISH);
    } else {
        // Must come before the change of state, because StopRodEffects reads the current state to
        // choose the animation and sets the wait that DONEFISHING counts down.
        StopRodEffects();
        stateMachine.ChangeState(FishingState::DONEFISHING);
    }
    UpdateFishingButton(state());
}

void FishingSystem::PullReel()
{
    if (state() == FishingState::PULLINGFISH && fishingBar) fishingBar->StopPointer();
}

void FishingSystem::StopRodEffects()
{
    StopAudioLoop();
    StartReelLoop();
    if (currentRod) currentRod->DisableFishingLine();
    if (handAnimation) {
        // While reeling, the hand is held by a bool that has to be cleared; a pull from FISHING
        // never set it and fires a trigger instead.
        if (state() == FishingState::PULLINGFISH) handAnimation->SetBool(pullingParam, false);
        else handAnimation->SetTrigger(pullParam);
    }
    animationWait = HandAnimationWait();
    if (currentSpot_) PlayFX(currentSpot_->fishBiteFX, false);
}

void FishingSystem::BeginReeling()
{
    UpdateFishingButton(FishingState::PULLINGFISH);
    if (handAnimation) handAnimation->SetBool(pullingParam, true);
    StartReelLoop();
    SetBarActive(true);
    // The bar has to be set up before the first CheckBar, which would otherwise judge whatever the
    // meter held before.
    if (fishingBar) fishingBar->InitializeBar(currentSpot_->barDifficulty);
}

void FishingSystem::CheckBar()
{
    // Without a bar the meter reads 0, so the fish is lost on the first tick and the game does not
    // hang in this state.
    const float meter = fishingBar ? fishingBar->Meter() : 0.0f;
    std::function<void()> result;
    if (meter >= 1.0f) result = [this] { FishCaught(); };
    else if (meter <= 0.0f) result = [this] { FishLost(); };
    if (!result) return;
    StopRodEffects();
    // The result is only stored here and runs in Resolve, once reeling has been left. A meter
    // strictly between 0 and 1 never gets this far.
    pendingResult = std::move(result);
    stateMachine.ChangeState(FishingState::DONEFISHING);
}

void FishingSystem::EndReeling()
{
    StopReelLoop();
    SetBarActive(false);
}

void FishingSystem::Resolve()
{
    UpdateFishingButton(FishingState::DONEFISHING);
    // After an empty pull there is no result and no flight to prepare.
    if (!hookedFish) return;
    if (pendingResult) {
        // The member is emptied before the call, so a result runs once and cannot carry over into
        // the next game.
        std::function<void()> result = std::move(pendingResult);
        pendingResult = nullptr;
        result();
    }
    flightHeight = 3.0f;
    flightProgress = 0.0f;
}

void FishingSystem::FishCaught()
{
    engine::Log::Debug("fishing: caught {}", hookedFish->itemID);
    if (AchievementManager::HasInstance())
        AchievementManager::Instance()->AddAchievementProgress({"achievement-fishing-1", "achievement-fishing-2", "achievement-fishing-3"},
                                                               1);
    // The check needs the active table, which ResetSpot clears at the end of the game, so the
    // cooldown is started here. An empty or lost game leaves it untouched.
    if (currentSpot_->isSpecialDrop()) currentSpot_->SpecialRewardClaimed();
    PlayFX(currentSpot_->fishJumpFX, true);
    std::shared_ptr<engine::Template> prefab = hookedFish->Prefab();
    // If no object comes out of this, flyingFish stays null and DoneWaitAndFlight lands the catch
    // on its first tick, so the player still ends with a caught fish.
    flyingFish = prefab ? prefab->Instantiate(PlacedObjectStorage::GroundParent()) : nullptr;
    if (!flyingFish) engine::Log::Error("fishing: the fish '{}' has no object template", hookedFish->itemID);
    // Gravity would pull against the positions that MoveFish sets; FishInsideBasket turns it on
    // again.
    if (flyingFish)
        if (auto* body = flyingFish->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
    fishInBasket = false;
    if (ExternalManager::HasInstance()) ExternalManager::Instance()->ShowAdsWhenMiniGame({});
}

void FishingSystem::FishLost()
{
    engine::Log::Debug("fishing: the fish got loose");
    // With the hook empty, the game ends as a game without a catch, so EndGame shows its own
    // banner after this one.
    hookedFish = nullptr;
    Banner("minigame-fishing-fish-loose");
}

void FishingSystem::DoneWaitAndFlight()
{
    if (animationWait > 0.0f) animationWait -= engine::Time::deltaTime();
    // Both the hand animation and the flight must be over. A fish that lands early waits for the
    // hand, and an empty hook waits for the hand alone.
    if (animationWait <= 0.0f && (fishInBasket || !hookedFish)) {
        stateMachine.ChangeState(FishingState::IDLE);
        return;
    }
    if (fishInBasket || !hookedFish) return;
    if (flyingFish && currentSpot_ && currentSpot_->fishBiteFX && currentSpot_->fishBasket) {
        // Progress grows by one per second, so the fish is level with the basket after 1 second
        // and the limit of 3 leaves 2 more for the basket to report it.
        flightProgress = std::clamp(flightProgress + engine::Time::deltaTime(), 0.0f, flightProgressMax);
        MoveFish(FishArc(currentSpot_->fishBiteFX->gameObject()->transform()->position(), currentSpot_->fishBasket->transform()->position(),
                         flightHeight, flightProgress));
    }
    // A flight that never meets the basket, or a fish without an object, still ends the game.
    if (!flyingFish || flightProgress >= flightProgressMax) ArriveAtBasket();
}

void FishingSystem::ArriveAtBasket()
{
    // The fish is set half a unit above the basket, and the gravity turned on by FishInsideBasket
    // lets it drop in.
    if (flyingFish && currentSpot_ && currentSpot_->fishBasket)
        MoveFish(currentSpot_->fishBasket->transform()->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    FishInsideBasket();
}

void FishingSystem::MoveFish(glm::vec3 position)
{
    flyingFish->transform()->SetPosition(position);
    // The basket's trigger sees the fish where it is drawn.
    engine::Physics::SyncTransforms();
}

glm::vec3 FishingSystem::FishArc(glm::vec3 start, glm::vec3 end, float height, float t)
{
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Only the straight part uses the clamped value. With height 3 the lift is 3 at t 0.5, 0 at t
    // 1 and -1.32 at t 1.1, so past 1 the fish sinks straight down through the end point.
    return start + (end - start) * clamped + glm::vec3(0.0f, 4.0f * height * t * (1.0f - t), 0.0f);
}

void FishingSystem::FishInsideBasket()
{
    fishInBasket = true;
    if (flyingFish)
        if (auto* body = flyingFish->GetComponent<engine::Rigidbody>()) body->SetUseGravity(true);
    engine::Log::Debug("fishing: the fish is in the basket");
}

bool FishingSystem::IsFlyingFish(const engine::GameObject* object) const
{
    if (!flyingFish || fishInBasket || state() != FishingState::DONEFISHING) return false;
    // The walk up the parents lets a collider on a child of the fish count as the fish.
    for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == flyingFish.get()) return true;
    return false;
}

void FishingSystem::FinishGame()
{
    StopAudioLoop();
    StopReelLoop();
    // DoneWaitAndFlight leaves the state only when one of these two conditions holds, so a closing
    // fade starts. Leaving DONEFISHING any other way would keep the input locks held.
    if (fishInBasket) SetFishingHand(false, [this] { EndGame(true); });
    else if (!hookedFish) SetFishingHand(false, [this] { EndGame(false); });
    if (MinigameManager::HasInstance()) MinigameManager::Instance()->MinigameStopPlayed(minigameID);
}

void FishingSystem::EndGame(bool caught)
{
    GameInputManager::SetHeld(kFishingLocks, this, false);
    SetPlayerControl(true);
    // Comes after the fade because SetFishingHand still needs the spot at black to place the
    // player. Clearing the spot is also what lets CanFishAt accept the next game.
    ResetFishingSystem();
    if (!caught) Banner("minigame-fishing-catch-nothing");
    engine::Log::Debug("fishing: end {}", caught ? "caught" : "empty");
}

void FishingSystem::EquipRod() { currentRod = normalRod; }

void FishingSystem::ResetFishingSystem()
{
    SetBarActive(false);
    hookedFish = nullptr;
    // Only the reference is dropped; nothing here destroys the fish's object.
    flyingFish = nullptr;
    fishInBasket = false;
    // The spot is reset before the reference to it is cleared, otherwise its interaction area
    // would stay disabled.
    if (currentSpot_) currentSpot_->ResetSpot();
    currentSpot_ = nullptr;
}

void FishingSystem::UpdateFishingButton(FishingState forState)
{
    const bool shown = forState == FishingState::PULLINGFISH || forState == FishingState::FISHING;
    // The label is left as it is when the button is about to be hidden.
    if (fishingButtonText && shown)
        fishingButtonText->SetStringID(forState == FishingState::PULLINGFISH ? "minigame-fishing-pull-reel" : "minigame-fishing-pull-rod");
    if (fishingButton) fishingButton->gameObject()->SetActive(shown);
}

void FishingSystem::SetFishingHand(bool show, std::function<void()> done)
{
    auto atBlack = [this, show] {
        PlayerScript* player = PlayerScript::HasInstance() ? PlayerScript::Instance() : nullptr;
        if (player) {
            player->SetPlayerHandVisible(!show);
            // The player is placed at the spot on both the opening and the closing fade.
            if (currentSpot_ && currentSpot_->playerFishingPos) {
                engine::Transform* at = currentSpot_->playerFishingPos.get();
                player->TeleportPlayer(at->position(), at->eulerAngles(), true, false);
            }
        }
        // The fishing hand copies the pose of the player's hand shortly after the teleport, so
        // that it lines up with the player's new place.
        engine::Tween::DelayedCall(gameObject(), 0.05f, [this, show] {
            if (!fishingHand) return;
            fishingHand->SetActive(show);
            PlayerScript* p = PlayerScript::HasInstance() ? PlayerScript::Instance() : nullptr;
            if (show && p && p->mainPlayerHand) {
                fishingHand->transform()->SetPosition(p->mainPlayerHand->transform()->position());
                fishingHand->transform()->SetRotation(p->mainPlayerHand->transform()->rotation());
            }
        });
    };
    UIUtilityManager* fades = UIUtilityManager::HasInstance() ? UIUtilityManager::Instance() : nullptr;
    if (!fades) {
        // Without a fade manager both steps run at once, so done is called before this method
        // returns.
        atBlack();
        if (done) done();
        return;
    }
    fades->FadeTransition(atBlack, std::move(done), -1.0f, 0.5f, -1.0f, 0.5f, engine::EaseType::InSine, engine::EaseType::InCubic, false);
}

void FishingSystem::StartReelLoop()
{
    if (!reelingAudioSource) return;
    reelingAudioSource->SetClip(reelAudio.clip.AudioClip);
    reelingAudioSource->Play();
    reelingAudioSource->SetLoop(true);
}

void FishingSystem::StopReelLoop()
{
    if (!reelingAudioSource) return;
    // The source is stopped outright, whereas StopAudioLoop only clears the loop flag.
    reelingAudioSource->Stop();
    reelingAudioSource->SetClip(nullptr);
    reelingAudioSource->SetLoop(false);
}

void FishingSystem::StopAudioLoop()
{
    if (audioSource) audioSource->SetLoop(false);
}

void FishingSystem::PlayFishingAudio(const FishingAudio& audio)
{
    if (!audioSource || !audio.clip.AudioClip) return;
    // A one-shot leaves the source's clip and loop flag alone; a looping sound takes both over and
    // repeats until StopAudioLoop.
    if (!audio.loop) {
        audioSource->PlayOneShot(audio.clip.AudioClip);
        return;
    }
    audioSource->SetClip(audio.clip.AudioClip);
    audioSource->Play();
    audioSource->SetLoop(true);
}

// A flat second whenever an active animator is present, whatever clip is playing. Without one the
// wait is 0, and the cast is over on its first tick.
float FishingSystem::HandAnimationWait() const { return handAnimation && handAnimation->isActiveAndEnabled() ? 1.0f : 0.0f; }

void FishingSystem::SetBarActive(bool active)
{
    if (fishingBar) fishingBar->gameObject()->SetActive(active);
}
