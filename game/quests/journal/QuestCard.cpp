/*
 * Shows one quest in a journal list. The journal calls AssignCard once to copy what stays fixed,
 * then UpdateStatus at every sort to switch panels, texts, portrait and progress. Definition and
 * RefreshProgress look the quest up in the quest manager by questID each time, so AssignCard has
 * to come first. CurrentStatus remembers the last state, which tells UpdateStatus whether the
 * quest's own texts must be written again.
 */
#include "game/quests/journal/QuestCard.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/quests/journal/QuestJournal.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <cstddef>
#include <string>

namespace {

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

QuestManager* Quests() { return QuestManager::HasInstance() ? QuestManager::Instance() : nullptr; }

} // namespace

void QuestCard::Register()
{
    // The numbers repeat the enumeration's own values, so a new status has to be added in both
    // places.
    engine::TypeRegistry::Enum<QuestCardStatus>({{"Active", 0}, {"Upcoming", 1}, {"Inactive", 2}, {"Invisible", 3}});
    engine::TypeRegistry::Component<QuestCard>("QuestCard")
        .Field("npcIcon", &QuestCard::npcIcon)
        .Field("questName", &QuestCard::questName)
        .Field("questDescription", &QuestCard::questDescription)
        .Field("objectiveImage", &QuestCard::objectiveImage)
        .Field("questProgress", &QuestCard::questProgress)
        .Field("dayNight", &QuestCard::dayNight)
        .Field("inactivePanel", &QuestCard::inactivePanel)
        .Field("markQuestButton", &QuestCard::markQuestButton)
        .Method("OnMarkPressed", &QuestCard::OnMarkPressed);
}

const QuestNPC* QuestCard::Definition() const
{
    const QuestManager* quests = Quests();
    return quests ? quests->GetQuestNPC(questID) : nullptr;
}

void QuestCard::AssignCard(const QuestNPC& definition, QuestJournal* journal)
{
    if (npcIcon && definition.iconNPC && !definition.iconNPC->iconNPC.empty()) npcIcon->SetSprite(definition.iconNPC->iconNPC);
    // With hidden progress hasObjectiveIcon stays false.
    isProgressHidden = definition.hideProgress;
    if (!isProgressHidden) {
        hasObjectiveIcon = !definition.IconQuest.empty();
        if (objectiveImage) objectiveImage->SetSprite(definition.IconQuest);
    }
    const auto period = static_cast<std::size_t>(definition.availableTime);
    // The period serves as an index into the journal's sprites; one without a sprite leaves the
    // image unchanged.
    if (dayNight && journal && period < journal->dayNightSprite.size()) dayNight->SetSprite(journal->dayNightSprite[period]);
    questID = definition.QuestID;
    ownerJournal = journal;
    isHiddenFromLog = !definition.showQuestOnQuestLog;
    showDetailsWhenUpcoming = definition.showDetailsOnUpcomingQuest;
    // The listener is added, not replaced: a second AssignCard on the same card would make one
    // click run OnMarkPressed twice.
    if (markQuestButton) markQuestButton->onClick.AddListener(this, [this] { OnMarkPressed(); });
}

void QuestCard::OnMarkPressed()
{
    // Completed and unshown cards have nothing to mark; upcoming ones may still be marked if the
    // definition allows it.
    if (CurrentStatus == QuestCardStatus::Inactive || CurrentStatus == QuestCardStatus::Invisible) return;
    const QuestNPC* definition = Definition();
    QuestJournal* journal = ownerJournal.get();
    if (!definition || !definition->isMarkable || !journal) return;
    if (!definition->IsAvailableNow()) journal->OpenMarkQuestNotAvailablePopUp();
    else journal->ShowMarkQuestPopup(QuestJournal::TargetName(definition->markableTargetIDEnum), definition->sceneLocation);
}

void QuestCard::UpdateStatus(QuestCardStatus status)
{
    // Replaced before anything else, so that Invisible is also what gets stored.
    if (isHiddenFromLog) status = QuestCardStatus::Invisible;
    // Read before CurrentStatus is overwritten at the end. An upcoming card may carry the
    // placeholder texts, so going from Upcoming to Active writes the real ones, while Active to
    // Active leaves them alone.
    const bool wasUnnamed = CurrentStatus == QuestCardStatus::Upcoming || CurrentStatus == QuestCardStatus::Invisible;
    const QuestNPC* definition = Definition();
    switch (status) {
    case QuestCardStatus::Active:
        gameObject()->SetActive(true);
        SetShown(inactivePanel.get(), false);
        if (wasUnnamed && definition) ShowTexts(*definition);
        if (!isProgressHidden) RefreshProgress();
        SetPortraitColour(true);
        break;
    case QuestCardStatus::Upcoming:
        gameObject()->SetActive(true);
        SetShown(inactivePanel.get(), false);
        // Without a definition the card falls back to the placeholder texts.
        if (showDetailsWhenUpcoming && definition) {
            ShowTexts(*definition);
        } else {
            if (questName) questName->SetStringID(kUpcomingNameID);
            if (questDescription) questDescription->SetStringID(kUpcomingDescID);
        }
        SetPortraitColour(showDetailsWhenUpcoming);
        ShowObjective(false);
        ShowProgress(false);
        break;
    case QuestCardStatus::Inactive:
        gameObject()->SetActive(true);
        SetShown(inactivePanel.get(), true);
        if (wasUnnamed && definition) ShowTexts(*definition);
        ShowObjective(!isProgressHidden && hasObjectiveIcon);
        // Shown before RefreshProgress, because for a claimed quest that method only writes the
        // text and returns.
        ShowProgress(!isProgressHidden);
        if (!isProgressHidden) RefreshProgress();
        SetPortraitColour(true);
        break;
    case QuestCardStatus::Invisible: gameObject()->SetActive(false); break;
    }
    CurrentStatus = status;
}

void QuestCard::RefreshProgress()
{
    const QuestManager* quests = Quests();
    const QuestData* record = quests ? quests->GetQuestData(questID) : nullptr;
    const QuestNPC* definition = Definition();
    if (!record || !definition || !questProgress) return;
    const std::string maximum = std::to_string(definition->MaxProgress);
    // A claimed quest reads as full whatever its stored progress: with a maximum of 5 it shows
    // "5/5".
    if (record->isClaimed) {
        if (engine::Label* label = questProgress->label()) label->SetText(maximum + "/" + maximum);
        return;
    }
    // Negative progress means there is no count to show yet. From 0 on the count appears, so 2 of
    // 5 gives "2/5".
    if (record->CurrentProgress < 0) {
        ShowProgress(false);
        ShowObjective(false);
        return;
    }
    if (engine::Label* label = questProgress->label()) label->SetText(std::to_string(record->CurrentProgress) + "/" + maximum);
    ShowProgress(true);
    if (hasObjectiveIcon) ShowObjective(true);
}

void QuestCard::ShowTexts(const QuestNPC& definition)
{
    if (questName) questName->SetStringID(definition.questNameStringID);
    if (questDescription) questDescription->SetStringID(definition.questDescStringID);
}

void QuestCard::SetPortraitColour(bool shown)
{
    // Black with full alpha turns the portrait into a silhouette; white shows the sprite in its
    // own colours.
    if (npcIcon) npcIcon->SetColor(shown ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

void QuestCard::ShowObjective(bool shown)
{
    if (objectiveImage) objectiveImage->gameObject()->SetActive(shown);
}

void QuestCard::ShowProgress(bool shown)
{
    if (questProgress) questProgress->gameObject()->SetActive(shown);
}
