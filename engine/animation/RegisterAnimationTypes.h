#pragma once

namespace engine {

// Adds the animation module's types to the content registry; called once, before any content is read.
void RegisterAnimationTypes();

} // namespace engine
