/*
 * Turns linear progress into eased progress for the tweens. Easing::Evaluate clamps its input to
 * 0..1 and picks a formula by ease type: short curves are computed in the switch, the rest go to
 * the helpers above it, which count on that clamp. In-out forms play an in curve over the first
 * half and an out curve over the second, meeting at 0.5. The code keeps no state of its own;
 * Register only hands the ease names to the content registry.
 */
#include "engine/tween/Easing.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float pi = std::numbers::pi_v<float>;

// Repeated multiplication keeps the sign of a negative base, which OutBack needs for its cubed t -
// 1.
float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// The in, out and in-out forms of the polynomial curves t^n.
float In(float t, int n) { return Power(t, n); }
// The in curve turned about the centre: Out(0.25, 2) = 1 - 0.75 * 0.75 = 0.4375.
float Out(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// The factor 2^(n-1) makes the first half reach exactly 0.5 at t = 0.5 for the powers used;
// InOut(0.25, 2) = 2 * 0.0625 = 0.125.
float InOut(float t, int n) { return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f; }

// Four parabola arcs, each touching 1 where it meets the next; n is d squared, so the first arc
// reaches 1 at t = 1 / d. The later branches first shift t to the middle of their arc, then add
// its lowest value. For t = 0.8 the third arc applies: 0.8 - 2.25 / 2.75 is about -0.018, giving
// 0.0025 + 0.9375 = 0.94.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float Elastic(EaseType type, float t)
{
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float c4 = 2.0f * pi / 3.0f;
    constexpr float c5 = 2.0f * pi / 4.5f;
    switch (type) {
    case EaseType::InElastic: return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
    case EaseType::OutElastic: return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
    default:
        // Both halves give 0.5 at t = 0.5, because the sine is -1 there.
        return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c5)) / 2.0f
                        : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c5) / 2.0f + 1.0f;
    }
}

float Expo(EaseType type, float t)
{
    // The ends are pinned because the formulas miss them slightly: InExpo at 0 would give 2^-10,
    // about 0.001, instead of 0.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    switch (type) {
    case EaseType::InExpo: return std::exp2(10.0f * t - 10.0f);
    case EaseType::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    default: return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    }
}

float Back(EaseType type, float t)
{
    constexpr float c1 = 1.70158f;
    constexpr float c2 = c1 * 1.525f;
    // c3 - c1 is 1, so InBack still ends at 1 after dipping below 0 (about -0.046 at t = 0.2).
    constexpr float c3 = c1 + 1.0f;
    switch (type) {
    case EaseType::InBack: return c3 * t * t * t - c1 * t * t;
    case EaseType::OutBack: return 1.0f + c3 * Power(t - 1.0f, 3) + c1 * Power(t - 1.0f, 2);
    default:
        return t < 0.5f ? (Power(2.0f * t, 2) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                        : (Power(2.0f * t - 2.0f, 2) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) / 2.0f;
    }
}

// The max keeps rounding from passing a negative number to the root. Circ(0.6) = 1 - 0.8 = 0.2.
float Circ(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
} // namespace

float Easing::Evaluate(EaseType type, float t, const AnimationCurve* curve)
{
    t = std::clamp(t, 0.0f, 1.0f);
    using E = EaseType;
    switch (type) {
    case E::Linear: return t;
    case E::InQuad: return In(t, 2);
    case E::OutQuad: return Out(t, 2);
    case E::InOutQuad: return InOut(t, 2);
    case E::InCubic: return In(t, 3);
    case E::OutCubic: return Out(t, 3);
    case E::InOutCubic: return InOut(t, 3);
    case E::InQuart: return In(t, 4);
    case E::OutQuart: return Out(t, 4);
    case E::InOutQuart: return InOut(t, 4);
    case E::InQuint: return In(t, 5);
    case E::OutQuint: return Out(t, 5);
    case E::InOutQuint: return InOut(t, 5);
    case E::InSine: return 1.0f - std::cos(t * pi / 2.0f);
    case E::OutSine: return std::sin(t * pi / 2.0f);
    case E::InOutSine: return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case E::InExpo:
    case E::OutExpo:
    case E::InOutExpo: return Expo(type, t);
    case E::InCirc: return Circ(t);
    case E::OutCirc: return 1.0f - Circ(1.0f - t);
    case E::InOutCirc: return t < 0.5f ? Circ(2.0f * t) / 2.0f : (2.0f - Circ(2.0f - 2.0f * t)) / 2.0f;
    case E::InBack:
    case E::OutBack:
    case E::InOutBack: return Back(type, t);
    case E::InElastic:
    case E::OutElastic:
    case E::InOutElastic: return Elastic(type, t);
    // The in form is the out form turned about the centre: t = 0.2 gives 1 - OutBounce(0.8) =
    // 0.06.
    case E::InBounce: return 1.0f - OutBounce(1.0f - t);
    case E::OutBounce: return OutBounce(t);
    case E::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case E::Custom: return curve && !curve->keys().empty() ? curve->Evaluate(t) : t;
    }
    // Reached only by a value that is no enumerator, which eases linearly.
    return t;
}

void Easing::Register()
{
    // The numbers must match the order of the enumerators in EaseType, so a new ease placed in the
    // middle shifts those after it here too.
    TypeRegistry::Enum<EaseType>({
        {"Linear", 0},       {"InQuad", 1},     {"OutQuad", 2},     {"InOutQuad", 3},     {"InCubic", 4},   {"OutCubic", 5},
        {"InOutCubic", 6},   {"InQuart", 7},    {"OutQuart", 8},    {"InOutQuart", 9},    {"InQuint", 10},  {"OutQuint", 11},
        {"InOutQuint", 12},  {"InSine", 13},    {"OutSine", 14},    {"InOutSine", 15},    {"InExpo", 16},   {"OutExpo", 17},
        {"InOutExpo", 18},   {"InCirc", 19},    {"OutCirc", 20},    {"InOutCirc", 21},    {"InBack", 22},   {"OutBack", 23},
        {"InOutBack", 24},   {"InElastic", 25}, {"OutElastic", 26}, {"InOutElastic", 27}, {"InBounce", 28}, {"OutBounce", 29},
        {"InOutBounce", 30}, {"Custom", 31},
    });
}

} // namespace engine
