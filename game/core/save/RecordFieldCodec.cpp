/*
 * Takes single JSON values into C++ fields. Each reader sets its output to an empty value when the
 * kind does not match and answers false, so the templates in the header can note the fault.
 */
#include "game/core/save/RecordFieldCodec.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace {

// Stores `value` in `out` when an int can hold it.
template <class N> bool Narrow(N value, int& out)
{
    // Compares by value across signed and unsigned types, so 3000000000 is refused instead of
    // wrapping to a negative int.
    if (!std::in_range<int>(value)) return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

bool RecordFieldCodec::ReadScalar(RecordJson& json, bool& out)
{
    const auto* flag = json.get_ptr<RecordJson::boolean_t*>();
    out = flag != nullptr && *flag;
    return flag != nullptr;
}

bool RecordFieldCodec::ReadScalar(RecordJson& json, int& out)
{
    out = 0;
    // Tested first because the library also counts unsigned values as integers, and a very large
    // one would not fit int64_t.
    if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), out);
    if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), out);
    return false;
}

bool RecordFieldCodec::ReadInteger(RecordJson& json, int& out, RecordReadFaults* faults)
{
    if (ReadScalar(json, out)) return true;
    if (faults && json.is_number_integer()) {
        // The sign picks the limit: -3000000000 gives -2147483648.
        const bool negative = !json.is_number_unsigned() && json.get<std::int64_t>() < 0;
        const int nearest = negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        faults->Add(json.dump() + " is out of range; the nearest whole number is " + std::to_string(nearest), nearest);
    }
    return false;
}

bool RecordFieldCodec::ReadScalar(RecordJson& json, float& out)
{
    out = 0.0f;
    if (!json.is_number()) return false;
    out = json.get<float>();
    return true;
}

bool RecordFieldCodec::ReadScalar(RecordJson& json, std::string& out)
{
    auto* text = json.get_ptr<RecordJson::string_t*>();
    out = text != nullptr ? std::move(*text) : std::string();
    return text != nullptr;
}
