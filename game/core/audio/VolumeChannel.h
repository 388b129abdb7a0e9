#pragma once

// The volume channels of the audio manager's mixer.
enum class VolumeChannel { Master = 0, SFX = 1, BGM = 2 };
