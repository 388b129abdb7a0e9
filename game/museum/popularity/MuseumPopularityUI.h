#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

class MuseumPopularityManager;

namespace engine {
class Image;
class Label;
}

// The HUD's popularity display: the museum's level and the rating of the current level as a bar and a text.
class MuseumPopularityUI : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Shows "Lvl " and the level.
    engine::Ref<engine::Label> lvlText;
    // Filled by the share of the current level's rating.
    engine::Ref<engine::Image> ratingBar;
    // Shows the current level's rating, rounded down, "/" and the rating required.
    engine::Ref<engine::Label> ratingProgressText;

    // Shows the manager's level and progress; nothing without a manager.
    void Refresh();

protected:
    // Runs once at the start: follows the manager, and after each scene load a manager made since.
    void OnStart() override;
    // Runs once when destroyed: stops following the rating changes and the scene loads.
    void OnDestroyed() override;

private:
    // With a manager not yet followed: refreshes and follows its rating changes.
    void Follow();

    // The manager followed.
    engine::Ref<MuseumPopularityManager> followed_;
    // Its hold on the manager's rating changes.
    engine::Connection ratingConnection_;
    // Its hold on the scene loads.
    engine::Connection sceneConnection_;
};
