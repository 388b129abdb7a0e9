#pragma once
#include "engine/content/DataAsset.h"

#include <string>

namespace engine {

// A sound as content: its length and, for a real output, the file holding its samples.
class AudioClip : public DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();
    // Length in seconds.
    float length = 0.0f;
    // Sample file relative to the content folder; empty when none is authored.
    std::string file;

    // Playing length in seconds: the authored length, 0 when it is negative or not a number.
    float duration() const;
};

} // namespace engine
