#include "engine/content/FieldWriter.h"

#include "engine/content/Template.h"

#include <charconv>
#include <cmath>

namespace engine {

nlohmann::json WriteField(bool v) { return v; }
nlohmann::json WriteField(int v) { return v; }
nlohmann::json WriteField(std::int64_t v) { return v; }
// The shortest text that reads back as the same float, so 0.1f writes as 0.1.
nlohmann::json WriteField(float v)
{
    if (!std::isfinite(v)) return nullptr;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    return shortest;
}
nlohmann::json WriteField(double v) { return v; }
nlohmann::json WriteField(const std::string& v) { return v; }
nlohmann::json WriteField(const glm::vec2& v) { return {WriteField(v.x), WriteField(v.y)}; }
nlohmann::json WriteField(const glm::vec3& v) { return {WriteField(v.x), WriteField(v.y), WriteField(v.z)}; }
nlohmann::json WriteField(const glm::vec4& v) { return {WriteField(v.x), WriteField(v.y), WriteField(v.z), WriteField(v.w)}; }
nlohmann::json WriteField(const glm::quat& v) { return {WriteField(v.x), WriteField(v.y), WriteField(v.z), WriteField(v.w)}; }

nlohmann::json WriteField(const std::shared_ptr<Template>& v) { return v ? nlohmann::json(v->path()) : nlohmann::json(nullptr); }

nlohmann::json FieldWriter::WriteObject(const Object* object) { return object ? nlohmann::json(object->name()) : nlohmann::json(nullptr); }

nlohmann::json FieldWriter::WriteEnum(std::type_index type, int value)
{
    if (const auto* values = TypeRegistry::EnumValues(type))
        for (const auto& [name, number] : *values)
            if (number == value) return name;
    return value;
}

nlohmann::json FieldWriter::WriteRecord(const void* record, std::type_index type)
{
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) return nlohmann::json(nlohmann::json::value_t::discarded);
    nlohmann::json out = nlohmann::json::object();
    info->WriteFields(record, out);
    return out;
}

} // namespace engine
