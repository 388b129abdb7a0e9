#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <string>

namespace engine {

// A sprite drawn in the element's rect, tinted by the colour, filled from the left up to a fraction,
// with material parameters by name; two of them dissolve it.
class Image final : public Graphic {
public:
    // Adds the type to the content registry.
    static void Register();

    // Material parameter of the dissolve: pixels whose noise value (0..1) lies below it are not drawn.
    static constexpr const char* kDissolveCutoff = "_Cutoff";
    // Material parameter of the dissolve: the width of its soft edge in noise values.
    static constexpr const char* kDissolveEdge = "_EdgeSmoothing";

    // The sprite (empty: a plain coloured rect).
    const Sprite& sprite() const { return sprite_; }
    // Sets the sprite.
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    // The shown fraction, 0..1, from the left edge.
    float fillAmount() const { return fillAmount_; }
    // Sets the shown fraction (clamped to 0..1).
    void SetFillAmount(float amount);
    // A material parameter, or the fallback when it was never set.
    float materialFloat(const std::string& name, float fallback = 0.0f) const;
    // Sets a material parameter.
    void SetMaterialFloat(const std::string& name, float value) { materialFloats_[name] = value; }

private:
    Sprite sprite_;
    float fillAmount_ = 1.0f;
    std::map<std::string, float> materialFloats_;
};

} // namespace engine
