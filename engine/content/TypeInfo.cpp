/*
 * Looks names up in a type's own maps and then asks its registered base, up the chain, until the
 * name is found or the chain ends. Object pointers are untyped, so a step up passes them through
 * toBase_ to get the address of the base part. Callers must therefore hand in a pointer to exactly
 * the type this TypeInfo describes.
 */
#include "engine/content/TypeInfo.h"

#include "engine/content/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace engine {

void TypeInfo::SetBase(std::type_index base, std::function<void*(void*)> toBase)
{
    base_ = base;
    toBase_ = std::move(toBase);
}

// Looked up in the registry on each call; null when there is no base or it is not registered.
const TypeInfo* TypeInfo::Base() const { return base_ ? TypeRegistry::Find(*base_) : nullptr; }

bool TypeInfo::IsA(std::type_index base) const
{
    if (type_ == base) return true;
    const TypeInfo* parent = Base();
    return parent && parent->IsA(base);
}

void* TypeInfo::ToBase(void* object, std::type_index base) const
{
    if (type_ == base) return object;
    // Relies on IsA(base): without it the climb would reach a type whose Base() is null.
    return Base()->ToBase(toBase_(object), base);
}

bool TypeInfo::HasField(const std::string& field) const
{
    if (fields_.count(field)) return true;
    const TypeInfo* base = Base();
    return base && base->HasField(field);
}

bool TypeInfo::ReadField(void* object, const std::string& field, const ContentValue& value, LoadContext& context) const
{
    if (auto it = fields_.find(field); it != fields_.end()) {
        it->second(object, value, context);
        return true;
    }
    const TypeInfo* base = Base();
    // toBase_ is called only when a base was found, as it is an empty function for a type without
    // one.
    return base && base->ReadField(toBase_(object), field, value, context);
}

bool TypeInfo::WriteField(const void* object, const std::string& field, nlohmann::json& out) const
{
    if (auto it = writers_.find(field); it != writers_.end()) {
        it->second.write(object, out);
        return !out.is_discarded();
    }
    const TypeInfo* base = Base();
    return base && base->WriteField(toBase_(const_cast<void*>(object)), field, out);
}

bool TypeInfo::NormaliseField(const std::string& field, const nlohmann::json& value, nlohmann::json& out, LoadContext& context) const
{
    if (auto it = writers_.find(field); it != writers_.end()) {
        it->second.normalise(value, out, context);
        return !out.is_discarded();
    }
    const TypeInfo* base = Base();
    return base && base->NormaliseField(field, value, out, context);
}

void TypeInfo::WriteFields(const void* object, nlohmann::json& out) const
{
    // The base goes first so that a field of the same name in this type overwrites the base's
    // value.
    if (const TypeInfo* base = Base()) base->WriteFields(toBase_(const_cast<void*>(object)), out);
    for (const auto& [field, writer] : writers_) {
        nlohmann::json value;
        writer.write(object, value);
        if (!value.is_discarded()) out[field] = std::move(value);
    }
}

const TypeInfo::Method* TypeInfo::FindMethod(const std::string& method) const
{
    if (auto it = methods_.find(method); it != methods_.end()) return &it->second;
    const TypeInfo* base = Base();
    return base ? base->FindMethod(method) : nullptr;
}

} // namespace engine
