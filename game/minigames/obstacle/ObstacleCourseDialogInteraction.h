#pragma once
#include "engine/core/Ref.h"
#include "game/minigames/timed/TimedMinigameDialogInteraction.h"

class ObstacleCourseSystem;

// The obstacle course NPC's dialogue trigger; shows the course's possible rewards while targeted.
class ObstacleCourseDialogInteraction : public TimedMinigameDialogInteraction {
public:
    // Adds the type to the content registry.
    static void Register();

    // The course whose rewards are shown.
    engine::Ref<ObstacleCourseSystem> system;

protected:
    // The course's rewards; none without a system.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> RewardList() const override;
};
