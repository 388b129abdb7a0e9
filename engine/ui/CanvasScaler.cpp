/*
 * Works out a scale factor from the mode and the screen size and hands it to the canvas on the
 * same object. Setters, enabling and the frame update all end in Apply, which holds the conditions
 * for writing to the canvas. Creation first repairs fields loaded from content, since those bypass
 * the setters' checks.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr glm::vec2 kDefaultReference{1920.0f, 1080.0f};
} // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode)
{
    uiScaleMode_ = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor)
{
    // A factor that is not positive is dropped, and the old one is applied again.
    if (factor > 0.0f) scaleFactor_ = factor;
    Apply();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution)
{
    if (resolution.x > 0.0f && resolution.y > 0.0f) referenceResolution_ = resolution;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    matchWidthOrHeight_ = std::clamp(match, 0.0f, 1.0f);
    Apply();
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen) const
{
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    const float width = std::log2(screen.x / referenceResolution_.x);
    const float height = std::log2(screen.y / referenceResolution_.y);
    // Blending logarithms gives a weighted geometric mean. With a 1920x1080 reference and a
    // 3840x1080 screen the logs are 1 and 0, so match 0 gives 2, match 1 gives 1 and match 0.5
    // gives about 1.41.
    return std::exp2(width + (height - width) * matchWidthOrHeight_);
}

void CanvasScaler::Apply()
{
    if (!isActiveAndEnabled()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas() || canvas->worldSpace()) return;
    const float factor = ScaleFactorFor(Screen::size());
    if (factor != canvas->scaleFactor()) canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnCreate()
{
    // The negated comparison also catches NaN, which a plain test for <= 0 would let through.
    if (!(scaleFactor_ > 0.0f)) {
        Log::Warning("canvas scaler '{}' has scale factor {}; it uses 1", name(), scaleFactor_);
        scaleFactor_ = 1.0f;
    }
    if (!(referenceResolution_.x > 0.0f && referenceResolution_.y > 0.0f)) {
        Log::Warning("canvas scaler '{}' has reference resolution {}x{}; it uses {}x{}", name(), referenceResolution_.x,
                     referenceResolution_.y, kDefaultReference.x, kDefaultReference.y);
        referenceResolution_ = kDefaultReference;
    }
    if (!(matchWidthOrHeight_ >= 0.0f && matchWidthOrHeight_ <= 1.0f)) {
        // NaN needs its own case because std::clamp would hand it back unchanged.
        const float clamped = std::isnan(matchWidthOrHeight_) ? 0.0f : std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
        Log::Warning("canvas scaler '{}' has match {}; it uses {}", name(), matchWidthOrHeight_, clamped);
        matchWidthOrHeight_ = clamped;
    }
}

void CanvasScaler::OnEnable() { Apply(); }

// Applying every frame also picks up a canvas that has become a root or left world space.
void CanvasScaler::OnUpdate() { Apply(); }

void CanvasScaler::Register()
{
    TypeRegistry::Enum<ScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    TypeRegistry::Component<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode_)
        .Field("scaleFactor", &CanvasScaler::scaleFactor_)
        .Field("referenceResolution", &CanvasScaler::referenceResolution_)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight_);
}

} // namespace engine
