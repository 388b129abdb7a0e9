#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/timed/TimedMinigameDialogInteraction.h"

class TreasureHuntSystem;

// The treasure hunt NPC's dialogue trigger; shows the hunt's possible rewards while targeted.
class TreasureHuntDialogInteraction : public TimedMinigameDialogInteraction {
public:
    // Adds the type to the content registry.
    static void Register();

    // The hunt whose rewards are shown.
    engine::Ref<TreasureHuntSystem> system;

protected:
    // The hunt's rewards; none without a system.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> RewardList() const override;
};
