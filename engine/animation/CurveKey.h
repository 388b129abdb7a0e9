#pragma once

namespace engine {

// One key of an animation curve: a value at a time with the slopes on either side.
struct CurveKey {
    // Where the key sits.
    float time = 0.0f;
    // The curve's value there.
    float value = 0.0f;
    // Slope arriving at the key.
    float inTangent = 0.0f;
    // Slope leaving the key.
    float outTangent = 0.0f;
};

} // namespace engine
