#include "engine/content/TypeInfo.h"

#include "engine/content/TypeRegistry.h"

namespace engine {

void TypeInfo::SetBase(std::type_index base, std::function<void*(void*)> toBase)
{
    base_ = base;
    toBase_ = std::move(toBase);
}

const TypeInfo* TypeInfo::Base() const { return base_ ? TypeRegistry::Find(*base_) : nullptr; }

bool TypeInfo::HasField(const std::string& field) const
{
    if (fields_.count(field)) return true;
    const TypeInfo* base = Base();
    return base && base->HasField(field);
}

bool TypeInfo::ReadField(void* object, const std::string& field, const nlohmann::json& value,
                         LoadContext& context) const
{
    if (auto it = fields_.find(field); it != fields_.end()) {
        it->second(object, value, context);
        return true;
    }
    const TypeInfo* base = Base();
    return base && base->ReadField(toBase_(object), field, value, context);
}

const TypeInfo::Method* TypeInfo::FindMethod(const std::string& method) const
{
    if (auto it = methods_.find(method); it != methods_.end()) return &it->second;
    const TypeInfo* base = Base();
    return base ? base->FindMethod(method) : nullptr;
}

} // namespace engine
