#pragma once

namespace engine {

// Adds the audio module's types to the content registry; called once, before any content is read.
void RegisterAudioTypes();

} // namespace engine
