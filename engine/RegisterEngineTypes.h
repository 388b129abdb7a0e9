#pragma once

namespace engine {

// Adds the types of every engine module to the content registry, module by module from the bottom; later calls do nothing.
void RegisterEngineTypes();

} // namespace engine
