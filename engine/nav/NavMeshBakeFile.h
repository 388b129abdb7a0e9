#pragma once
// Engine-internal: the file a baked navigation mesh is kept in.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A baked mesh on disk: a tag, the hash of the geometry it was built from, a digest of its Detour
// data (so a damaged file is refused before Detour reads it), then the data.
class NavMeshBakeFile {
public:
    // Writes the mesh data with the geometry's hash; false with an error when the file cannot be written.
    static bool Write(const std::filesystem::path& file, std::uint64_t hash, const std::vector<unsigned char>& bytes, std::string& error);
    // The mesh data of a file baked from geometry with this hash; nullopt with an error when the file
    // cannot be read, is no baked mesh or was baked from other geometry.
    static std::optional<std::vector<unsigned char>> Read(const std::filesystem::path& file, std::uint64_t hash, std::string& error);
};

} // namespace engine
