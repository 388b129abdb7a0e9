/*
 * Holds a JSON object tree and either builds it into live objects or looks into it without
 * building anything. Instantiate checks the tree, creates the objects, then applies their fields,
 * gathering faults in a LoadContext. The peeking methods read only the root: RootComponent finds a
 * component's entry, and PeekInto reads that entry's fields into an instance the caller has made.
 */
#include "engine/content/Template.h"

#include "engine/content/ContentError.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/detail/ObjectBuilder.h"
#include "engine/core/ConstructionScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

namespace engine {

Template::Template(std::string path, std::string file, nlohmann::json root)
    : path_(std::move(path)), file_(std::move(file)), root_(std::make_unique<const nlohmann::json>(std::move(root)))
{
}

// Defined here because destroying root_ needs the full JSON type, which the header only
// forward-declares.
Template::~Template() = default;

GameObject* Template::Instantiate(Transform* parent, std::vector<std::string>& errors) const
{
    LoadContext context(file_);
    GameObject* made = nullptr;
    try {
        // Checked before the construction scope opens, so a malformed tree throws before any
        // object is made.
        ObjectBuilder::Check(*root_, context);
        ConstructionScope scope(parent ? parent->gameObject()->scene() : nullptr);
        ObjectBuilder builder(context);
        made = builder.Create(*root_, parent);
        builder.ApplyFields();
    } catch (const ContentError& e) {
        // made is still null if the check or Create threw, but if ApplyFields threw the object is
        // returned along with the fault.
        context.Report(e.place(), e.what());
    }
    for (const auto& e : context.errors()) Log::Error("{}", e);
    errors = context.errors();
    return made;
}

GameObject* Template::Instantiate(Transform* parent) const
{
    std::vector<std::string> ignored;
    return Instantiate(parent, ignored);
}

const nlohmann::json* Template::RootComponent(const std::string& type) const
{
    if (!root_->is_object()) return nullptr;
    auto components = root_->find("components");
    if (components == root_->end() || !components->is_array()) return nullptr;
    for (const auto& entry : *components) {
        // For an entry that is not an object, it equals end() and the entry is passed over.
        auto it = entry.is_object() ? entry.find("type") : entry.end();
        if (it != entry.end() && it->is_string() && it->get_ref<const std::string&>() == type) return &entry;
    }
    return nullptr;
}

bool Template::RootHasComponent(const std::string& type) const { return RootComponent(type) != nullptr; }

std::string Template::name() const
{
    auto it = root_->is_object() ? root_->find("name") : root_->end();
    return it != root_->end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Template::PeekInto(void* component, const std::string& type) const
{
    const TypeInfo* info = TypeRegistry::Find(type);
    const nlohmann::json* entry = RootComponent(type);
    if (!info || !entry) return;
    auto fields = entry->find("fields");
    if (fields == entry->end() || !fields->is_object()) return;
    // References cannot resolve without objects; those fields stay empty.
    LoadContext context(file_);
    // With {"speed": 2, "target": {"ref": "door"}} only speed is copied, so target keeps the value
    // the component was constructed with.
    nlohmann::json plain = nlohmann::json::object();
    for (const auto& [key, value] : fields->items())
        if (!(value.is_object() && value.contains("ref"))) plain[key] = value;
    ObjectBuilder::ReadFields(component, *info, plain, context);
}

} // namespace engine
