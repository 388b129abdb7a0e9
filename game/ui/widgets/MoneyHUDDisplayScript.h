#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/CurrencyType.h"

#include <vector>

namespace engine {
class Label;
}
class AnimationOpenClose;

// The HUD element that shows the Lp and Crystal balances and slides in where they matter.
class MoneyHUDDisplayScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The Lp row.
    engine::Ref<engine::GameObject> moneyDisplay;
    // The Lp amount.
    engine::Ref<engine::Label> moneyText;
    // The Crystal row.
    engine::Ref<engine::GameObject> crystelDisplay;
    // The Crystal amount.
    engine::Ref<engine::Label> crystalText;
    // Open and close animation of the whole display.
    engine::Ref<AnimationOpenClose> anim;

    // Follows the scene's balance events and shows the current balances.
    void Init();
    // Shows the rows of the listed currencies, refreshes both amounts and opens.
    void AnimOpen(const std::vector<CurrencyType>& currencies);
    // Closes; the rows keep their state.
    void AnimClose();
    // The Lp row is shown exactly when Lp is listed, the Crystal row exactly when Crystal is.
    void SetDisplay(const std::vector<CurrencyType>& currencies);
    // Writes the formatted Lp balance.
    void OnLpChanged(float balance);
    // Writes the formatted Crystal balance.
    void OnCrystalChanged(float balance);

private:
    void Refresh();
};
