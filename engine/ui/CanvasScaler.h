#pragma once
#include "engine/core/Behaviour.h"

#include <glm/vec2.hpp>

namespace engine {

// Sets the scale factor of the root canvas on its object while it runs: a constant one, or one that
// keeps the layout made for a reference resolution on any screen. Scaling with the screen blends the
// width and height ratios of the screen to the reference in log space: match 0 follows the width, 1
// the height. On a canvas below another it does nothing (the root's factor applies), nor on a world-space canvas.
class CanvasScaler final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // How the factor is found.
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    // The mode.
    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    // Sets the mode and applies it.
    void SetUiScaleMode(ScaleMode mode);
    // The factor of the constant mode.
    float scaleFactor() const { return scaleFactor_; }
    // Sets the constant factor (positive) and applies it.
    void SetScaleFactor(float factor);
    // The screen size, in pixels, the layout was made for.
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    // Sets the reference resolution (positive on both axes) and applies it.
    void SetReferenceResolution(glm::vec2 resolution);
    // How far the width (0) or the height (1) decides the factor.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    // Sets the match (clamped to 0..1) and applies it.
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen of this size in pixels.
    float ScaleFactorFor(glm::vec2 screen) const;
    // Gives the canvas the factor for the current screen, while the scaler runs on a root canvas.
    void Apply();

protected:
    // Runs once at creation: out-of-range fields are corrected with a warning.
    void OnCreate() override;
    // Runs each time the scaler starts running: applies the factor.
    void OnEnable() override;
    // Runs each frame before the canvases lay out: follows the screen's size.
    void OnUpdate() override;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    glm::vec2 referenceResolution_{1920.0f, 1080.0f};
    float matchWidthOrHeight_ = 0.0f;
};

} // namespace engine
