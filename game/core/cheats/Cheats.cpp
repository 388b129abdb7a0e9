/*
 * Runs a developer panel that hands out currency, rating and achievement progress and claims
 * quests. Opening it takes two input locks and fills a list with one row per unclaimed quest; the
 * rows report clicks back through the selection methods, and ClearQuest claims what they
 * collected. Rows are recycled: parked ones wait under CacheRoot and are used again before the
 * template makes new ones. The public actions check the developer setting themselves, so a call
 * does nothing while it is off.
 */
#include "game/core/cheats/Cheats.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/cheats/DeveloperSettings.h"
#include "game/interface/AchievementProgress.h"
#include "game/interface/GameSignals.h"
#include "game/interface/QuestClaims.h"

#include <algorithm>

namespace {
constexpr float kLpGift = 50000.0f;
constexpr float kCrystalGift = 1000.0f;
constexpr float kRatingGift = 1000.0f;
constexpr int kAchievementStep = 10;
const char* const kTutorialQuestIDs[] = {"Story0-1", "Story0-2", "Story0-3",  "Story0-4",  "Story0-5",  "Story0-6",  "Story0-7",
                                         "Story0-8", "Story0-9", "Story0-10", "Story0-11", "Story0-12", "Story0-13", "Story0-14"};
} // namespace

void Cheats::OnCreate()
{
    if (DeveloperSettings::cheatPanel()) return;
    engine::Log::Debug("the cheat panel is a developer tool and is off in this build");
    // The panel and its open button are referenced separately, so each is destroyed on its own
    // before this object.
    if (CheatList) Destroy(CheatList.get());
    if (OpenButton) Destroy(OpenButton.get());
    Destroy(gameObject());
}

void Cheats::OnUpdate()
{
    if (ClearQuestButton) ClearQuestButton->SetInteractable(!selectedQuestIDs_.empty());
}

void Cheats::OpenCheatList()
{
    if (!DeveloperSettings::cheatPanel()) return;
    // Both locks are held under this object as the holder; CloseCheatList must release the same
    // two with the same holder.
    GameInputManager::Instance()->Hold(InputLock::UIPanel, this);
    GameInputManager::Instance()->Hold(InputLock::Pause, this);
    if (CheatList) CheatList->SetActive(true);
    if (OpenButton) OpenButton->SetActive(false);
    QuestClaims* quests = QuestClaims::Registered();
    if (!quests) return;
    for (const QuestClaims::Quest& quest : quests->ListQuests()) {
        if (quest.claimed) continue;
        QuestRow* row = TakeRow();
        // Without a row the listing stops here, since the remaining quests would need the same
        // template; the panel stays open with the rows made so far.
        if (!row) return;
        row->Show(this, quest.questID);
        shownRows_.emplace_back(row);
    }
}

// Reuses the first child of CacheRoot if there is one. Moving it under ClearQuestRoot also takes
// it out of the cache, so the next call sees a different child.
QuestRow* Cheats::TakeRow()
{
    if (CacheRoot && CacheRoot->childCount() > 0) {
        engine::Transform* cached = CacheRoot->GetChild(0);
        // Parking switched the object off, so it has to be switched on again to be visible.
        cached->gameObject()->SetActive(true);
        cached->SetParent(ClearQuestRoot.get(), false);
        if (auto* row = cached->gameObject()->GetComponent<QuestRow>()) return row;
    }
    engine::GameObject* made = QuestButtonTemplate ? QuestButtonTemplate->Instantiate(ClearQuestRoot.get()) : nullptr;
    auto* row = made ? made->GetComponent<QuestRow>() : nullptr;
    if (!row) engine::Log::Error("'{}': the quest row template makes no quest row", name());
    return row;
}

void Cheats::ParkRow(QuestRow* row)
{
    row->ResetComponent();
    row->transform()->SetParent(CacheRoot.get(), false);
    // Drops this row and also any reference whose row no longer exists. The list changes here, so
    // a caller must not be iterating shownRows_ itself.
    std::erase_if(shownRows_, [row](const auto& shown) { return shown.get() == row || !shown; });
}

void Cheats::CloseCheatList()
{
    if (!DeveloperSettings::cheatPanel()) return;
    GameInputManager::Instance()->Release(InputLock::UIPanel, this);
    GameInputManager::Instance()->Release(InputLock::Pause, this);
    if (CheatList) CheatList->SetActive(false);
    if (OpenButton) OpenButton->SetActive(true);
    // Works on a copy because ParkRow erases from shownRows_ during the loop.
    const auto rows = shownRows_;
    for (const auto& row : rows)
        if (row) ParkRow(row.get());
    shownRows_.clear();
    // Resetting a row does not report a deselection, so the selection is emptied here; otherwise
    // old ids would be claimed after the next opening.
    selectedQuestIDs_.clear();
}

void Cheats::AddLP()
{
    if (!DeveloperSettings::cheatPanel()) return;
    if (GameManager::HasInstance()) GameManager::Instance()->AddCurrency(CurrencyType::Lp, kLpGift, false);
}

void Cheats::AddCrystal()
{
    if (!DeveloperSettings::cheatPanel()) return;
    if (GameManager::HasInstance()) GameManager::Instance()->AddCurrency(CurrencyType::Crystal, kCrystalGift, false);
}

void Cheats::AddPopularity()
{
    if (!DeveloperSettings::cheatPanel()) return;
    // The rating goes out as a signal, so unlike the currencies it needs no game manager here.
    GameSignals::ratingGained.Raise(kRatingGift);
}

void Cheats::AddAllAchievementProgress()
{
    if (!DeveloperSettings::cheatPanel()) return;
    AchievementProgress* achievements = AchievementProgress::Registered();
    if (!achievements) return;
    // Raises one signal per achievement id, each carrying a step of 10.
    for (const std::string& id : achievements->AchievementIDs()) GameSignals::achievementProgress.Raise(id, kAchievementStep);
}

// Does nothing when no quest manager is registered, so the callers need no check of their own.
void Cheats::Claim(const std::string& questID)
{
    if (QuestClaims* quests = QuestClaims::Registered()) quests->ClaimCompletedQuest(questID);
}

void Cheats::ClearAllTutorial()
{
    if (!DeveloperSettings::cheatPanel()) return;
    // Claims in array order, whether or not the quests are listed in the panel; rows already shown
    // stay where they are.
    for (const char* id : kTutorialQuestIDs) Claim(id);
}

void Cheats::ClearQuest()
{
    if (!DeveloperSettings::cheatPanel()) return;
    // The copy keeps the loop valid even if a claim leads to a change of the selection.
    const auto selected = selectedQuestIDs_;
    for (const std::string& id : selected) {
        Claim(id);
        // A quest without a shown row is still claimed; only the parking is skipped. The iterator
        // is not used after ParkRow, which erases its element.
        auto shown = std::find_if(shownRows_.begin(), shownRows_.end(), [&id](const auto& row) { return row && row->questID() == id; });
        if (shown != shownRows_.end()) ParkRow(shown->get());
    }
    selectedQuestIDs_.clear();
}

// Duplicates are kept: adding the same id twice stores it twice.
void Cheats::AddSelectedQuest(const std::string& questID)
{
    if (DeveloperSettings::cheatPanel()) selectedQuestIDs_.push_back(questID);
}

void Cheats::RemoveSelectedQuest(const std::string& questID)
{
    if (!DeveloperSettings::cheatPanel()) return;
    // Erases one occurrence only: removing A from A, B, A leaves B, A. An id that is not selected
    // changes nothing.
    auto found = std::find(selectedQuestIDs_.begin(), selectedQuestIDs_.end(), questID);
    if (found != selectedQuestIDs_.end()) selectedQuestIDs_.erase(found);
}

void Cheats::Register()
{
    engine::TypeRegistry::Component<Cheats>("Cheats")
        .Field("CheatList", &Cheats::CheatList)
        .Field("OpenButton", &Cheats::OpenButton)
        .Field("QuestButtonTemplate", &Cheats::QuestButtonTemplate)
        .Field("ClearQuestRoot", &Cheats::ClearQuestRoot)
        .Field("CacheRoot", &Cheats::CacheRoot)
        .Field("ClearQuestButton", &Cheats::ClearQuestButton)
        .Method("OpenCheatList", &Cheats::OpenCheatList)
        .Method("CloseCheatList", &Cheats::CloseCheatList)
        .Method("AddLP", &Cheats::AddLP)
        .Method("AddCrystal", &Cheats::AddCrystal)
        .Method("AddPopularity", &Cheats::AddPopularity)
        .Method("AddAllAchievementProgress", &Cheats::AddAllAchievementProgress)
        .Method("ClearAllTutorial", &Cheats::ClearAllTutorial)
        .Method("ClearQuest", &Cheats::ClearQuest)
        .Method("AddSelectedQuest", &Cheats::AddSelectedQuest)
        .Method("RemoveSelectedQuest", &Cheats::RemoveSelectedQuest);
}
