#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
}

// Sets the colour or the alpha of the image of its object (bound to buttons and events).
class ImageChangeColor : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The image of its own object, looked up again whenever missing.
    engine::Image* Image();
    // Takes the colour of "#" + hex (#RGB, #RRGGBB, #RGBA, #RRGGBBAA or a name); anything else changes nothing.
    void SetColor(std::string hex);
    // Keeps the colour and takes the alpha, clamped to 0..1.
    void SetAlpha(float alpha);

private:
    engine::Ref<engine::Image> image_;
};
