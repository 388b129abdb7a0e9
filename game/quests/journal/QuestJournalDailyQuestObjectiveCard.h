#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class LocalisedTextLabel;
struct DailyQuestObjective;

// One row of the journal's daily quest: what the objective asks, its count and a checkmark once done.
class QuestJournalDailyQuestObjectiveCard : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Prefix of the objective's text id; the map target's name follows it.
    static constexpr const char* kObjectiveTextPrefix = "daily-objective-";

    // What the objective asks.
    engine::Ref<LocalisedTextLabel> objText;
    // "count/required", its text set directly.
    engine::Ref<LocalisedTextLabel> completionText;
    // Shown once the objective is done.
    engine::Ref<engine::GameObject> completedCheckmark;

    // Shows the objective: its text, its count (above the requirement too) and the checkmark when done.
    void SetObjective(const DailyQuestObjective& objective);
};
