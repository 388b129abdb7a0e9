#pragma once
// Writing field values back as content JSON, the inverse of ReadField: enums by name, rotations as
// [x, y, z, w], assets and templates by path, objects by name. A value that cannot be written gives a discarded JSON value.
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class Template;

void WriteField(bool v, nlohmann::json& out);
void WriteField(int v, nlohmann::json& out);
void WriteField(std::int64_t v, nlohmann::json& out);
void WriteField(float v, nlohmann::json& out);
void WriteField(double v, nlohmann::json& out);
void WriteField(const std::string& v, nlohmann::json& out);
void WriteField(const glm::vec2& v, nlohmann::json& out);
void WriteField(const glm::vec3& v, nlohmann::json& out);
void WriteField(const glm::vec4& v, nlohmann::json& out);
void WriteField(const glm::quat& v, nlohmann::json& out);
void WriteField(const std::shared_ptr<Template>& v, nlohmann::json& out);

// Helpers behind the generic overloads.
class FieldWriter {
public:
    // The name of an object (null for none).
    static void WriteObject(const Object* object, nlohmann::json& out);
    // The path of a data asset (null for none).
    static void WriteAsset(const DataAsset* asset, nlohmann::json& out);
    // The registered name of an enum value, else its number.
    static void WriteEnum(std::type_index type, int value, nlohmann::json& out);
    // Every writable field of a registered record; discarded when the type is not registered.
    static void WriteRecord(const void* record, std::type_index type, nlohmann::json& out);
    // An object of a registered kind (object points to the whole object of that dynamic type) as
    // {"kind": name, fields...}; discarded when the kind is not registered.
    static void WriteKind(const void* object, std::type_index type, nlohmann::json& out);
    // A list of count items, each written by item; discarded when one of them is.
    static void WriteList(std::size_t count, const std::function<void(std::size_t, nlohmann::json&)>& item, nlohmann::json& out);
};

template <class T> void WriteField(const Ref<T>& v, nlohmann::json& out) { FieldWriter::WriteObject(v.get(), out); }

template <class T>
void WriteField(const std::shared_ptr<T>& v, nlohmann::json& out) requires(!std::is_same_v<T, Template> && std::is_base_of_v<DataAsset, T>)
{
    FieldWriter::WriteAsset(v.get(), out);
}

// An object of a registered kind as {"kind": name, fields...}; discarded for none.
template <class B> void WriteField(const std::unique_ptr<B>& v, nlohmann::json& out) requires std::is_polymorphic_v<B>
{
    if (!v) {
        FieldWriter::WriteKind(nullptr, typeid(B), out);
        return;
    }
    const B& object = *v;
    FieldWriter::WriteKind(dynamic_cast<const void*>(&object), typeid(object), out);
}

template <class V> void WriteField(const std::vector<V>& v, nlohmann::json& out);

template <class V>
void WriteField(const V& v,
                nlohmann::json& out) requires(std::is_enum_v<V> || (std::is_class_v<V> && !std::is_same_v<V, std::shared_ptr<Template>>))
{
    if constexpr (std::is_enum_v<V>) FieldWriter::WriteEnum(typeid(V), static_cast<int>(v), out);
    else FieldWriter::WriteRecord(&v, typeid(V), out);
}

template <class V> void WriteField(const std::vector<V>& v, nlohmann::json& out)
{
    FieldWriter::WriteList(
        v.size(), [&v](std::size_t i, nlohmann::json& item) { WriteField(v[i], item); }, out);
}

} // namespace engine
