#pragma once
#include <string>

// A scene and the localisation id of its display name.
struct SceneAndName {
    // The scene's name.
    std::string sceneName;
    // Localisation id of the scene's display name.
    std::string sceneNameStringID;
};
