#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class RectTransform;

// The root of a piece of UI. A root canvas (one without a canvas above it) spans the screen; its
// children are laid out in canvas units, which are pixels over the scale factor. Root canvases draw
// in ascending sorting order (ties in hierarchy order); within one, later elements in depth-first
// order draw over earlier ones. A canvas below another draws with its root. In its late update
// each frame a root canvas rebuilds the layout groups and size fitters below it.
class Canvas final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Canvas units to pixels.
    float scaleFactor() const { return scaleFactor_; }
    // Sets the scale factor (positive); a canvas scaler on a root canvas sets it from the screen's size.
    void SetScaleFactor(float factor);
    // Draw order among root canvases (higher draws on top).
    int sortingOrder() const { return sortingOrder_; }
    // Sets the draw order.
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // True when no canvas is above this one.
    bool isRootCanvas() const;
    // The canvas's rect transform.
    RectTransform* rectTransform() const;
    // Fills out (cleared first, its storage reused) with the enabled root canvases in active objects, back to front.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
};

} // namespace engine
