#pragma once

namespace engine {

// Adds the input module's types to the content registry; called once, before any content is read.
void RegisterInputTypes();

} // namespace engine
