/*
 * Changes the colour or alpha of an image, which both setters reach through the lookup in Image(),
 * so neither depends on a start-up step.
 */
#include "game/ui/widgets/ImageChangeColor.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/Image.h"

#include <algorithm>

void ImageChangeColor::Register()
{
    engine::TypeRegistry::Component<ImageChangeColor>("ImageChangeColor")
        .Method("SetColor", &ImageChangeColor::SetColor)
        .Method("SetAlpha", &ImageChangeColor::SetAlpha);
}

engine::Image* ImageChangeColor::Image()
{
    if (!image_) image_ = gameObject()->GetComponent<engine::Image>();
    return image_.get();
}

void ImageChangeColor::SetColor(std::string hex)
{
    auto color = engine::HtmlColor::Parse("#" + hex);
    // A text that does not parse gives an empty result, and the image is then left alone.
    if (color && Image()) Image()->SetColor(*color);
}

void ImageChangeColor::SetAlpha(float alpha)
{
    if (Image()) Image()->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
}
