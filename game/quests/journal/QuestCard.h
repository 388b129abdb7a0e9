#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/quests/journal/QuestCardStatus.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class ButtonWithSound;
class LocalisedTextLabel;
class QuestJournal;
struct QuestNPC;

// One quest in a journal list: the giver's portrait, name, description, progress, objective icon and
// period of the day; its mark button asks the journal to mark the quest's target on the map.
class QuestCard : public engine::Behaviour {
public:
    // Adds the type and its status enumeration to the content registry.
    static void Register();

    // Name text of an upcoming card that hides its quest's details.
    static constexpr const char* kUpcomingNameID = "upcoming_quest_name";
    // Description text of an upcoming card that hides its quest's details.
    static constexpr const char* kUpcomingDescID = "upcoming_quest_desc";

    // The giver's portrait.
    engine::Ref<engine::Image> npcIcon;
    // The quest's name.
    engine::Ref<LocalisedTextLabel> questName;
    // The quest's description.
    engine::Ref<LocalisedTextLabel> questDescription;
    // The objective icon.
    engine::Ref<engine::Image> objectiveImage;
    // "progress/maximum", its text set directly.
    engine::Ref<LocalisedTextLabel> questProgress;
    // The period of the day in which the quest can be done.
    engine::Ref<engine::Image> dayNight;
    // Covers the card once the quest is completed.
    engine::Ref<engine::GameObject> inactivePanel;
    // Asks for the map marker of the quest's target.
    engine::Ref<ButtonWithSound> markQuestButton;
    // The quest shown.
    std::string questID;
    // Where the card stands; it starts unshown.
    QuestCardStatus CurrentStatus = QuestCardStatus::Invisible;
    // The quest heads a quest line.
    bool firstQuestLine = false;
    // The journal the card belongs to.
    engine::Ref<QuestJournal> ownerJournal;
    // The card shows neither progress nor objective icon.
    bool isProgressHidden = false;
    // The quest has an objective icon to show.
    bool hasObjectiveIcon = false;
    // The quest never shows in the journal.
    bool isHiddenFromLog = false;
    // An upcoming card shows the quest's own name and description.
    bool showDetailsWhenUpcoming = true;

    // Takes the definition's portrait, icons, period and flags, and binds the mark button to the journal.
    void AssignCard(const QuestNPC& definition, QuestJournal* journal);
    // Shows the card as the status asks (a quest hidden from the log is always unshown) and stores it.
    void UpdateStatus(QuestCardStatus status);
    // The mark button: for a listed, markable quest, the journal's mark popup, or its not-available popup
    // outside the quest's period of the day.
    void OnMarkPressed();
    // Rewrites the progress from the quest's record: "maximum/maximum" once claimed, hidden before it starts.
    void RefreshProgress();

private:
    const QuestNPC* Definition() const;
    void ShowTexts(const QuestNPC& definition);
    void SetPortraitColour(bool shown);
    void ShowObjective(bool shown);
    void ShowProgress(bool shown);
};
