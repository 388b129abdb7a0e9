/*
 * Runs the display, abort and reward steps of a timed minigame, while a derived system decides
 * when each one happens. The countdown and game-over sequences return at once, go on through
 * tweens and delayed calls, and report back through callbacks. Both animate the same centre text
 * through Pop. The menu key leads from CheckAbortInput to AbortGame, and a yes answer leads on to
 * ConfirmAbortGame. For rewards, PickRewardTable chooses a table and RollAndSpawn rolls it.
 */
#include "game/minigames/timed/TimedMinigameFlow.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/CooldownManager.h"
#include "game/core/GameInputManager.h"
#include "game/data/BuildItem.h"
#include "game/data/SpecialItemDropChances.h"
#include "game/player/controller/InputManager.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

namespace {

// The colour of the abort popup's title.
constexpr glm::vec4 kAbortTitleColor{1.0f, 0.0f, 0.0f, 1.0f};
// Every lock a running game may hold.
constexpr auto kAllLocks = {InputLock::Movement, InputLock::Look, InputLock::HUDDisabled, InputLock::TopRightBtnsDisabled,
                            InputLock::EscapeDisabled};

} // namespace

TimedMinigameFlow::TimedMinigameFlow(std::string cooldownID, std::string abortTitleID, std::string abortDescID)
    : cooldownID_(std::move(cooldownID)), abortTitleID_(std::move(abortTitleID)), abortDescID_(std::move(abortDescID))
{
}

std::string TimedMinigameFlow::TimerText(float seconds)
{
    // For example, 125.9 seconds gives 2 whole minutes and a remainder of 5.9 floored to 5, so
    // "02:05". At -0.5 both floors give -1, which the clamps raise to 0.
    const int minutes = std::max(0, static_cast<int>(std::floor(seconds / 60.0f)));
    const int rest = std::max(0, static_cast<int>(std::floor(std::fmod(seconds, 60.0f))));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void TimedMinigameFlow::UpdateTimerText(float seconds)
{
    if (engine::Label* label = timeCounter ? timeCounter->label() : nullptr) label->SetText(TimerText(seconds));
}

void TimedMinigameFlow::SetCentreText(LocalisedTextLabel* label, const std::string& text, bool isStringID)
{
    if (!label) return;
    if (isStringID) {
        label->SetStringID(text);
    } else if (engine::Label* plain = label->label()) {
        plain->SetText(text);
    }
}

void TimedMinigameFlow::SetupTransition(bool show, bool withFade, Action onStart, Action onFinish)
{
    if (!withFade) {
        if (UICanvas) UICanvas->SetActive(show);
        if (onFinish) onFinish();
        return;
    }
    // The fade outlives the system when its scene goes; then neither callback runs.
    engine::Ref<engine::GameObject> owner(FlowObject());
    auto atBlack = [this, owner, show, onStart = std::move(onStart)] {
        if (!owner) return;
        if (onStart) onStart();
        if (!UICanvas) return;
        engine::CanvasGroup* group = mainCanvasGroup.get();
        if (show) {
            // Alpha drops to zero before the canvas goes on, so the canvas does not flash at full
            // strength before its fade.
            if (group) group->SetAlpha(0.0f);
            UICanvas->SetActive(true);
            if (group) engine::Tween::Alpha(group, 1.0f, kCanvasFadeSeconds).SetEase(engine::EaseType::InCubic);
        } else if (group) {
            // The canvas has to stay active while its alpha falls, so it is switched off only on
            // completion, through a reference of the callback's own.
            engine::Tween::Alpha(group, 0.0f, kCanvasFadeSeconds).SetEase(engine::EaseType::InCubic).SetOnComplete([canvas = UICanvas] {
                if (canvas) canvas->SetActive(false);
            });
        } else {
            UICanvas->SetActive(false);
        }
    };
    auto fadedBack = [owner, onFinish = std::move(onFinish)] {
        if (owner && onFinish) onFinish();
    };
    UIUtilityManager::Instance()->FadeTransition(std::move(atBlack), std::move(fadedBack), -1.0f, kFadeSeconds, -1.0f, kFadeSeconds,
                                                 engine::EaseType::InSine, engine::EaseType::InCubic, false);
}

// With the default times the alpha rises for 0.5 s, the scale reaches one at 0.8 s and the
// fade-out ends at 1.3 s, which is exactly kPopInterval. Longer tween times would run into the
// next pop of the countdown. onPopped runs as the fade-out begins, not when it ends.
void TimedMinigameFlow::Pop(const std::string& text, bool isStringID, Action onPopped)
{
    if (!startGameInfo) return;
    SetCentreText(startGameInfo.get(), text, isStringID);
    engine::Transform* centre = startGameInfo->transform();
    centre->SetLocalScale(startTextScale);
    engine::Ref<engine::CanvasGroup> group = startGameInfoGroup;
    const float fade = fadeTweenTime;
    engine::Tween::LocalScale(centre, glm::vec3(1.0f), scaleTweenTime)
        .SetEase(engine::EaseType::InCubic)
        .SetOnComplete([group, fade, onPopped = std::move(onPopped)] {
            if (group) engine::Tween::Alpha(group.get(), 0.0f, fade).SetEase(engine::EaseType::InCubic);
            if (onPopped) onPopped();
        });
    if (group) {
        group->SetAlpha(0.0f);
        engine::Tween::Alpha(group.get(), 1.0f, fade).SetEase(engine::EaseType::InCubic);
    }
}

void TimedMinigameFlow::ShowGoSequence(const std::string& goTextID, bool activateCanvas, Action onStart, Action onFinish)
{
    // The text is made invisible before the canvas goes on, so nothing left from an earlier
    // sequence shows.
    SetCentreText(startGameInfo.get(), goTextID, true);
    if (startGameInfo) startGameInfo->transform()->SetLocalScale(startTextScale);
    if (startGameInfoGroup) startGameInfoGroup->SetAlpha(0.0f);
    if (activateCanvas) {
        if (UICanvas) UICanvas->SetActive(true);
        if (onStart) onStart();
    }
    Pop("3", false, {});
    // The pops start at 0, 1.3, 2.6 and 3.9 s. With the default scale time onFinish runs at about
    // 4.7 s, once the go text has shrunk to normal size.
    engine::GameObject* owner = FlowObject();
    engine::Tween::DelayedCall(owner, kPopInterval, [this] { Pop("2", false, {}); });
    engine::Tween::DelayedCall(owner, 2.0f * kPopInterval, [this] { Pop("1", false, {}); });
    engine::Tween::DelayedCall(owner, 3.0f * kPopInterval,
                               [this, goTextID, onFinish = std::move(onFinish)] { Pop(goTextID, true, onFinish); });
}

void TimedMinigameFlow::ShowGameOverSequence(const std::string& textID, bool activateCanvas, Action onStart, Action onFinish)
{
    SetCentreText(startGameInfo.get(), textID, true);
    if (startGameInfo) startGameInfo->transform()->SetLocalScale(glm::vec3(kGameOverScale));
    if (startGameInfoGroup) startGameInfoGroup->SetAlpha(0.0f);
    if (activateCanvas) {
        if (UICanvas) UICanvas->SetActive(true);
        if (onStart) onStart();
    }
    Pop(textID, true, {});
    // onFinish waits for the hold and the fade, 3.0 + 0.5 = 3.5 s with the default times, or for
    // the hold alone when there is no group to fade.
    engine::Tween::DelayedCall(FlowObject(), kGameOverHold, [this, onFinish = std::move(onFinish)] {
        if (!startGameInfoGroup) {
            if (onFinish) onFinish();
            return;
        }
        engine::Tween::Alpha(startGameInfoGroup.get(), 0.0f, fadeTweenTime).SetEase(engine::EaseType::InCubic).SetOnComplete(onFinish);
    });
}

void TimedMinigameFlow::AbortGame()
{
    // The gameplay state alone is not enough: the countdown is its entry step, so isPlaying can
    // still be false there.
    if (!InGameplay() || !isPlaying || isAskingAbort) return;
    isAskingAbort = true;
    auto yes = [this] {
        answeredFrame_ = engine::Time::frameCount();
        // isAskingAbort is still set during this call, so a request made from inside it opens no
        // second popup.
        ConfirmAbortGame();
        isAskingAbort = false;
    };
    auto no = [this] {
        answeredFrame_ = engine::Time::frameCount();
        isAskingAbort = false;
    };
    UIUtilityManager::Instance()->ShowPopUpWindow2Btns(abortTitleID_, kAbortTitleColor, abortDescID_, nullptr, yes, no, "general_ok",
                                                       "general_no", true);
}

void TimedMinigameFlow::CheckAbortInput()
{
    engine::InputAction* menu = inputManager ? inputManager->menuInputAction() : nullptr;
    // The key counts as pressed for the whole frame, so without the frame test the press that
    // answered the popup could open it again.
    if (!menu || !menu->WasPressedThisFrame() || answeredFrame_ == engine::Time::frameCount()) return;
    // This flow's own hold is left out of the test, so a game that blocks escape for others can
    // still be aborted with the key.
    if (GameInputManager::Instance()->IsHeldByOther(InputLock::EscapeDisabled, this)) return;
    AbortGame();
}

const ItemDropChances* TimedMinigameFlow::PickRewardTable(const ItemDropChances& normal, const SpecialItemDropChances& special) const
{
    // A missing manager or a running cooldown settles the choice without a draw. With chances at
    // 25, a draw of 25 takes the special table and 25.1 the normal one. The result points at one
    // of the arguments, so the caller must keep both alive while using it.
    const CooldownManager* cooldowns = CooldownManager::Instance();
    if (!cooldowns || !cooldowns->IsCooldownDone(cooldownID_)) return &normal;
    if (engine::Random::Range(0.0f, 100.0f) <= static_cast<float>(special.chances)) return &special;
    return &normal;
}

void TimedMinigameFlow::RollAndSpawn(const ItemDropChances& table, bool special, int copies, const engine::Transform* at) const
{
    const Item item = table.RollItem();
    const std::shared_ptr<engine::Template> prefab = item ? item->Prefab() : nullptr;
    if (prefab) engine::Log::Debug("timed minigame: reward {} x '{}'", copies, item->ItemID());
    else engine::Log::Debug("timed minigame: the roll gives no reward");
    for (int i = 0; prefab && i < copies; ++i) {
        engine::GameObject* made = prefab->Instantiate(PlacedObjectStorage::GroundParent());
        if (!made) break;
        if (at) made->transform()->SetPosition(at->position());
        made->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // The cooldown depends on the flag alone and restarts even when the roll gave no item, so
    // special must match the table that was passed.
    if (special)
        if (CooldownManager* cooldowns = CooldownManager::Instance()) cooldowns->StartCooldown(cooldownID_);
}

std::vector<TimedMinigameFlow::Item> TimedMinigameFlow::CollectRewards(const std::vector<const ItemDropChances*>& tables)
{
    std::vector<Item> all;
    for (const ItemDropChances* table : tables) {
        if (!table) continue;
        // Duplicates are found by comparing pointers, so two separate objects with the same item
        // id would both be listed.
        for (const Item& item : table->GetAllItems())
            if (item && std::find(all.begin(), all.end(), item) == all.end()) all.push_back(item);
    }
    return all;
}

// Locks are held with this flow as owner, the same key CheckAbortInput passes to leave out its own
// hold.
void TimedMinigameFlow::Hold(std::initializer_list<InputLock> locks, bool held) { GameInputManager::SetHeld(locks, this, held); }

// A lock given to Hold but absent from kAllLocks would stay held after this call.
void TimedMinigameFlow::ReleaseAll() { GameInputManager::SetHeld(kAllLocks, this, false); }
