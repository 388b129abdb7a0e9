#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
class ButtonWithSound;

// One page tab of the inventory screen.
class InventoryTab : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The tab's button.
    engine::Ref<ButtonWithSound> _button;
    // The page number label.
    engine::Ref<engine::Label> _textTMP;

    // The tab's button, or null.
    ButtonWithSound* Button() const { return _button.get(); }
    // The page number label, or null.
    engine::Label* TextTMP() const { return _textTMP.get(); }
};
