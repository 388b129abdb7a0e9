#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a left click flips it while it is interactable; its graphic (the check mark)
// is enabled exactly while it is on.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // Raised with the new state when it changes ("onValueChanged").
    EventList<bool> onValueChanged;

    // True when on.
    bool isOn() const { return isOn_; }
    // Sets the state; raises onValueChanged when it changes.
    void SetIsOn(bool on);
    // Sets the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);
    // Flips the state (as a click does), when interactable.
    void Flip();
    // The check mark, or null.
    Graphic* graphic() const { return graphic_.get(); }
    // Sets the check mark.
    void SetGraphic(Graphic* graphic);
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnCreate() override;

private:
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

} // namespace engine
