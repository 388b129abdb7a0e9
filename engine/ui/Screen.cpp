#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {
glm::ivec2 screenSize{1920, 1080};
} // namespace

int Screen::width() { return screenSize.x; }

int Screen::height() { return screenSize.y; }

glm::vec2 Screen::size() { return glm::vec2(screenSize); }

void Screen::SetSize(int width, int height) { screenSize = {std::max(1, width), std::max(1, height)}; }

} // namespace engine
