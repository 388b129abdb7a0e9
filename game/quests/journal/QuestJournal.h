#pragma once
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/interface/MarkableTargetID.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
} // namespace engine
class ButtonWithSound;
class LocalisedTextLabel;
class MiniQuestCard;
class QuestCard;
class QuestJournalDailyQuestObjectiveCard;
class UITabButton;

// The quest journal: three tabs (all, main and side quests) of quest cards listed as active, upcoming
// and completed, with a toggle for the completed ones and popups that mark a quest's target on the map;
// beside them the daily quest with its objectives and claim button. Opened under its screen key.
class QuestJournal : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the quest journal key with its open sound.
    QuestJournal();

    // Text of the daily panel while the daily quest is not loaded.
    static constexpr const char* kDailyUnavailableID = "journal-daily-unavailable";
    // Text of the daily panel while a load waits for a connection to try again.
    static constexpr const char* kDailyWaitingID = "dailyquest-waiting-connection";
    // Text of the daily panel while objectives are open.
    static constexpr const char* kDailyInProgressID = "journal-daily-in-progress";
    // Text of the daily panel once every objective is done.
    static constexpr const char* kDailyReadyID = "journal-daily-ready";
    // Text of the daily panel once claimed, before the countdown.
    static constexpr const char* kDailyClaimedID = "journal-daily-claimed";

    // Tab buttons, index = tab.
    std::vector<engine::Ref<UITabButton>> tabButtons;
    // The current tab: 0 all, 1 main, 2 side.
    int TabSelected = 0;
    // Period-of-day sprites, indexed by QuestAvailableTime.
    std::vector<engine::Sprite> dayNightSprite;
    // The quest card template (carries a QuestCard).
    std::shared_ptr<engine::Template> questCardPrefab;
    // The all-quests tab's panel.
    engine::Ref<engine::GameObject> allQuestPanel;
    // Parent of the all-quests tab's listed cards.
    engine::Ref<engine::Transform> allQuestCardParent;
    // Parent of the all-quests tab's unlisted cards.
    engine::Ref<engine::Transform> hiddenAllQuestCardParent;
    // The all-quests tab's dividers: active | upcoming, upcoming | completed.
    std::vector<engine::Ref<engine::GameObject>> allQuestCardDevider;
    // The main-quests tab's panel.
    engine::Ref<engine::GameObject> mainQuestPanel;
    // Parent of the main-quests tab's listed cards.
    engine::Ref<engine::Transform> questCardParent;
    // Parent of the main-quests tab's unlisted cards.
    engine::Ref<engine::Transform> hiddenQuestCardParent;
    // The main-quests tab's dividers.
    std::vector<engine::Ref<engine::GameObject>> questCardDevider;
    // The side-quests tab's panel.
    engine::Ref<engine::GameObject> sideQuestPanel;
    // Parent of the side-quests tab's listed cards.
    engine::Ref<engine::Transform> sideQuestCardParent;
    // Parent of the side-quests tab's unlisted cards.
    engine::Ref<engine::Transform> hiddenSideQuestCardParent;
    // The side-quests tab's dividers.
    std::vector<engine::Ref<engine::GameObject>> sideQuestCardDevider;
    // The toggle's look while completed quests are listed.
    engine::Ref<engine::GameObject> showCompletedQuestsCheckmark;
    // The toggle's look while they are not.
    engine::Ref<engine::GameObject> hideCompletedQuestsCheckmark;
    // Asks whether to mark the quest on the map.
    engine::Ref<OpenClosePopUp> markQuestPopUp;
    // The target remembered for the mark popup.
    std::string markQuestTargetID;
    // The scene remembered for the mark popup.
    std::string markQuestSceneLocation;
    // Says that the quest cannot be marked at this time of day.
    engine::Ref<OpenClosePopUp> markQuestNotAvailablePopUp;
    // The cards of the all-quests tab.
    std::vector<engine::Ref<QuestCard>> allQuestCardList;
    // The cards of the main-quests tab.
    std::vector<engine::Ref<QuestCard>> questCardList;
    // The cards of the side-quests tab.
    std::vector<engine::Ref<QuestCard>> sideQuestCardList;
    // Completed cards are listed.
    bool showCompletedQuests = true;
    // The mini-quest card template (carries a MiniQuestCard).
    std::shared_ptr<engine::Template> miniQuestCardPrefab;
    // Parent of the mini-quest cards.
    engine::Ref<engine::Transform> miniQuestCardParent;
    // One card per accepted mini-quest, as the journal last opened.
    std::vector<engine::Ref<MiniQuestCard>> miniQuestCardList;
    // The daily quest's objective rows, index = objective.
    std::vector<engine::Ref<QuestJournalDailyQuestObjectiveCard>> dailyQuestObjectiveCards;
    // The daily quest's claim button, shown while the quest can be claimed.
    engine::Ref<ButtonWithSound> dailyQuestClaimButton;
    // The daily quest's state line.
    engine::Ref<LocalisedTextLabel> dailyQuestStatusText;
    // Time left until the next daily quest, while a claimed one waits.
    engine::Ref<engine::Label> dailyQuestCountdownText;

    // The member name of the map target ("ch0Kakek"); empty for a value without one.
    static std::string TargetName(MarkableTargetID target);

    // Once the quest records are loaded: two cards per recorded quest (its tab's and the all tab's),
    // the quest-line heads, a sort, listeners of the quest changes that leave with the journal, the
    // toggle's look and tab 0.
    void Initialize();
    // Sorts the all, main and side lists.
    void SortCard();
    // The same as SortCard.
    void SortMainSideQuestCards();
    // Unselects the old tab's button, shows the tab's panel when the tab changes, selects its button.
    void SwitchTab(int tab);
    // Shows only the tab's panel (0 all, 1 main, 2 side); other values change nothing.
    void ChangeTab(int tab);
    // Lists or unlists the completed cards, shows the toggle's matching look and sorts.
    void ToggleShowCompletedQuests();
    // Remembers the target and scene and opens the mark popup.
    void ShowMarkQuestPopup(const std::string& targetID, const std::string& sceneName);
    // The mark popup's confirm: sets the map's quest marker on the remembered target and scene.
    void SetMarker();
    // Closes the mark popup.
    void CloseMarkQuestPopup();
    // Opens the popup that says the quest cannot be marked now.
    void OpenMarkQuestNotAvailablePopUp();
    // Closes that popup.
    void CloseMarkQuestNotAvailablePopUp();
    // The daily claim button: claims the daily reward, then shows the daily quest again.
    void OnClickClaimDailyQuestReward();
    // Makes the mini-quest cards anew: one per accepted mini-quest of the scene, in order of acceptance.
    void RefreshMiniQuestCards();
    // Shows the daily quest: its objective rows, the state line, the countdown and the claim button.
    void RefreshDailyQuest();
    // Activates the journal, opens its parts, sorts, forgets the mark target and hides the mark popups,
    // then shows the accepted mini-quests and the daily quest.
    void OpenMenu() override;
    // Runs at the screens' step of the game manager's load, after the quests loaded: Initialize.
    void InitialiseScreen() override;

protected:
    // Runs every frame while open: the daily quest's countdown and state.
    void OnUpdate() override;

private:
    // One tab's cards with their parents and dividers.
    struct TabList {
        std::vector<engine::Ref<QuestCard>>* cards;
        engine::Transform* visible;
        engine::Transform* hidden;
        std::vector<engine::Ref<engine::GameObject>>* dividers;
    };
    TabList Tab(int tab);
    void SortList(const TabList& list);
    QuestCard* MakeCard(const TabList& list);
    void ShowToggle();

    bool initialised_ = false;
};
