#pragma once

namespace engine {

// Adds the render module's types to the content registry; called once, before any content is read.
void RegisterRenderTypes();

} // namespace engine
