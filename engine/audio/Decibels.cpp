#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRange = 60.0f;
constexpr float kFullScale = 1.0f;
} // namespace

float Decibels::FromVolume(float volume)
{
    if (volume < 0.0f) return -kRange;
    return std::min(volume, kFullScale) / kFullScale * kRange - kRange;
}

float Decibels::ToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

} // namespace engine
