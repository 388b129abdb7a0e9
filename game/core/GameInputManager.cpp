/*
 * Turns owners' holds on input locks into the state of the player's controls, the HUD and the time
 * scale. Hold and Release expand a lock through WithBrought, edit the owner list of each resulting
 * lock, then call Apply, which pushes out what the lists now say. The queries read the same lists,
 * so there is no separate flag to keep in step. Owners are compared by address and never
 * dereferenced.
 */
#include "game/core/GameInputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/interface/HudObjects.h"
#include "game/interface/PlayerControls.h"

#include <algorithm>

// The expansion is one level deep: a brought lock is not expanded in turn. Hold and Release both
// walk this list, so a release undoes exactly the locks that the hold took.
std::vector<InputLock> GameInputManager::WithBrought(InputLock lock)
{
    switch (lock) {
    case InputLock::UIPanel:
    case InputLock::DialogueCutscene: return {lock, InputLock::Movement, InputLock::Look, InputLock::Cursor, InputLock::HUDDisabled};
    case InputLock::TimelineCutscene: return {lock, InputLock::HUDDisabled};
    default: return {lock};
    }
}

void GameInputManager::Hold(InputLock lock, const void* owner)
{
    for (InputLock each : WithBrought(lock)) {
        std::vector<const void*>& owners = holders_[Index(each)];
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
        Apply(each);
    }
}

// An owner has at most one entry per lock, so releasing UIPanel also drops a Movement hold that
// the same owner took directly. If another owner still holds Movement, its list is not empty and
// the player stays unable to move.
void GameInputManager::Release(InputLock lock, const void* owner)
{
    for (InputLock each : WithBrought(lock)) {
        std::erase(holders_[Index(each)], owner);
        Apply(each);
    }
}

void GameInputManager::SetHeld(std::initializer_list<InputLock> locks, const void* owner, bool held)
{
    if (!held && !HasInstance()) return;
    GameInputManager* manager = Instance();
    for (InputLock lock : locks) {
        if (held) manager->Hold(lock, owner);
        else manager->Release(lock, owner);
    }
}

void GameInputManager::OnDestroyed()
{
    SceneInstance<GameInputManager>::OnDestroyed();
    // The time scale is global and outlives this manager, so a pause still held has to be undone
    // here.
    if (IsHeld(InputLock::Pause)) engine::Time::SetTimeScale(1.0f);
}

bool GameInputManager::IsHeldByOther(InputLock lock, const void* owner) const
{
    const std::vector<const void*>& owners = holders_[Index(lock)];
    return std::any_of(owners.begin(), owners.end(), [owner](const void* each) { return each != owner; });
}

bool GameInputManager::MayPlayerAct() const
{
    return !IsHeld(InputLock::TimelineCutscene) && !IsHeld(InputLock::DialogueCutscene) && !IsHeld(InputLock::UIPanel) &&
           !IsHeld(InputLock::HUDDisabled) && !IsHeld(InputLock::Movement);
}

void GameInputManager::SetForContent(InputLock lock, bool value)
{
    if (value) Hold(lock, this);
    else Release(lock, this);
}

void GameInputManager::Apply(InputLock lock) const
{
    const bool held = IsHeld(lock);
    PlayerControls* player = PlayerControls::Registered();
    HudObjects* hud = HudObjects::Registered();
    switch (lock) {
    case InputLock::Movement:
        if (player) player->SetPlayerCanMove(!held);
        break;
    case InputLock::Look:
        if (player) player->SetLook(!held);
        break;
    case InputLock::Cursor:
        if (player) player->SetCursor(held);
        break;
    case InputLock::HUDDisabled:
        if (hud) hud->SetHudVisible(!held);
        if (player) player->SetHudVisible(!held);
        break;
    case InputLock::TopRightBtnsDisabled:
        if (hud) hud->SetTopRightButtonsVisible(!held);
        break;
    case InputLock::TimelineCutscene:
    case InputLock::DialogueCutscene:
        // Both cutscene locks share the hotbar: ending a timeline while a dialogue is still held
        // keeps it hidden.
        if (hud) hud->SetHotbarVisible(!IsHeld(InputLock::TimelineCutscene) && !IsHeld(InputLock::DialogueCutscene));
        break;
    case InputLock::Pause: engine::Time::SetTimeScale(held ? 0.0f : 1.0f); break;
    // Dead, UIPanel, EscapeDisabled and ClaimRewardPanel push nothing out themselves; they take
    // effect through the queries and the locks they bring.
    default: break;
    }
}

void GameInputManager::Register()
{
    engine::TypeRegistry::Component<GameInputManager>("GameInputManager")
        .Method("SetIsInTimelineCutscene", &GameInputManager::SetIsInTimelineCutscene)
        .Method("SetIsInDialogueCutscene", &GameInputManager::SetIsInDialogueCutscene)
        .Method("SetIsInDead", &GameInputManager::SetIsInDead)
        .Method("SetIsInUIPanel", &GameInputManager::SetIsInUIPanel)
        .Method("SetIsEscapeDisabled", &GameInputManager::SetIsEscapeDisabled)
        .Method("SetIsInClaimRewardPanel", &GameInputManager::SetIsInClaimRewardPanel)
        .Method("SetIsHUDDisabled", &GameInputManager::SetIsHUDDisabled)
        .Method("SetIsTopRightBtnsDisabled", &GameInputManager::SetIsTopRightBtnsDisabled);
}
