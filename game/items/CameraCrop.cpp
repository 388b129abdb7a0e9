/*
 * Compares the target aspect with the screen's and letterboxes by shrinking the camera's viewport
 * height. It runs at start and whenever UpdateCrop is called, so a later resize needs another
 * call.
 */
#include "game/items/CameraCrop.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

void CameraCrop::Register()
{
    engine::TypeRegistry::Component<CameraCrop>("CameraCrop")
        .Field("targetAspect", &CameraCrop::targetAspect)
        .Method("UpdateCrop", &CameraCrop::UpdateCrop);
}

void CameraCrop::UpdateCrop()
{
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || targetAspect.y == 0.0f) return;
    const float target = targetAspect.x / targetAspect.y;
    const float screen = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Scales with the larger ratio, so float rounding in the divisions does not count as a
    // difference.
    const float tolerance = std::max(1e-6f * std::max(std::abs(target), std::abs(screen)), 8.0f * std::numeric_limits<float>::min());
    if (std::abs(target - screen) < tolerance) {
        camera->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    } else if (target > screen) {
        // For 16:9 on a 4:3 screen, h = 1.333 / 1.778 = 0.75 and y = 0.125, leaving equal bars
        // above and below.
        const float h = screen / target;
        camera->rect = {0.0f, (1.0f - h) * 0.5f, 1.0f, h};
    }
}
