#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A read-only view of one value of a content file, as field readers see it. The file it points into
// outlives the read.
class ContentValue {
public:
    // Views a parsed value.
    explicit ContentValue(const nlohmann::json& value) : value_(&value) {}
    // True for null.
    bool IsNull() const;
    // True for a text.
    bool IsText() const;
    // True for a list.
    bool IsList() const;
    // True for an object.
    bool IsObject() const;
    // The number of elements of a list or members of an object; 0 for anything else.
    std::size_t size() const;
    // Element i of a list.
    ContentValue operator[](std::size_t i) const;
    // The member of an object under key; nullopt when there is none (or this is no object).
    std::optional<ContentValue> Find(const std::string& key) const;
    // The text of a text value.
    const std::string& AsText() const;
    // The parsed value itself, for readers that include the JSON library.
    const nlohmann::json& json() const { return *value_; }

private:
    const nlohmann::json* value_;
};

} // namespace engine
