#include "engine/render/gl/detail/UiDrawer.h"

namespace engine::gl {

bool UiDrawer::Init(std::string&) { return true; }

void UiDrawer::Draw(int, int, RenderStats&) {}

} // namespace engine::gl
