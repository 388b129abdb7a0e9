#include "engine/content/Template.h"

#include "engine/content/ContentError.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* Template::Instantiate(Transform* parent, std::vector<std::string>* errors) const
{
    LoadContext context(file_);
    GameObject* made = nullptr;
    try {
        ObjectBuilder::Check(root_, context);
        ConstructionScope scope(parent ? parent->gameObject()->scene() : nullptr);
        ObjectBuilder builder(context);
        made = builder.Create(root_, parent);
        builder.ApplyFields();
    } catch (const ContentError& e) {
        context.Report(e.place(), e.what());
    }
    for (const auto& e : context.errors()) Log::Error("{}", e);
    if (errors) *errors = context.errors();
    return made;
}

bool Template::RootHasComponent(const std::string& type) const
{
    if (!root_.is_object() || !root_.contains("components") || !root_["components"].is_array()) return false;
    for (const auto& entry : root_["components"])
        if (entry.is_object() && entry.value("type", std::string()) == type) return true;
    return false;
}

void Template::PeekInto(void* component, const std::string& type) const
{
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) return;
    for (const auto& entry : root_["components"]) {
        if (!entry.is_object() || entry.value("type", std::string()) != type) continue;
        if (!entry.contains("fields") || !entry["fields"].is_object()) return;
        // References cannot resolve without objects; those fields stay empty.
        LoadContext context(file_);
        nlohmann::json plain;
        for (const auto& [key, value] : entry["fields"].items())
            if (!(value.is_object() && value.contains("ref"))) plain[key] = value;
        ObjectBuilder::ReadFields(component, *info, plain, context);
        return;
    }
}

} // namespace engine
