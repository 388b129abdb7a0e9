/*
 * Evaluates curves made of keys kept in time order. Both factories and the content reader build
 * through the sorting constructor, and Evaluate relies on that order for its binary search.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys))
{
    // A stable sort keeps keys of equal time in the order given.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1)
{
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1)
{
    // Two keys at the same time have no slope, so 0 avoids dividing by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float t) const
{
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than t. The end checks above ensure it has a neighbour on each
    // side.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (t - a.time) / span, s2 = s * s, s3 = s2 * s;
    // Tangents are slopes per unit of time, so span scales them to the segment. EaseInOut(0, 0, 1,
    // 1) at 0.25 gives 0.15625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

void ReadField(AnimationCurve& out, const ContentValue& j, LoadContext& c)
{
    std::vector<CurveKey> keys;
    ReadField(keys, j, c);
    out = AnimationCurve(std::move(keys));
}

void AnimationCurve::Register()
{
    TypeRegistry::Record<CurveKey>("CurveKey")
        .Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inTangent", &CurveKey::inTangent)
        .Field("outTangent", &CurveKey::outTangent);
}

} // namespace engine
