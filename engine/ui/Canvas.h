#pragma once
#include "engine/core/Behaviour.h"

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

// The root of a piece of UI. A root canvas (one without a canvas above it) spans the screen; its
// children are laid out in canvas units, which are pixels over the scale factor. Root canvases draw
// in ascending sorting order (ties in hierarchy order); within one, later elements in depth-first
// order draw over earlier ones. A canvas below another draws with its root. In its late update a
// root canvas rebuilds the layout groups and size fitters below it when something marked its layout
// dirty or the screen size or its scale factor changed, leaving out what canvas groups hide at alpha 0.
// A world-space root canvas is instead a rectangle of its own size (canvas units) in the world: its
// object's transform places it, its scale turns canvas units into metres, and it is read looking
// along its forward; the screen's size and scale factors leave it alone and pointer events pass it by.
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
    // True for a canvas placed in the world (a sign, a label on an exhibit) rather than over the screen.
    bool worldSpace() const { return worldSpace_; }
    // Places the canvas in the world or over the screen; the elements below take the new rectangle.
    void SetWorldSpace(bool worldSpace);
    // The canvas's rect transform.
    RectTransform* rectTransform() const;
    // Marks the layout below for a rebuild at the next late update.
    void SetLayoutDirty() { layoutDirty_ = true; }
    // True while the layout below waits for a rebuild.
    bool layoutDirty() const { return layoutDirty_; }
    // How many times the late update has rebuilt the layout below.
    int layoutRebuilds() const { return layoutRebuilds_; }
    // Fills out (cleared first, its storage reused) with the enabled screen-space root canvases in active
    // objects, back to front.
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);
    // Fills out (cleared first, its storage reused) with the enabled world-space root canvases in active objects.
    static void WorldCanvases(std::vector<Canvas*>& out);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    // Makes the rect transforms below look up their root canvas again.
    void ForgetRootBelow() const;

    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool worldSpace_ = false;
    bool layoutDirty_ = true;
    int layoutRebuilds_ = 0;
    // The screen size and the scale factor of the last rebuild.
    glm::vec2 laidOutScreen_{0.0f};
    float laidOutScale_ = 0.0f;
};

} // namespace engine
