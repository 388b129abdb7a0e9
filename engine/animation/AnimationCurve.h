#pragma once
#include "engine/animation/CurveKey.h"
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"

#include <vector>

namespace engine {

// A curve through keys with cubic Hermite segments, held at the first and last value beyond its ends.
class AnimationCurve {
public:
    // Adds the type to the content registry.
    static void Register();
    AnimationCurve() = default;
    // A curve through the keys (sorted by time here).
    explicit AnimationCurve(std::vector<CurveKey> keys);
    // Two keys with flat tangents: a smooth step from v0 at t0 to v1 at t1.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Two keys joined by a straight line.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // The value at t; 0 for a curve without keys.
    float Evaluate(float t) const;
    // The keys in time order.
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

// Reads a curve from content: [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}, ...].
void ReadField(AnimationCurve& out, const ContentValue& j, LoadContext& c);

} // namespace engine
