#pragma once
#include <string>

// The player's scale in one scene.
struct ScenePlayerScale {
    std::string sceneName;
    float playerScale = 1.0f;
};
