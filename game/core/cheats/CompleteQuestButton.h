#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "game/core/cheats/QuestRow.h"
#include "game/core/cheats/QuestSelection.h"

#include <string>

// One quest row of the cheat panel's list; selecting it marks the quest for claiming.
class CompleteQuestButton : public QuestRow {
public:
    // The quest of the row.
    std::string QuestID;
    // The row's label.
    engine::Ref<engine::Label> text;
    // Shown while the row is selected.
    engine::Ref<engine::GameObject> Indicator;
    // The panel that owns the row.
    engine::Ref<QuestSelection> cheatInstance;
    // True while the row is selected.
    bool isSelected = false;

    // Bound to the row's button: toggles the selection and tells the panel.
    void OnSelect();
    // Shows the quest, not selected, and reports its selection to the owner.
    void Show(QuestSelection* owner, const std::string& questID) override;
    // The quest of the row.
    const std::string& questID() const override { return QuestID; }
    // Empties the row and switches its object off.
    void ResetComponent() override;

    // Adds the type to the content registry.
    static void Register();
};
