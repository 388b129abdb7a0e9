#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Camera;
class RawImage;
class RectTransform;
class RenderTexture;
} // namespace engine
class MapScreenScript;

// On the raw image that shows the map: keeps the texture the map camera draws into at the shape of
// the image's rectangle.
class RenderTextureRescaler : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Error logged when no camera draws into the texture.
    static constexpr const char* kNoCameraError = "You need to define a camera that receives the Render Texture!";

    // The camera that renders into the texture; empty: the map screen's map camera.
    engine::Ref<engine::Camera> cameraToUpdate;
    // The map screen, set by Init.
    engine::Ref<MapScreenScript> mapScript;
    // Height of the texture in pixels.
    int targetResolution = 512;
    // The texture in use.
    std::shared_ptr<engine::RenderTexture> currentTexture;
    // The raw image on this object, set by Init.
    engine::Ref<engine::RawImage> rawImage;
    // This object's rectangle, set by Init.
    engine::Ref<engine::RectTransform> rectTransform;
    // Width over height of the rectangle when the texture was last made; 0 after Init.
    float aspect = 0.0f;

    // Finds its image, rectangle, texture and camera; without a camera logs an error and removes itself.
    void Init();

protected:
    // Runs once at start: Init.
    void OnStart() override;
    // Runs every frame: makes the texture again when the rectangle's shape changed.
    void OnUpdate() override;

private:
    void RebuildRenderTexture();
    std::shared_ptr<engine::RenderTexture> CreateRenderTexture() const;
};
