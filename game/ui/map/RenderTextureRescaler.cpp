/*
 * Keeps a camera's render texture in the same proportions as the rectangle that displays it. Init
 * gathers the parts and resets the stored aspect, and OnUpdate compares that aspect with the
 * rectangle's and rebuilds on a difference. Only the rebuild hands a texture to both the image and
 * the camera, so the one picked by Init is a starting value.
 */
#include "game/ui/map/RenderTextureRescaler.h"

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"

#include <algorithm>
#include <string>

void RenderTextureRescaler::Register()
{
    engine::TypeRegistry::Component<RenderTextureRescaler>("RenderTextureRescaler")
        .Field("cameraToUpdate", &RenderTextureRescaler::cameraToUpdate)
        .Field("targetResolution", &RenderTextureRescaler::targetResolution);
}

void RenderTextureRescaler::OnStart() { Init(); }

void RenderTextureRescaler::Init()
{
    rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    rawImage = gameObject()->GetComponent<engine::RawImage>();
    mapScript = dynamic_cast<MapScreenScript*>(UIScreenRegistry::Find(UIScreenKey::Map));
    const std::string shown = rawImage ? rawImage->texture() : std::string();
    if (shown.empty()) currentTexture = CreateRenderTexture();
    else if (!currentTexture || currentTexture->path() != shown) currentTexture = engine::Assets::Load<engine::RenderTexture>(shown);
    // Covers a load that gave nothing, so a texture exists from here on.
    if (!currentTexture) currentTexture = CreateRenderTexture();
    // A camera set in the editor wins over the map screen's.
    if (!cameraToUpdate && mapScript) cameraToUpdate = mapScript->mapCamera;
    if (!cameraToUpdate) {
        engine::Log::Error("{}", kNoCameraError);
        engine::Object::Destroy(this);
        return;
    }
    // Zero differs from the shape of a rectangle with positive width and height, which forces a
    // rebuild on the next update.
    aspect = 0.0f;
}

void RenderTextureRescaler::OnUpdate()
{
    if (!rectTransform) return;
    const glm::vec2 size = rectTransform->size();
    // A rectangle without height has no shape yet.
    if (size.y <= 0.0f) return;
    const float a = size.x / size.y;
    // Scaling at a constant ratio keeps the texture: 800 by 400 and 400 by 200 both give 2.
    if (a == aspect) return;
    // Stored before the rebuild because CreateRenderTexture takes the width from it.
    aspect = a;
    RebuildRenderTexture();
}

void RenderTextureRescaler::RebuildRenderTexture()
{
    currentTexture = CreateRenderTexture();
    if (rawImage) rawImage->SetTexture(currentTexture->path());
    if (cameraToUpdate) cameraToUpdate->targetTexture = currentTexture;
}

std::shared_ptr<engine::RenderTexture> RenderTextureRescaler::CreateRenderTexture() const
{
    // One name per rescaler: the drawing keeps one image for it, resized with each new texture.
    const int height = std::max(targetResolution, 1);
    // Truncates: an aspect of 1.5 at height 512 gives 768. The floor of 1 matters while aspect is
    // still 0.
    const int width = std::max(static_cast<int>(aspect * static_cast<float>(height)), 1);
    return engine::RenderTexture::Create("RenderTextures/" + name() + " " + std::to_string(instanceId()), width, height, 24, 2);
}
