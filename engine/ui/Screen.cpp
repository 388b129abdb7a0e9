#include "engine/ui/Screen.h"

#include "engine/core/Loop.h"

#include <algorithm>

namespace engine {

namespace {
constexpr glm::ivec2 kDefaultSize{1920, 1080};
glm::ivec2 screenSize = kDefaultSize;
// A new run starts on a screen of the default size.
const bool resetsAtShutdown = (Loop::AtShutdown([] { screenSize = kDefaultSize; }), true);
} // namespace

int Screen::width() { return screenSize.x; }

int Screen::height() { return screenSize.y; }

glm::vec2 Screen::size() { return glm::vec2(screenSize); }

void Screen::SetSize(int width, int height) { screenSize = {std::max(1, width), std::max(1, height)}; }

} // namespace engine
