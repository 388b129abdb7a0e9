/*
 * Gives the scene manager a source that loads a scene in two steps. Prepare reads and checks the
 * JSON, and a failure there yields an empty builder with the reason in error, before any object is
 * made. The returned builder keeps the checked JSON and runs Construct on the scene it is handed,
 * where the objects are created first and their fields applied afterwards.
 */
#include "engine/content/SceneFiles.h"

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/detail/ObjectBuilder.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <memory>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Reads and checks a scene file; null with the reason on failure.
std::shared_ptr<nlohmann::json> Prepare(const std::string& name, std::string& error)
{
    std::string path = "Scenes/" + name;
    auto json = Content::ReadJson(path, error);
    if (!json) return nullptr;
    LoadContext context(path + ".json");
    try {
        if (!json->is_object() || !json->contains("objects") || !(*json)["objects"].is_array())
            context.Fail("a scene needs an \"objects\" list");
        context.Push("objects");
        for (std::size_t i = 0; i < (*json)["objects"].size(); ++i) {
            context.Push(std::to_string(i));
            ObjectBuilder::Check((*json)["objects"][i], context);
            context.Pop();
        }
    } catch (const ContentError& e) {
        error = context.file() + " at " + e.place() + ": " + e.what();
        return nullptr;
    }
    return std::make_shared<nlohmann::json>(std::move(*json));
}

void Construct(const std::string& name, const nlohmann::json& json, Scene& scene)
{
    LoadContext context("Scenes/" + name + ".json");
    {
        ConstructionScope scope(&scene);
        ObjectBuilder builder(context);
        context.Push("objects");
        for (std::size_t i = 0; i < json["objects"].size(); ++i) {
            context.Push(std::to_string(i));
            builder.Create(json["objects"][i], nullptr);
            context.Pop();
        }
        context.Pop();
        // Runs after the loop, when the objects of the whole list have been created, so a field
        // can refer to one further down.
        builder.ApplyFields();
    }
    for (const auto& e : context.errors()) Log::Error("{}", e);
}
} // namespace

void SceneFiles::Install()
{
    SceneManager::SetSceneSource([](const std::string& name, std::string& error) -> SceneManager::SceneBuilder {
        auto json = Prepare(name, error);
        if (!json) return {};
        return [name, json](Scene& scene, std::string&) {
            Construct(name, *json, scene);
            // Faults that Construct collects are only logged and do not turn the load into a
            // failure.
            return true;
        };
    });
}

} // namespace engine
