#pragma once
// Writing field values back as content JSON, the inverse of ReadField: enums by name, rotations as
// [x, y, z, w], assets and templates by path, objects by name. A value that cannot be written gives a discarded JSON value.
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Object.h"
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
#include <nlohmann/json.hpp>

namespace engine {

class Template;

nlohmann::json WriteField(bool v);
nlohmann::json WriteField(int v);
nlohmann::json WriteField(std::int64_t v);
nlohmann::json WriteField(float v);
nlohmann::json WriteField(double v);
nlohmann::json WriteField(const std::string& v);
nlohmann::json WriteField(const glm::vec2& v);
nlohmann::json WriteField(const glm::vec3& v);
nlohmann::json WriteField(const glm::vec4& v);
nlohmann::json WriteField(const glm::quat& v);
nlohmann::json WriteField(const std::shared_ptr<Template>& v);

// Helpers behind the generic overloads.
class FieldWriter {
public:
    // The name of an object (null for none).
    static nlohmann::json WriteObject(const Object* object);
    // The registered name of an enum value, else its number.
    static nlohmann::json WriteEnum(std::type_index type, int value);
    // Every writable field of a registered record; discarded when the type is not registered.
    static nlohmann::json WriteRecord(const void* record, std::type_index type);
};

template <class T> nlohmann::json WriteField(const Ref<T>& v) { return FieldWriter::WriteObject(v.get()); }

template <class T> nlohmann::json WriteField(const std::shared_ptr<T>& v)
    requires(!std::is_same_v<T, Template> && std::is_base_of_v<DataAsset, T>)
{
    return v ? nlohmann::json(v->path()) : nlohmann::json(nullptr);
}

template <class V> nlohmann::json WriteField(const std::vector<V>& v);

template <class V> nlohmann::json WriteField(const V& v)
    requires(std::is_enum_v<V> || (std::is_class_v<V> && !std::is_same_v<V, std::shared_ptr<Template>>))
{
    if constexpr (std::is_enum_v<V>)
        return FieldWriter::WriteEnum(typeid(V), static_cast<int>(v));
    else
        return FieldWriter::WriteRecord(&v, typeid(V));
}

template <class V> nlohmann::json WriteField(const std::vector<V>& v)
{
    nlohmann::json out = nlohmann::json::array();
    for (const V& item : v) {
        nlohmann::json written = WriteField(item);
        if (written.is_discarded()) return written;
        out.push_back(std::move(written));
    }
    return out;
}

} // namespace engine
