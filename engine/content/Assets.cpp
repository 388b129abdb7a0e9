#include "engine/content/Assets.h"

#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/detail/ObjectBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
struct Cache {
    std::map<std::string, std::shared_ptr<DataAsset>> assets;
    std::map<std::string, std::shared_ptr<Template>> templates;
};
Cache& cache()
{
    // A new run reads its assets afresh: what one run changed in a loaded asset never reaches the next.
    static Cache c = [] {
        Loop::AtShutdown(&Assets::UnloadAll);
        return Cache{};
    }();
    return c;
}

} // namespace

std::shared_ptr<DataAsset> Assets::LoadAsset(const std::string& path, std::string& error)
{
    auto fail = [&](const std::string& message) -> std::shared_ptr<DataAsset> {
        error = message;
        return nullptr;
    };
    auto& assets = cache().assets;
    std::shared_ptr<DataAsset> asset;
    if (auto it = assets.find(path); it != assets.end()) {
        asset = it->second;
    } else {
        auto json = Content::ReadJson(path, error);
        if (!json) return nullptr;
        std::string file = path + ".json";
        if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string())
            return fail(file + ": a data asset needs a \"type\" text");
        const TypeInfo* info = TypeRegistry::Find((*json)["type"].get<std::string>());
        if (!info || info->kind() != TypeInfo::Kind::Asset)
            return fail(file + ": unknown data asset type '" + (*json)["type"].get<std::string>() + "'");
        asset = info->CreateAsset();
        asset->path_ = path;
        asset->name_ = std::filesystem::path(path).filename().string();
        // Cached before its fields are read, so assets that name each other resolve.
        assets[path] = asset;
        if (json->contains("fields")) {
            LoadContext context(file);
            if (!(*json)["fields"].is_object()) {
                context.Report("/fields", "expected an object of fields");
            } else {
                context.Push("fields");
                ObjectBuilder::ReadFields(asset.get(), *info, (*json)["fields"], context);
            }
            for (const auto& e : context.errors()) Log::Error("{}", e);
        }
    }
    return asset;
}

std::shared_ptr<Template> Assets::LoadTemplate(const std::string& path, std::string& error)
{
    auto& templates = cache().templates;
    if (auto it = templates.find(path); it != templates.end()) return it->second;
    auto json = Content::ReadJson(path, error);
    if (!json) return nullptr;
    auto tpl = std::make_shared<Template>(path, path + ".json", std::move(*json));
    templates[path] = tpl;
    return tpl;
}

std::shared_ptr<Template> Assets::LoadTemplate(const std::string& path)
{
    std::string ignored;
    return LoadTemplate(path, ignored);
}

std::optional<std::string> Assets::LoadText(const std::string& path, std::string& error)
{
    auto file = Content::Resolve(path, {"", ".json", ".txt"}, error);
    return file ? Content::ReadFile(*file, error) : std::nullopt;
}

void Assets::Unload(const std::string& path)
{
    cache().assets.erase(path);
    cache().templates.erase(path);
}

void Assets::UnloadAll()
{
    cache().assets.clear();
    cache().templates.clear();
}

} // namespace engine
