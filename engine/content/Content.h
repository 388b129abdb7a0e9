#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The folder of authored content and safe access to its files.
class Content {
public:
    // Deepest nesting of lists and objects that a JSON text may have.
    static constexpr int kMaxJsonDepth = 256;

    // Sets the content folder (default: $QUORVIX_CONTENT, else the source tree's content/).
    static void SetRoot(std::filesystem::path root);
    // The content folder.
    static const std::filesystem::path& root();
    // True for a relative path that stays inside the content folder; otherwise false with an error.
    static bool IsContentPath(const std::string& path, std::string& error);
    // The file of a content path, trying the given extensions; nullopt with an error for a path
    // that is absolute, climbs out with "..", or names no file.
    static std::optional<std::filesystem::path> Resolve(const std::string& path, std::initializer_list<const char*> extensions,
                                                        std::string& error);
    // Reads a whole file as text; nullopt with an error when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error);
    // Reads and parses a JSON content file (".json" added when missing); nullopt with an error naming
    // the file and the position of a syntax error.
    static std::optional<nlohmann::json> ReadJson(const std::string& path, std::string& error);
    // Parses a JSON text (nlohmann::json or nlohmann::ordered_json) from any source; nullopt with an
    // error starting with name for broken JSON, a number out of range or nesting past kMaxJsonDepth.
    template <class Json = nlohmann::json>
    static std::optional<Json> ParseJson(const std::string& text, const std::string& name, std::string& error);
    // The file name used in error texts for a content path.
    static std::string DisplayName(const std::filesystem::path& file);
};

} // namespace engine
