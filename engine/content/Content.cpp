#include "engine/content/Content.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Builds the tree as the library's own parser does, but stops at the first list or object nested past
// the limit: the parser keeps its own stack, whatever walks the tree later recurses.
template <class Json> class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit DepthLimitedBuilder(Json& root) : Base(root, true) {}
    bool start_object(std::size_t size) { return Enter() && Base::start_object(size); }
    bool start_array(std::size_t size) { return Enter() && Base::start_array(size); }
    bool end_object() { return Leave() && Base::end_object(); }
    bool end_array() { return Leave() && Base::end_array(); }

private:
    bool Enter() { return ++depth_ <= Content::kMaxJsonDepth; }
    bool Leave() { return --depth_ >= 0; }

    int depth_ = 0;
};

std::filesystem::path& Root()
{
    static std::filesystem::path root = [] {
        const char* env = std::getenv("QUORVIX_CONTENT");
        return std::filesystem::path(env && *env ? env : QUORVIX_CONTENT_DIR);
    }();
    return root;
}
} // namespace

void Content::SetRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& Content::root() { return Root(); }

bool Content::IsContentPath(const std::string& path, std::string& error)
{
    std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) {
        error = "'" + path + "' is not a content path";
        return false;
    }
    for (const auto& part : relative)
        if (part == "..") {
            error = "'" + path + "' leaves the content folder";
            return false;
        }
    return true;
}

std::optional<std::filesystem::path> Content::Resolve(const std::string& path, std::initializer_list<const char*> extensions,
                                                      std::string& error)
{
    if (!IsContentPath(path, error)) return std::nullopt;
    for (const char* ext : extensions) {
        std::filesystem::path file = Root() / (path + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    error = "no content file for '" + path + "'";
    return std::nullopt;
}

std::optional<std::string> Content::ReadFile(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + DisplayName(file);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> Content::ReadJson(const std::string& path, std::string& error)
{
    bool hasExt = path.size() > 5 && path.ends_with(".json");
    auto file = hasExt ? Resolve(path, {""}, error) : Resolve(path, {".json"}, error);
    if (!file) return std::nullopt;
    auto text = ReadFile(*file, error);
    if (!text) return std::nullopt;
    return ParseJson(*text, DisplayName(*file), error);
}

template <class Json> std::optional<Json> Content::ParseJson(const std::string& text, const std::string& name, std::string& error)
{
    try {
        Json root;
        DepthLimitedBuilder<Json> builder(root);
        if (Json::sax_parse(text, &builder)) return root;
        error = name + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const nlohmann::json::parse_error& e) {
        error = name + ": broken JSON at byte " + std::to_string(e.byte) + ": " + e.what();
    } catch (const nlohmann::json::exception& e) {
        error = name + ": broken JSON: " + e.what();
    }
    return std::nullopt;
}

template std::optional<nlohmann::json> Content::ParseJson<nlohmann::json>(const std::string&, const std::string&, std::string&);
template std::optional<nlohmann::ordered_json> Content::ParseJson<nlohmann::ordered_json>(const std::string&, const std::string&,
                                                                                          std::string&);

std::string Content::DisplayName(const std::filesystem::path& file)
{
    std::error_code ec;
    auto relative = std::filesystem::relative(file, Root(), ec);
    return ec || relative.empty() ? file.string() : relative.generic_string();
}

} // namespace engine
