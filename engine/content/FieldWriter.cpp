/*
 * Turns C++ values into content JSON, with overloads for plain types and static helpers that the
 * header's templates call for enums, records, kinds and lists. Records and kinds go through the
 * type registry, whose TypeInfo runs the registered field writers, and those come back to
 * WriteField for the members. Failure travels as a discarded JSON value in out, not as an
 * exception or a return code.
 */
#include "engine/content/FieldWriter.h"

#include "engine/content/Template.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

void WriteField(bool v, nlohmann::json& out) { out = v; }
void WriteField(int v, nlohmann::json& out) { out = v; }
void WriteField(std::int64_t v, nlohmann::json& out) { out = v; }
// The shortest text that reads back as the same float, so 0.1f writes as 0.1.
void WriteField(float v, nlohmann::json& out)
{
    // JSON has no notation for infinity or NaN, so such a float is written as null.
    if (!std::isfinite(v)) {
        out = nullptr;
        return;
    }
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    // Assigning the float directly would widen 0.1f to 0.10000000149011612. Parsing its shortest
    // text, "0.1", as a double gives the 0.1 that belongs in the file. to_chars adds no
    // terminator, so end marks where the text stops.
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    out = shortest;
}
void WriteField(double v, nlohmann::json& out) { out = v; }
void WriteField(const std::string& v, nlohmann::json& out) { out = v; }

namespace {
template <int N, class V> void Numbers(const V& v, nlohmann::json& out)
{
    out = nlohmann::json::array();
    for (int i = 0; i < N; ++i) WriteField(v[i], out.emplace_back());
}
} // namespace

void WriteField(const glm::vec2& v, nlohmann::json& out) { Numbers<2>(v, out); }
void WriteField(const glm::vec3& v, nlohmann::json& out) { Numbers<3>(v, out); }
void WriteField(const glm::vec4& v, nlohmann::json& out) { Numbers<4>(v, out); }
// The components are copied by name because the order in which glm indexes a quaternion depends on
// its configuration.
void WriteField(const glm::quat& v, nlohmann::json& out) { Numbers<4>(glm::vec4(v.x, v.y, v.z, v.w), out); }

void WriteField(const std::shared_ptr<Template>& v, nlohmann::json& out) { out = v ? nlohmann::json(v->path()) : nlohmann::json(nullptr); }

void FieldWriter::WriteObject(const Object* object, nlohmann::json& out)
{
    out = object ? nlohmann::json(object->name()) : nlohmann::json(nullptr);
}

void FieldWriter::WriteAsset(const DataAsset* asset, nlohmann::json& out)
{
    out = asset ? nlohmann::json(asset->path()) : nlohmann::json(nullptr);
}

void FieldWriter::WriteEnum(std::type_index type, int value, nlohmann::json& out)
{
    // The number stays in place when the enum has no registered values or none matches.
    out = value;
    if (const auto* values = TypeRegistry::EnumValues(type))
        for (const auto& [name, number] : *values)
            if (number == value) {
                out = name;
                return;
            }
}

void FieldWriter::WriteRecord(const void* record, std::type_index type, nlohmann::json& out)
{
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info) {
        out = nlohmann::json(nlohmann::json::value_t::discarded);
        return;
    }
    out = nlohmann::json::object();
    info->WriteFields(record, out);
}

void FieldWriter::WriteKind(const void* object, std::type_index type, nlohmann::json& out)
{
    const TypeInfo* info = object ? TypeRegistry::Find(type) : nullptr;
    if (!info || !info->IsKind()) {
        out = nlohmann::json(nlohmann::json::value_t::discarded);
        return;
    }
    out = nlohmann::json::object();
    out["kind"] = info->name();
    info->WriteFields(object, out);
}

void FieldWriter::WriteList(std::size_t count, const std::function<void(std::size_t, nlohmann::json&)>& item, nlohmann::json& out)
{
    out = nlohmann::json::array();
    for (std::size_t i = 0; i < count; ++i) {
        nlohmann::json written;
        item(i, written);
        // Skipping the entry instead would shift the later ones to wrong indices, so the whole
        // list is given up.
        if (written.is_discarded()) {
            out = std::move(written);
            return;
        }
        out.push_back(std::move(written));
    }
}

} // namespace engine
