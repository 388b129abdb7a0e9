#pragma once

namespace engine {

// Conversions between linear volumes and decibel levels.
class Decibels {
public:
    // Level of a linear volume on a 60 dB scale: -60 below 0, else min(v, 1) * 60 - 60.
    static float FromVolume(float volume);
    // Linear gain of a level (0 dB gives 1).
    static float ToGain(float decibels);
};

} // namespace engine
