#include "engine/content/EventList.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
template <class V> V Read(const nlohmann::json& j, LoadContext& c)
{
    V v{};
    ReadField(v, ContentValue(j), c);
    return v;
}
} // namespace

void ReadEventEntry(Ref<Object>& target, std::string& method, MethodArg& argument, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
        c.Fail("an event entry needs \"target\" and \"method\"");
    c.Push("target");
    Object* o = FieldCodec::ResolveRef(ContentValue(j["target"]), c);
    c.Pop();
    method = j["method"].get<std::string>();
    // A method is looked up on the object itself, else on its components.
    auto findOn = [&](Object* candidate) -> bool {
        const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*candidate)));
        return info && info->FindMethod(method);
    };
    if (o && !findOn(o)) {
        Object* found = nullptr;
        if (auto* go = dynamic_cast<GameObject*>(o))
            for (Component* comp : go->components())
                if (findOn(comp)) {
                    found = comp;
                    break;
                }
        if (!found) {
            c.Push("method");
            c.Fail("'" + o->name() + "' has no method '" + method + "'");
        }
        o = found;
    }
    target = o;
    if (!j.contains("arg")) return;
    const auto& a = j["arg"];
    c.Push("arg");
    if (a.is_boolean()) argument = a.get<bool>();
    else if (a.is_number_integer()) argument = Read<int>(a, c);
    else if (a.is_number()) argument = Read<float>(a, c);
    else if (a.is_string()) argument = a.get<std::string>();
    else if (a.is_object()) argument = Ref<Object>(FieldCodec::ResolveRef(ContentValue(a), c));
    else c.Fail("an argument is a flag, a number, a text or {\"ref\": id}");
    if (o)
        if (std::string why = TypeRegistry::Find(std::type_index(typeid(*o)))->FindMethod(method)->misfit({argument}); !why.empty())
            c.Fail("'" + method + "' cannot take this argument: " + why);
    c.Pop();
}

} // namespace engine
