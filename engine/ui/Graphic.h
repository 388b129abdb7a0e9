#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Behaviour.h"

#include <glm/vec4.hpp>

namespace engine {

class Canvas;
class RectTransform;

// Base of the UI elements that draw: a colour and whether the element catches pointer events.
// It adds a RectTransform to its object when created.
class Graphic : public Behaviour {
public:
    // The colour (r, g, b, a in 0..1).
    glm::vec4 color() const { return color_; }
    // Sets the colour.
    void SetColor(glm::vec4 color) { color_ = color; }
    // The colour's alpha.
    float alpha() const { return color_.w; }
    // Sets the colour's alpha (clamped to 0..1).
    void SetAlpha(float alpha);
    // Whether the element catches pointer events.
    bool raycastTarget() const { return raycastTarget_; }
    // Sets whether the element catches pointer events.
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // The alpha the player sees: the colour's alpha times the canvas groups' alpha.
    float visibleAlpha() const;
    // The element's rect transform.
    RectTransform* rectTransform() const;
    // The root canvas the element is drawn on, or null.
    Canvas* canvas() const;

    // Registers the fields of this base ("color", "raycastTarget") on a derived type.
    template <class T> static void Describe(TypeBuilder<T>& type)
    {
        type.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
    }

protected:
    Graphic() = default;
    void OnCreate() override;

private:
    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
};

} // namespace engine
