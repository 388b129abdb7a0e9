#pragma once

namespace engine {

// Adds the physics module's types to the content registry; called once, before any content is read.
void RegisterPhysicsTypes();

} // namespace engine
