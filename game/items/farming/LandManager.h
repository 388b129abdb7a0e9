#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"

#include <vector>

class Land;

// The scene's farm plots; binds each to its record of the plant system once the game manager has loaded.
class LandManager : public SceneInstance<LandManager> {
public:
    // The scene's plots.
    std::vector<engine::Ref<Land>> lands;

    // Binds every plot to the plant system's record of its land ID (none: unplanted).
    void BindLands();

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs at the scene's start: binds the plots once the game manager has initialised.
    void OnStart() override;
};
