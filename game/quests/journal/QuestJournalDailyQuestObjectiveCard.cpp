/*
 * Fills one row of the daily quest from a DailyQuestObjective, skipping each part whose reference
 * is unset.
 */
#include "game/quests/journal/QuestJournalDailyQuestObjectiveCard.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/quests/daily/DailyQuestObjective.h"
#include "game/quests/journal/QuestJournal.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

#include <string>

void QuestJournalDailyQuestObjectiveCard::Register()
{
    engine::TypeRegistry::Component<QuestJournalDailyQuestObjectiveCard>("QuestJournalDailyQuestObjectiveCard")
        .Field("objText", &QuestJournalDailyQuestObjectiveCard::objText)
        .Field("completionText", &QuestJournalDailyQuestObjectiveCard::completionText)
        .Field("completedCheckmark", &QuestJournalDailyQuestObjectiveCard::completedCheckmark);
}

void QuestJournalDailyQuestObjectiveCard::SetObjective(const DailyQuestObjective& objective)
{
    // The map target's name completes the id, so ch0Kakek looks up "daily-objective-ch0Kakek".
    if (objText) objText->SetStringID(kObjectiveTextPrefix + QuestJournal::TargetName(objective.objectiveType));
    // Written straight to the label because a count such as "3/5" is finished text, not an id to
    // look up. Nothing caps it, so 7 of 5 reads "7/5".
    if (completionText && completionText->label())
        completionText->label()->SetText(std::to_string(objective.currCompletion) + "/" + std::to_string(objective.completionRequired));
    if (completedCheckmark) completedCheckmark->SetActive(objective.IsDone());
}
