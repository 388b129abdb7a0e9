#pragma once

// How the audio manager plays a clip: as a sound effect or as background music.
enum class AudioKind { SFX = 0, BGM = 1 };
