#pragma once

namespace engine {

// Adds the tween module's types to the content registry; called once, before any content is read.
void RegisterTweenTypes();

} // namespace engine
