#pragma once
#include "engine/ui/Sprite.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <memory>

namespace BuildSystem {
class BuildItem;
}

// The painting seller: each purchase is a normal painting with a picture of the normal set or, by
// chance, a legendary painting with a picture of the legendary set, paid at the given painting's price.
class OnTriggerBuyLukisan : public TriggerEventBaseClass {
public:
    // The normal painting item.
    std::shared_ptr<BuildSystem::BuildItem> lukisanNormal;
    // The legendary painting item.
    std::shared_ptr<BuildSystem::BuildItem> lukisanLegendary;
    // Chance in percent of a legendary purchase.
    float _legendaryPercentage = 10.0f;
    // The seller's portrait on the legendary banner.
    engine::Sprite npcIcon;

    // True when a draw d of 0 to 99 is legendary at the percentage: d below it.
    static bool IsLegendary(int draw, float percentage) { return static_cast<float>(draw) < percentage; }

    // Runs when the player uses the trigger: draws the painting, then checks its price and the bag's room, then sells it.
    void Execute() override;

    TriggerHud HudKind() const override { return TriggerHud::Money; }
    // Runs when targeting lists the seller: shows the balance of the normal painting's currency.
    void OpenHud() override;
    // Runs when the seller's button is shown: shows the normal painting's price.
    void ShowButtonPanels(InteractionButtonScript& button) override;

    // Adds the type to the content registry.
    static void Register();
};
