#include "engine/content/ContentValue.h"

#include <nlohmann/json.hpp>

namespace engine {

bool ContentValue::IsNull() const { return value_->is_null(); }

bool ContentValue::IsText() const { return value_->is_string(); }

bool ContentValue::IsList() const { return value_->is_array(); }

bool ContentValue::IsObject() const { return value_->is_object(); }

std::size_t ContentValue::size() const { return value_->is_structured() ? value_->size() : 0; }

ContentValue ContentValue::operator[](std::size_t i) const { return ContentValue((*value_)[i]); }

std::optional<ContentValue> ContentValue::Find(const std::string& key) const
{
    if (!value_->is_object()) return std::nullopt;
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    return ContentValue(*it);
}

const std::string& ContentValue::AsText() const { return value_->get_ref<const std::string&>(); }

} // namespace engine
