#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

#include <string>

class Cheats;

// One quest row of the cheat panel's list; selecting it marks the quest for claiming.
class CompleteQuestButton : public engine::Behaviour {
public:
    // The quest of the row.
    std::string QuestID;
    // The row's label.
    engine::Ref<engine::Label> text;
    // Shown while the row is selected.
    engine::Ref<engine::GameObject> Indicator;
    // The panel that owns the row.
    engine::Ref<Cheats> cheatInstance;
    // True while the row is selected.
    bool isSelected = false;

    // Bound to the row's button: toggles the selection and tells the panel.
    void OnSelect();
    // Empties the row and switches its object off.
    void ResetComponent();

    // Adds the type to the content registry.
    static void Register();
};
