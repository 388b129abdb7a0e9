#pragma once
// A field value written as content JSON, for the few files that work with JSON values themselves.
#include "engine/content/FieldWriter.h"

#include <nlohmann/json.hpp>

namespace engine {

// The content JSON of a value (discarded when it cannot be written).
template <class V> nlohmann::json FieldJson(const V& value)
{
    nlohmann::json out;
    WriteField(value, out);
    return out;
}

} // namespace engine
