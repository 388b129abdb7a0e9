#pragma once
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/cheats/QuestRow.h"
#include "game/core/cheats/QuestSelection.h"

#include <memory>
#include <string>
#include <vector>

// The developer cheat panel: currencies, popularity and achievement progress, and claiming quests.
// It exists only while the developer setting is on (DeveloperSettings); otherwise it removes itself, and
// one that never started (on an inactive object) does nothing at all.
class Cheats : public QuestSelection {
public:
    // The panel.
    engine::Ref<engine::GameObject> CheatList;
    // Opens the panel; hidden while it is open.
    engine::Ref<engine::GameObject> OpenButton;
    // One row of the quest list (carries a QuestRow).
    std::shared_ptr<engine::Template> QuestButtonTemplate;
    // Parent of the rows shown.
    engine::Ref<engine::Transform> ClearQuestRoot;
    // Parent of idle rows kept for the next opening.
    engine::Ref<engine::Transform> CacheRoot;
    // Claims the selected quests; interactable while one is selected.
    engine::Ref<engine::Button> ClearQuestButton;

    // Pauses the game in UI mode, shows the panel and lists the quests not yet claimed.
    void OpenCheatList();
    // Resumes the game, hides the panel, parks the rows and forgets the selection.
    void CloseCheatList();
    // Adds 50000 Lp without a notice.
    void AddLP();
    // Adds 1000 Crystal without a notice.
    void AddCrystal();
    // Adds 1000 to the museum's popularity rating.
    void AddPopularity();
    // Adds 10 to the progress of every achievement.
    void AddAllAchievementProgress();
    // Claims every tutorial quest, "Story0-1" first.
    void ClearAllTutorial();
    // Claims the selected quests in selection order and parks their rows.
    void ClearQuest();
    // Appends a quest to the selection.
    void AddSelectedQuest(const std::string& questID) override;
    // Removes the first occurrence of a quest from the selection.
    void RemoveSelectedQuest(const std::string& questID) override;
    // The selected quests in selection order.
    const std::vector<std::string>& selectedQuestIDs() const { return selectedQuestIDs_; }
    // The rows in the list.
    const std::vector<engine::Ref<QuestRow>>& shownRows() const { return shownRows_; }

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs once: removes the panel when the developer setting is off.
    void OnCreate() override;
    // Runs once per frame: the claim button is interactable exactly while a quest is selected.
    void OnUpdate() override;

private:
    // A row from the cache, else a new one under ClearQuestRoot; null when the template has no row.
    QuestRow* TakeRow();
    // Empties a row, moves it under CacheRoot and drops it from the list.
    void ParkRow(QuestRow* row);
    // Claims a quest when a quest manager is present.
    static void Claim(const std::string& questID);

    std::vector<std::string> selectedQuestIDs_;
    std::vector<engine::Ref<QuestRow>> shownRows_;
};
