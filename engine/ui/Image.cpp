/*
 * Keeps the fill fraction in range, looks up material parameters and registers the image with two
 * setters callable by name.
 */
#include "engine/ui/Image.h"

#include "engine/content/TypeRegistry.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

float Image::materialFloat(const std::string& name, float fallback) const
{
    // find is used because operator[] would add an entry and hide that the parameter was never
    // set.
    auto it = materialFloats_.find(name);
    return it == materialFloats_.end() ? fallback : it->second;
}

void Image::Register()
{
    auto type = TypeRegistry::Component<Image>("Image")
                    .Field("sprite", &Image::sprite_)
                    .Field("fillAmount", &Image::fillAmount_)
                    .Method("SetFillAmount", &Image::SetFillAmount)
                    .Method("SetAlpha", &Image::SetAlpha);
    Describe(type);
}

} // namespace engine
