/*
 * Links a trigger to its fishing spot: using it runs the base action and then sets the spot up,
 * while opening its HUD passes the spot's reward list to the panel.
 */
#include "game/minigames/fishing/OnTriggerFishing.h"

#include "engine/content/TypeRegistry.h"
#include "game/minigames/fishing/FishingSpot.h"
#include "game/ui/rewards/UIMinigameRewardInfo.h"

void OnTriggerFishing::Register()
{
    engine::TypeRegistry::Component<OnTriggerFishing>("OnTriggerFishing")
        .Base<TriggerEventBaseClass>()
        .Field("spot", &OnTriggerFishing::spot);
}

void OnTriggerFishing::Execute()
{
    TriggerEventBaseClass::Execute();
    if (spot) spot->InitializeSpot();
}

void OnTriggerFishing::OpenHud()
{
    // The cast gives null when the registered panel is absent or of another type, and then nothing
    // opens.
    auto* panel = dynamic_cast<UIMinigameRewardInfo*>(MinigameRewardPanel::Registered());
    if (panel && spot) panel->AnimOpen(spot->GetRewardList());
}
