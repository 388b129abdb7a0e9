#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Sizes its own rect to the preferred size of its content (the label or layout group on the same
// object) on each axis set to PreferredSize, when the layout is rebuilt; without such content it
// leaves the size alone. A change of its modes marks the canvas's layout for a rebuild.
class ContentSizeFitter final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // How one axis is sized.
    enum class FitMode { Unconstrained, PreferredSize };

    // The horizontal mode.
    FitMode horizontalFit() const { return horizontalFit_; }
    // Sets the horizontal mode.
    void SetHorizontalFit(FitMode mode);
    // The vertical mode.
    FitMode verticalFit() const { return verticalFit_; }
    // Sets the vertical mode.
    void SetVerticalFit(FitMode mode);
    // Applies the fit now.
    void Fit();
    void OnFieldWritten() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace engine
