#pragma once

namespace engine {

// Adds the nav module's types to the content registry; called once, before any content is read.
void RegisterNavTypes();

} // namespace engine
