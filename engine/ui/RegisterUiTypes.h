#pragma once

namespace engine {

// Adds the ui module's types to the content registry; called once, before any content is read.
void RegisterUiTypes();

} // namespace engine
