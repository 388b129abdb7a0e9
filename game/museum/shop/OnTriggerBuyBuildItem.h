#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <memory>
#include <string>

namespace BuildSystem {
class BuildItem;
}

// A shop counter that sells one item into the bag.
class OnTriggerBuyBuildItem : public TriggerEventBaseClass {
public:
    // The item sold.
    std::shared_ptr<BuildSystem::BuildItem> _item;
    // The property text given to the bought item (such as a paint ID); may be empty.
    std::string applyItemProperty;

    // The item sold.
    const std::shared_ptr<BuildSystem::BuildItem>& Item() const { return _item; }

    // Runs when the player uses the trigger: checks the balance and the bag's room, then sells the item.
    void Execute() override;

    TriggerHud HudKind() const override { return TriggerHud::Money; }
    // Runs when targeting lists the counter: shows the balance of the item's currency.
    void OpenHud() override;
    // Runs when the counter's button is shown: shows the item's price.
    void ShowButtonPanels(InteractionButtonScript& button) override;

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs at the scene's start: the interaction label becomes the item's name.
    void OnStart() override;
};
