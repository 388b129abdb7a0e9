#pragma once
#include "game/core/save/RecordJson.h"
#include "game/core/save/RecordReadFaults.h"
#include "game/core/save/RecordTextWriter.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

// A saved record: a struct that lists its fields with a static Fields().
template <class T>
concept SavedRecord = requires
{
    T::Fields();
};

// Writes and reads saved records field by field, following their field lists.
// Values are bool, int, float, text, vector, saved record, or a list of one of them.
class RecordFieldCodec {
public:
    // Appends the compact JSON of a value.
    template <class T> static void Write(RecordTextWriter& out, const T& value);
    // Takes a value from JSON, moving texts out of it; a value of another kind leaves `out` empty and answers false.
    // Values inside it that cannot be taken are noted in `faults` when given.
    template <class T> static bool Read(RecordJson& json, T& out, RecordReadFaults* faults = nullptr);
    // Takes the fields of a record from an object; fields whose key is missing keep their values.
    // Each key whose value was taken is added to `presentKeys` when given; values that cannot be taken are noted in `faults`.
    template <SavedRecord T>
    static void ReadFields(RecordJson& object, T& out, std::set<std::string>* presentKeys, RecordReadFaults* faults = nullptr);

private:
    template <class T> struct IsList : std::false_type {
    };
    template <class E> struct IsList<std::vector<E>> : std::true_type {
    };

    template <class T> static bool ReadMember(RecordJson& object, std::string_view key, T& out, RecordReadFaults* faults);
    template <class T> static bool ReadNoted(RecordJson& json, T& out, RecordReadFaults* faults);
    template <class T> static const char* KindName();
    static bool ReadInteger(RecordJson& json, int& out, RecordReadFaults* faults);
    static bool ReadScalar(RecordJson& json, bool& out);
    static bool ReadScalar(RecordJson& json, int& out);
    static bool ReadScalar(RecordJson& json, float& out);
    static bool ReadScalar(RecordJson& json, std::string& out);
};

template <class T> void RecordFieldCodec::Write(RecordTextWriter& out, const T& value)
{
    if constexpr (SavedRecord<T>) {
        bool first = true;
        const auto member = [&](const auto& field) {
            out.Raw(first ? "{" : ",");
            first = false;
            out.Value(field.key);
            out.Raw(":");
            Write(out, value.*field.member);
        };
        std::apply([&](const auto&... field) { (member(field), ...); }, T::Fields());
        out.Raw("}");
    } else if constexpr (IsList<T>::value) {
        out.Raw("[");
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out.Raw(",");
            Write(out, value[i]);
        }
        out.Raw("]");
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        out.Raw("{\"x\":");
        out.Value(value.x);
        out.Raw(",\"y\":");
        out.Value(value.y);
        out.Raw(",\"z\":");
        out.Value(value.z);
        out.Raw("}");
    } else {
        out.Value(value);
    }
}

template <class T> bool RecordFieldCodec::Read(RecordJson& json, T& out, RecordReadFaults* faults)
{
    if constexpr (SavedRecord<T> || std::is_same_v<T, glm::vec3>) {
        out = T{};
        if (!json.is_object()) return false;
        if constexpr (SavedRecord<T>) {
            ReadFields(json, out, nullptr, faults);
        } else {
            ReadMember(json, "x", out.x, faults);
            ReadMember(json, "y", out.y, faults);
            ReadMember(json, "z", out.z, faults);
        }
        return true;
    } else if constexpr (IsList<T>::value) {
        out.clear();
        if (!json.is_array()) return false;
        out.resize(json.size());
        std::size_t i = 0;
        for (auto& element : json) {
            if (faults) faults->Push(i);
            ReadNoted(element, out[i++], faults);
            if (faults) faults->Pop();
        }
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return ReadInteger(json, out, faults);
    } else {
        return ReadScalar(json, out);
    }
}

template <SavedRecord T>
void RecordFieldCodec::ReadFields(RecordJson& object, T& out, std::set<std::string>* presentKeys, RecordReadFaults* faults)
{
    const auto member = [&](const auto& field) {
        if (ReadMember(object, field.key, out.*field.member, faults) && presentKeys) presentKeys->emplace(field.key);
    };
    std::apply([&](const auto&... field) { (member(field), ...); }, T::Fields());
}

template <class T> bool RecordFieldCodec::ReadMember(RecordJson& object, std::string_view key, T& out, RecordReadFaults* faults)
{
    const auto it = object.find(key);
    if (it == object.end()) return false;
    if (faults) faults->Push(key);
    const bool taken = ReadNoted(*it, out, faults);
    if (faults) faults->Pop();
    return taken;
}

// Reads a value and notes a value of the wrong kind (an out-of-range integer notes itself).
template <class T> bool RecordFieldCodec::ReadNoted(RecordJson& json, T& out, RecordReadFaults* faults)
{
    if (Read(json, out, faults)) return true;
    const bool outOfRange = std::is_same_v<T, int> && json.is_number_integer();
    if (faults && !outOfRange) faults->Add(std::string("expected ") + KindName<T>() + ", found " + json.type_name());
    return false;
}

template <class T> const char* RecordFieldCodec::KindName()
{
    if constexpr (SavedRecord<T> || std::is_same_v<T, glm::vec3>) return "an object";
    else if constexpr (IsList<T>::value) return "a list";
    else if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_same_v<T, int>) return "a whole number";
    else if constexpr (std::is_same_v<T, float>) return "a number";
    else return "a text";
}
