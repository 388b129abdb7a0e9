#include "engine/content/FieldCodec.h"

#include "engine/content/Assets.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Template.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {
float Number(const nlohmann::json& j, LoadContext& c)
{
    if (!j.is_number()) c.Fail("expected a number");
    float v = j.get<float>();
    if (!std::isfinite(v)) c.Fail("number out of range");
    return v;
}

// A whole number that fits I.
template <class I> I Whole(const nlohmann::json& j, LoadContext& c)
{
    if (!j.is_number_integer()) c.Fail("expected a whole number");
    bool fits = j.is_number_unsigned() ? std::in_range<I>(j.get<std::uint64_t>()) : std::in_range<I>(j.get<std::int64_t>());
    if (!fits) c.Fail("number out of range");
    return static_cast<I>(j.is_number_unsigned() ? static_cast<std::int64_t>(j.get<std::uint64_t>()) : j.get<std::int64_t>());
}

template <class V> V Components(const nlohmann::json& j, LoadContext& c, int count, const char* names)
{
    V v{};
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) c.Fail("expected " + std::to_string(count) + " numbers");
        for (int i = 0; i < count; ++i) v[i] = Number(j[static_cast<std::size_t>(i)], c);
        return v;
    }
    if (!j.is_object()) c.Fail("expected a list of " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i) {
        std::string key(1, names[i]);
        if (j.contains(key)) v[i] = Number(j[key], c);
    }
    return v;
}

// Reads each member of an object into the field of that name, all but the skipped key.
void ReadMembers(void* out, const TypeInfo& info, const nlohmann::json& j, LoadContext& c, const char* skip)
{
    for (const auto& [key, member] : j.items()) {
        if (skip && key == skip) continue;
        c.Push(key);
        if (!info.ReadField(out, key, ContentValue(member), c)) c.Fail(info.name() + " has no field '" + key + "'");
        c.Pop();
    }
}
} // namespace

void ReadField(bool& out, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (!j.is_boolean()) c.Fail("expected true or false");
    out = j.get<bool>();
}

void ReadField(int& out, const ContentValue& value, LoadContext& c) { out = Whole<int>(value.json(), c); }

void ReadField(std::int64_t& out, const ContentValue& value, LoadContext& c) { out = Whole<std::int64_t>(value.json(), c); }

void ReadField(float& out, const ContentValue& value, LoadContext& c) { out = Number(value.json(), c); }

void ReadField(double& out, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (!j.is_number()) c.Fail("expected a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) c.Fail("number out of range");
    out = v;
}

void ReadField(std::string& out, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (!j.is_string()) c.Fail("expected a text");
    out = j.get<std::string>();
}

void ReadField(glm::vec2& out, const ContentValue& value, LoadContext& c) { out = Components<glm::vec2>(value.json(), c, 2, "xy"); }

void ReadField(glm::vec3& out, const ContentValue& value, LoadContext& c) { out = Components<glm::vec3>(value.json(), c, 3, "xyz"); }

void ReadField(glm::vec4& out, const ContentValue& value, LoadContext& c) { out = Components<glm::vec4>(value.json(), c, 4, "xyzw"); }

void ReadField(glm::quat& out, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    glm::vec4 v = Components<glm::vec4>(j, c, 4, "xyzw");
    glm::quat q(v.w, v.x, v.y, v.z);
    if (glm::length(q) < 1e-6f) c.Fail("a rotation cannot be zero");
    out = glm::normalize(q);
}

void ReadField(std::shared_ptr<Template>& out, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (!j.is_string()) c.Fail("expected a template path");
    std::string error;
    out = Assets::LoadTemplate(j.get<std::string>(), error);
    if (!out) c.Fail(error);
}

engine::Object* FieldCodec::ResolveRef(const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (j.is_null()) return nullptr;
    const nlohmann::json* id = &j;
    if (j.is_object()) {
        if (!j.contains("ref")) c.Fail("expected {\"ref\": id}");
        id = &j["ref"];
    }
    if (!id->is_string()) c.Fail("expected an object id");
    engine::Object* o = c.Resolve(id->get<std::string>());
    if (!o) c.Fail("no object with id '" + id->get<std::string>() + "' in this file");
    return o;
}

std::shared_ptr<DataAsset> FieldCodec::LoadAsset(const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (j.is_null()) return nullptr;
    if (!j.is_string()) c.Fail("expected an asset path");
    std::string error;
    auto asset = Assets::LoadAsset(j.get<std::string>(), error);
    if (!asset) c.Fail(error);
    return asset;
}

void FieldCodec::ReadRecord(void* out, std::type_index type, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) c.Fail("type " + TypeRegistry::NameOf(type) + " is not registered");
    if (!j.is_object()) c.Fail("expected an object of " + info->name());
    ReadMembers(out, *info, j, c, nullptr);
}

const TypeInfo& FieldCodec::ReadKind(std::type_index base, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    const std::string baseName = TypeRegistry::NameOf(base);
    if (!j.is_object()) c.Fail("expected an object of a " + baseName + " kind");
    auto name = j.find("kind");
    if (name == j.end() || !name->is_string()) c.Fail("a " + baseName + " needs a \"kind\" text");
    c.Push("kind");
    const TypeInfo* info = TypeRegistry::Find(name->get<std::string>());
    if (!info || info->kind() != TypeInfo::Kind::Record) c.Fail("unknown kind '" + name->get<std::string>() + "'");
    if (!info->IsA(base)) c.Fail("kind '" + info->name() + "' is not a " + baseName);
    if (!info->IsKind()) c.Fail("kind '" + info->name() + "' cannot be made (abstract or not polymorphic)");
    c.Pop();
    return *info;
}

void FieldCodec::ReadKindFields(void* object, const TypeInfo& kind, const ContentValue& value, LoadContext& c)
{
    ReadMembers(object, kind, value.json(), c, "kind");
}

int FieldCodec::ReadEnum(std::type_index type, const ContentValue& value, LoadContext& c)
{
    const nlohmann::json& j = value.json();
    if (j.is_number_integer()) return Whole<int>(j, c);
    if (j.is_string())
        if (const auto* values = TypeRegistry::EnumValues(type))
            for (const auto& [name, number] : *values)
                if (name == j.get<std::string>()) return number;
    c.Fail("expected a value of " + TypeRegistry::NameOf(type));
}

} // namespace engine
