/*
 * Turns JSON nodes into game objects with components. Check walks the tree first and throws at the
 * first structural fault, so Create can look up types and read members without testing them again.
 * Create then builds parents before children, registers ids and queues each component's fields,
 * which ApplyFields reads once the ids are known. Check and Create both merge template nodes
 * through Expand and then recurse on the result. A ContentError from a single transform or field
 * value is reported to the context, and reading goes on with the next value.
 */
#include "engine/content/detail/ObjectBuilder.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldCodec.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace engine {

namespace {
// Counted from 0, so levels 0 to 15 expand and level 16 is refused. The object depth limit cannot
// replace it: expanding a template does not raise the object depth, so a template whose root names
// itself would recurse without end.
constexpr int kMaxTemplateDepth = 16;
// Deepest chain of children an object tree may have (templates included).
constexpr int kMaxObjectDepth = 64;

// Returns null for an absent key and also when node is not an object, because find then gives
// end(). The pointer reaches into node and must not outlive it.
const nlohmann::json* Member(const nlohmann::json& node, const char* key)
{
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// True when node is an object whose key holds exactly this text.
bool HasText(const nlohmann::json& node, const char* key, const std::string& text)
{
    if (!node.is_object()) return false;
    const nlohmann::json* v = Member(node, key);
    return v && v->is_string() && v->get_ref<const std::string&>() == text;
}

// Runs f with the context one key deeper.
template <class F> void At(LoadContext& c, const std::string& key, F&& f)
{
    // When f throws, the Pop is skipped and the context stays at the deeper place. Whoever catches
    // the error must Truncate to a depth saved beforehand.
    c.Push(key);
    f();
    c.Pop();
}

// Fail throws, so nothing after a failed Expect runs and callers may dereference the tested value
// on the next line. The message argument is built even when ok holds, so it must be valid to build
// in both cases.
void Expect(bool ok, LoadContext& c, const std::string& key, const std::string& message)
{
    if (ok) return;
    c.Push(key);
    c.Fail(message);
}

using Is = bool (nlohmann::json::*)() const noexcept;

// Checks the kind of the optional members of node.
void ExpectKinds(const nlohmann::json& node, LoadContext& c, std::initializer_list<std::tuple<const char*, Is, const char*>> kinds)
{
    for (const auto& [key, is, what] : kinds)
        if (const nlohmann::json* v = Member(node, key)) Expect(((*v).*is)(), c, key, what);
}

void ExpectKnownKeys(const nlohmann::json& node, LoadContext& c, std::initializer_list<const char*> known)
{
    for (const auto& [key, value] : node.items())
        Expect(std::find(known.begin(), known.end(), key) != known.end(), c, key, "unknown key '" + key + "'");
}

void ExpectInt(const nlohmann::json& node, LoadContext& c, const char* key)
{
    const nlohmann::json* v = Member(node, key);
    if (!v) return;
    Expect(v->is_number_integer(), c, key, "expected a whole number");
    // The JSON library stores unsigned and signed numbers apart, so each is tested in its own
    // type. 3000000000 is refused here instead of being narrowed to a different int when Create
    // reads it.
    bool fits = v->is_number_unsigned() ? std::in_range<int>(v->get<std::uint64_t>()) : std::in_range<int>(v->get<std::int64_t>());
    Expect(fits, c, key, "number out of range");
}

const TypeInfo& ComponentType(const nlohmann::json& entry, LoadContext& c)
{
    Expect(entry.is_object(), c, "", "expected a component object");
    const nlohmann::json* type = Member(entry, "type");
    // The order matters: each check makes the next one valid, first object, then text, then a
    // registered type whose kind can be asked.
    Expect(type && type->is_string(), c, "type", "a component needs a \"type\" text");
    const TypeInfo* info = TypeRegistry::Find(type->get<std::string>());
    Expect(info && info->kind() == TypeInfo::Kind::Component, c, "type", "unknown component type '" + type->get<std::string>() + "'");
    return *info;
}

// Checks type, keys and field names only; the field values are first looked at in ReadFields.
void CheckComponent(const nlohmann::json& entry, LoadContext& c)
{
    const TypeInfo& info = ComponentType(entry, c);
    ExpectKnownKeys(entry, c, {"type", "id", "enabled", "fields"});
    ExpectKinds(entry, c,
                {{"id", &nlohmann::json::is_string, "expected a text"},
                 {"enabled", &nlohmann::json::is_boolean, "expected true or false"},
                 {"fields", &nlohmann::json::is_object, "expected an object of fields"}});
    if (const nlohmann::json* fields = Member(entry, "fields"))
        At(c, "fields", [&] {
            for (auto it = fields->begin(); it != fields->end(); ++it)
                Expect(info.HasField(it.key()), c, it.key(), info.name() + " has no field '" + it.key() + "'");
        });
}

// The node at a '/'-separated path of child names below node, or null.
nlohmann::json* ChildAt(nlohmann::json& node, const std::string& path)
{
    // The empty path ends the descent: "arm/hand" steps into "arm" with "hand" left over, then
    // into "hand" with nothing left. At each level the first child of that name is taken, and
    // later siblings with the same name are not tried.
    if (path.empty()) return &node;
    std::string head = path.substr(0, path.find('/'));
    std::string rest = head.size() < path.size() ? path.substr(head.size() + 1) : "";
    if (!node.is_object()) return nullptr;
    auto it = node.find("children");
    if (it == node.end() || !it->is_array()) return nullptr;
    for (auto& child : *it)
        if (HasText(child, "name", head)) return ChildAt(child, rest);
    return nullptr;
}

// The first component of a type on node, or null.
nlohmann::json* ComponentAt(nlohmann::json* node, const std::string& type)
{
    // Accepts null so that the result of a failed ChildAt can be passed straight in.
    if (!node || !node->is_object()) return nullptr;
    auto it = node->find("components");
    if (it == node->end() || !it->is_array()) return nullptr;
    for (auto& entry : *it)
        if (HasText(entry, "type", type)) return &entry;
    return nullptr;
}
} // namespace

// Merges into a copy, so the loaded template itself stays unchanged. Callers must have seen that
// "template" exists, since the const operator[] below requires the key. The result may name a
// template again, which the caller expands with templateDepth one higher.
nlohmann::json ObjectBuilder::Expand(const nlohmann::json& node, LoadContext& c, int templateDepth)
{
    const nlohmann::json& path = node["template"];
    Expect(path.is_string(), c, "template", "expected a template path");
    Expect(templateDepth < kMaxTemplateDepth, c, "template", "templates nest too deep (a template includes itself?)");
    std::string error;
    auto tpl = Assets::LoadTemplate(path.get<std::string>(), error);
    Expect(tpl != nullptr, c, "template", error);
    // A template of the wrong shape is merged as far as it goes; checking the result reports it in place.
    nlohmann::json expanded = tpl->root();
    if (!expanded.is_object()) return expanded;
    // Each of these replaces the template's value whole. A placement whose transform holds only a
    // position therefore drops the template's rotation and scale too.
    for (const char* key : {"name", "active", "layer", "tag", "transform"})
        if (const nlohmann::json* v = Member(node, key)) expanded[key] = *v;
    if (const nlohmann::json* extra = Member(node, "children")) {
        Expect(extra->is_array(), c, "children", "expected a list of objects");
        nlohmann::json& own = expanded["children"];
        // The lookup above creates a null entry when the template has no children, and push_back
        // turns that null into a list.
        if (own.is_null() || own.is_array())
            for (const auto& child : *extra) own.push_back(child);
    }
    if (const nlohmann::json* overrides = Member(node, "overrides")) {
        Expect(overrides->is_object(), c, "overrides", "expected an object of component overrides");
        for (const auto& [key, fields] : overrides->items()) {
            // "Type" names a component of the root, "child/path:Type" one of a descendant.
            auto colon = key.rfind(':');
            // The key is split at its last colon, so child names may contain colons: "a:b:Light"
            // means type "Light" on the child "a:b".
            std::string childPath = colon == std::string::npos ? "" : key.substr(0, colon);
            std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
            nlohmann::json* component = ComponentAt(ChildAt(expanded, childPath), type);
            Expect(component != nullptr, c, "overrides",
                   "template '" + path.get<std::string>() + "' has no component '" + key + "' to override");
            if (!fields.is_object()) {
                c.Push("overrides");
                Expect(false, c, key, "expected an object of fields");
            }
            nlohmann::json& own = (*component)["fields"];
            // The update is shallow: {"a": 1, "b": 2} with the override {"b": 3} becomes {"a": 1,
            // "b": 3}, while a nested object is replaced whole. A null entry becomes an object
            // first.
            if (own.is_null() || own.is_object()) own.update(fields);
        }
    }
    return expanded;
}

void ObjectBuilder::Check(const nlohmann::json& node, LoadContext& c, int templateDepth, int depth)
{
    if (!node.is_object()) c.Fail("expected an object");
    // The root is level 0, so the deepest level accepted is 63.
    if (depth >= kMaxObjectDepth) c.Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    if (node.contains("template")) {
        ExpectKnownKeys(node, c, {"template", "id", "name", "active", "layer", "tag", "transform", "children", "overrides"});
        // The id is not merged into the expansion, so this is the one place where its kind is
        // checked.
        ExpectKinds(node, c, {{"id", &nlohmann::json::is_string, "expected a text"}});
        // Must come before the use of "template" as text below, because Expand proves that it is
        // one. The expansion takes the node's own place in the tree, so depth is passed on
        // unchanged.
        nlohmann::json expanded = Expand(node, c, templateDepth);
        // A template's own faults are reported inside the template.
        At(c, "template:" + node["template"].get<std::string>(), [&] { Check(expanded, c, templateDepth + 1, depth); });
        return;
    }
    // Reached only by nodes without a template, so a placement and its expanded root count as one
    // object.
    c.CountObject();
    ExpectKnownKeys(node, c, {"name", "id", "active", "layer", "tag", "transform", "components", "children"});
    ExpectKinds(node, c,
                {{"name", &nlohmann::json::is_string, "expected a text"},
                 {"id", &nlohmann::json::is_string, "expected a text"},
                 {"active", &nlohmann::json::is_boolean, "expected true or false"},
                 {"tag", &nlohmann::json::is_string, "expected a text"},
                 {"transform", &nlohmann::json::is_object, "expected an object"},
                 {"components", &nlohmann::json::is_array, "expected a list of components"},
                 {"children", &nlohmann::json::is_array, "expected a list of objects"}});
    ExpectInt(node, c, "layer");
    if (const nlohmann::json* components = Member(node, "components"))
        At(c, "components", [&] {
            for (std::size_t i = 0; i < components->size(); ++i) At(c, std::to_string(i), [&] { CheckComponent((*components)[i], c); });
        });
    if (const nlohmann::json* children = Member(node, "children"))
        At(c, "children", [&] {
            for (std::size_t i = 0; i < children->size(); ++i)
                At(c, std::to_string(i), [&] { Check((*children)[i], c, templateDepth, depth + 1); });
        });
}

void ObjectBuilder::ApplyTransform(Transform* t, const nlohmann::json& node)
{
    const nlohmann::json* tr = Member(node, "transform");
    if (!tr) return;
    At(context_, "transform", [&] {
        auto read = [&](const char* key, auto&& apply) {
            if (const nlohmann::json* v = Member(*tr, key)) {
                // Saved for each key, so that after a faulty position the context is restored and
                // rotation and scale are still read.
                std::size_t depth = context_.depth();
                try {
                    At(context_, key, [&] { apply(*v); });
                } catch (const ContentError& e) {
                    context_.Truncate(depth);
                    context_.Report(e.place(), e.what());
                }
            }
        };
        read("position", [&](const nlohmann::json& v) {
            glm::vec3 p;
            // The setter follows the read, so a value that throws leaves the transform as it was.
            ReadField(p, ContentValue(v), context_);
            t->SetLocalPosition(p);
        });
        read("rotation", [&](const nlohmann::json& v) {
            // A list of three, such as [0, 90, 0], is read as Euler angles; any other shape goes
            // to the quaternion reader.
            if (v.is_array() && v.size() == 3) {
                glm::vec3 e;
                ReadField(e, ContentValue(v), context_);
                t->SetLocalEulerAngles(e);
            } else {
                glm::quat q;
                ReadField(q, ContentValue(v), context_);
                t->SetLocalRotation(q);
            }
        });
        read("scale", [&](const nlohmann::json& v) {
            glm::vec3 s;
            ReadField(s, ContentValue(v), context_);
            t->SetLocalScale(s);
        });
    });
}

// Needs a node that Check has accepted: the type lookup below is used without a null test.
GameObject* ObjectBuilder::Create(const nlohmann::json& node, Transform* parent, int templateDepth)
{
    if (node.contains("template")) {
        nlohmann::json expanded = Expand(node, context_, templateDepth);
        std::string outer = context_.scope();
        std::string placementId = node.value("id", std::string());
        // Gives each placement its own id scope, so two copies of one template do not share ids. A
        // placement with id "door" gets "door/" after the outer scope; the first one without an id
        // gets "#1/".
        context_.SetScope(outer + (placementId.empty() ? "#" + std::to_string(++instanceCount_) : placementId) + "/");
        context_.Push("template:" + node["template"].get<std::string>());
        GameObject* made = Create(expanded, parent, templateDepth + 1);
        context_.Pop();
        context_.SetScope(outer);
        // Done after the outer scope is back, so the placement's id can be found beside its
        // siblings, while ids inside the template stay in the inner scope.
        if (!placementId.empty()) context_.Register(placementId, made);
        return made;
    }
    GameObject* go = GameObject::Create(node.value("name", std::string("GameObject")));
    if (parent) go->transform()->SetParent(parent, false);
    if (node.contains("id")) context_.Register(node["id"].get<std::string>(), go);
    go->SetActive(node.value("active", true));
    go->SetLayer(node.value("layer", 0));
    go->SetTag(node.value("tag", std::string("Untagged")));
    ApplyTransform(go->transform(), node);

    if (const nlohmann::json* components = Member(node, "components")) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            const auto& entry = (*components)[i];
            const TypeInfo* info = TypeRegistry::Find(entry["type"].get<std::string>());
            Component* component = go->AddComponent(info->CreateComponent());
            // Only a Behaviour has an on/off state; on other components "enabled" has no effect.
            if (auto* b = dynamic_cast<Behaviour*>(component); b && !entry.value("enabled", true)) b->SetEnabled(false);
            if (entry.contains("id") && entry["id"].is_string()) context_.Register(entry["id"].get<std::string>(), component);
            // The fields are copied because an expanded template node is gone by the time
            // ApplyFields runs. Place and scope are stored for the same later use. The test for
            // "/" avoids a double slash: component 2 of the root gives "/components/2/fields".
            if (const nlohmann::json* fields = Member(entry, "fields"))
                pending_.push_back({component, info, *fields,
                                    context_.place() + (context_.place() == "/" ? "" : "/") + "components/" + std::to_string(i) + "/fields",
                                    context_.scope()});
        }
    }
    if (const nlohmann::json* children = Member(node, "children")) {
        At(context_, "children", [&] {
            for (std::size_t i = 0; i < children->size(); ++i)
                At(context_, std::to_string(i), [&] { Create((*children)[i], go->transform(), templateDepth); });
        });
    }
    return go;
}

void ObjectBuilder::ReadFields(void* component, const TypeInfo& info, const nlohmann::json& fields, LoadContext& c)
{
    for (const auto& [key, value] : fields.items()) {
        // Each field has its own try block, so one faulty value costs only that field. Truncate
        // drops whatever keys were still pushed when the error was thrown.
        std::size_t depth = c.depth();
        try {
            c.Push(key);
            if (!info.ReadField(component, key, ContentValue(value), c)) c.Fail(info.name() + " has no field '" + key + "'");
            c.Pop();
        } catch (const ContentError& e) {
            c.Truncate(depth);
            c.Report(e.place(), e.what());
        }
    }
}

void ObjectBuilder::ApplyFields()
{
    // Each entry switches to the scope its component was made in, so the caller's scope is saved
    // here and put back after the loop.
    std::string scope = context_.scope();
    for (const Pending& p : pending_) {
        context_.SetScope(p.scope);
        // The place of each field is told relative to its component.
        LoadContext& c = context_;
        std::size_t depth = c.depth();
        // Drops the leading slash of the stored place and pushes the rest as one key.
        c.Push(p.place.substr(1));
        ReadFields(p.component, *p.info, p.fields, c);
        c.Truncate(depth);
    }
    context_.SetScope(scope);
    // Empties the queue, so a second call does not read the same fields again.
    pending_.clear();
}

} // namespace engine
