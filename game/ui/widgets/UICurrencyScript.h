#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}
class ContentSizeFitterScript;

// The HUD's two balances: follows the game manager's balance events while enabled.
class UICurrencyScript : public engine::Behaviour {
public:
    // Refitted after each change.
    engine::Ref<ContentSizeFitterScript> _layoutGroup;
    // The Lp balance.
    engine::Ref<engine::Label> textLp;
    // The Crystal balance.
    engine::Ref<engine::Label> textCrystal;

    // Shows the Lp balance.
    void ChangeTextLp(float value);
    // Shows the Crystal balance.
    void ChangeTextMp(float value);

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs when enabled: follows both balance events and shows the balances.
    void OnEnable() override;
    // Runs when disabled: leaves the events of a live game manager.
    void OnDisable() override;

private:
    void Show(const engine::Ref<engine::Label>& label, float value);

    engine::Connection lpListener_, crystalListener_;
};
