#pragma once
#include <string>

// The background track of one scene.
struct SceneBGM {
    std::string sceneName;
    std::string bgmAudioID;
};
