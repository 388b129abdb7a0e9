#pragma once

// Frames a second of a headless run.
inline constexpr int kFramesPerSecond = 60;
// The longest run one option or step may ask for: one day of play.
inline constexpr double kMaxSeconds = 86400.0;
// The same as frames.
inline constexpr int kMaxFrames = static_cast<int>(kMaxSeconds) * kFramesPerSecond;
