#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Reads a sound file (WAV or Ogg Vorbis) as interleaved stereo float samples at a given rate.
class ClipDecoder {
public:
    // The file's samples; nullopt with the reason in error when it cannot be read.
    static std::optional<std::vector<float>> Decode(const std::filesystem::path& file, int rate, std::string& error);
};

} // namespace engine
