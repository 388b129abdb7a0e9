/*
 * Holds the renderer's name in one string shared by the whole program, from which isSoftware is
 * worked out on each call.
 */
#include "engine/render/GraphicsDevice.h"

#include "engine/core/Loop.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace engine {

namespace {
std::string deviceName;
// A new run starts with no device until a window names one.
const bool resetsAtShutdown = (Loop::AtShutdown(&GraphicsDevice::Reset), true);
} // namespace

const std::string& GraphicsDevice::name() { return deviceName; }

void GraphicsDevice::SetName(std::string name) { deviceName = std::move(name); }

bool GraphicsDevice::isSoftware()
{
    static constexpr std::array<std::string_view, 3> rasterisers{"llvmpipe", "softpipe", "swrast"};
    // A name only has to contain an entry, in the same letter case, so added driver details do no
    // harm; an empty name gives false.
    return std::any_of(rasterisers.begin(), rasterisers.end(), [](std::string_view r) { return deviceName.find(r) != std::string::npos; });
}

void GraphicsDevice::Reset() { deviceName.clear(); }

} // namespace engine
