#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Base of the controls the player uses (buttons, toggles, sliders, dropdowns). It adds a
// RectTransform to its object when created.
class Selectable : public Behaviour {
public:
    // The control's own interactable flag.
    bool interactable() const { return interactable_; }
    // Sets the control's own interactable flag.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // True when the player can use it: running, its own flag on, and no canvas group above forbids it.
    bool IsInteractable() const;
    // The control's rect transform.
    RectTransform* rectTransform() const;

    // Registers the field of this base ("interactable") on a derived type.
    template <class T> static void Describe(TypeBuilder<T>& type) { type.Field("interactable", &Selectable::interactable_); }

protected:
    Selectable() = default;
    void OnCreate() override;

private:
    bool interactable_ = true;
};

} // namespace engine
