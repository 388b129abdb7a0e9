#pragma once

namespace engine {

// Adds the timeline's tracks and player to the content registry.
void RegisterTimelineTypes();

} // namespace engine
