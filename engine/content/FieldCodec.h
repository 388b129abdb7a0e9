#pragma once
// Reading serialised field values from content. Each overload of ReadField turns one content value
// into one C++ value or fails with a content error at the current place. Modules add overloads for
// their own value types in namespace engine.
#include "engine/content/ContentValue.h"
#include "engine/content/DataAsset.h"
#include "engine/content/LoadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Template;

void ReadField(bool& out, const ContentValue& j, LoadContext& c);
void ReadField(int& out, const ContentValue& j, LoadContext& c);
void ReadField(std::int64_t& out, const ContentValue& j, LoadContext& c);
void ReadField(float& out, const ContentValue& j, LoadContext& c);
void ReadField(double& out, const ContentValue& j, LoadContext& c);
void ReadField(std::string& out, const ContentValue& j, LoadContext& c);
void ReadField(glm::vec2& out, const ContentValue& j, LoadContext& c);
void ReadField(glm::vec3& out, const ContentValue& j, LoadContext& c);
void ReadField(glm::vec4& out, const ContentValue& j, LoadContext& c);
void ReadField(glm::quat& out, const ContentValue& j, LoadContext& c);
void ReadField(std::shared_ptr<Template>& out, const ContentValue& j, LoadContext& c);

// Helpers behind the generic overloads.
class FieldCodec {
public:
    // The object that a {"ref": id} value (or an id text) names; null for JSON null.
    static engine::Object* ResolveRef(const ContentValue& j, LoadContext& c);
    // The data asset at the path in j (null for JSON null).
    static std::shared_ptr<DataAsset> LoadAsset(const ContentValue& j, LoadContext& c);
    // Reads a registered record's fields from an object.
    static void ReadRecord(void* out, std::type_index type, const ContentValue& j, LoadContext& c);
    // An enum value from a number or a registered value name.
    static int ReadEnum(std::type_index type, const ContentValue& j, LoadContext& c);
    // The kind that a {"kind": name, fields...} value names, checked to be a registered kind derived from base.
    static const TypeInfo& ReadKind(std::type_index base, const ContentValue& j, LoadContext& c);
    // Reads the fields of a {"kind": name, fields...} value into an object of that kind.
    static void ReadKindFields(void* object, const TypeInfo& kind, const ContentValue& j, LoadContext& c);
};

template <class T> void ReadField(Ref<T>& out, const ContentValue& j, LoadContext& c)
{
    engine::Object* o = FieldCodec::ResolveRef(j, c);
    if (!o) {
        out.Reset();
        return;
    }
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, engine::Object>) {
        if (auto* component = dynamic_cast<Component*>(o)) o = component->gameObject();
        out = dynamic_cast<T*>(o);
    } else {
        T* found = dynamic_cast<T*>(o);
        if (!found)
            if (auto* go = dynamic_cast<GameObject*>(o)) found = go->GetComponent<T>();
        if (!found) c.Fail("the referenced object has no " + TypeRegistry::NameOf<T>());
        out = found;
    }
}

template <class T> void ReadField(std::shared_ptr<T>& out, const ContentValue& j,
                                  LoadContext& c) requires(!std::is_same_v<T, Template> && std::is_base_of_v<DataAsset, T>)
{
    auto asset = FieldCodec::LoadAsset(j, c);
    out = std::dynamic_pointer_cast<T>(asset);
    if (asset && !out) c.Fail(asset->path() + " is not a " + TypeRegistry::NameOf<T>());
}

// An object of a kind derived from B, named by the value's "kind".
template <class B> void ReadField(std::unique_ptr<B>& out, const ContentValue& j, LoadContext& c) requires std::is_polymorphic_v<B>
{
    static_assert(std::has_virtual_destructor_v<B>, "a kind is owned through its base");
    const TypeInfo& kind = FieldCodec::ReadKind(typeid(B), j, c);
    void* made = kind.CreateKind();
    std::unique_ptr<B> object(static_cast<B*>(kind.ToBase(made, typeid(B))));
    FieldCodec::ReadKindFields(made, kind, j, c);
    out = std::move(object);
}

template <class V> void ReadField(std::vector<V>& out, const ContentValue& j, LoadContext& c);

template <class V> void ReadField(V& out, const ContentValue& j, LoadContext& c)
{
    if constexpr (std::is_enum_v<V>) out = static_cast<V>(FieldCodec::ReadEnum(typeid(V), j, c));
    else FieldCodec::ReadRecord(&out, typeid(V), j, c);
}

template <class V> void ReadField(std::vector<V>& out, const ContentValue& j, LoadContext& c)
{
    if (!j.IsList()) c.Fail("expected a list");
    std::vector<V> items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        c.Push(std::to_string(i));
        ReadField(items[i], j[i], c);
        c.Pop();
    }
    out = std::move(items);
}

} // namespace engine
