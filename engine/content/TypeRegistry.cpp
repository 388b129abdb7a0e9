/*
 * Holds one table set for the types content can name. Add files each TypeInfo twice: under its
 * name, in the map that owns it, and under its C++ type, as a plain pointer. The Find overloads
 * look up either key and return null on a miss, and NameOf builds on the type lookup.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <cxxabi.h>

namespace engine {

namespace {
struct Tables {
    std::map<std::string, std::unique_ptr<TypeInfo>> byName;
    std::map<std::type_index, TypeInfo*> byType;
    std::map<std::type_index, std::vector<std::pair<std::string, int>>> enums;
};

// Built on first use, so registrations from static initialisers in any order are safe.
Tables& tables()
{
    static Tables t;
    return t;
}
} // namespace

TypeInfo& TypeRegistry::Add(const std::string& name, TypeInfo::Kind kind, std::type_index type)
{
    auto& t = tables();
    if (t.byName.count(name)) Log::Error("type '{}' is registered twice; the last one counts", name);
    auto info = std::make_unique<TypeInfo>(name, kind, type);
    // Taken before the move below empties info. The object keeps its heap address, so the returned
    // reference holds for as long as the name table keeps the entry.
    TypeInfo* raw = info.get();
    t.byName[name] = std::move(info);
    t.byType[type] = raw;
    return *raw;
}

void TypeRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> values)
{
    tables().enums[type] = std::move(values);
}

const TypeInfo* TypeRegistry::Find(const std::string& name)
{
    auto& t = tables();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type)
{
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

const std::vector<std::pair<std::string, int>>* TypeRegistry::EnumValues(std::type_index type)
{
    auto& t = tables();
    auto it = t.enums.find(type);
    return it == t.enums.end() ? nullptr : &it->second;
}

std::string TypeRegistry::NameOf(std::type_index type)
{
    if (const TypeInfo* info = Find(type)) return info->name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type.name() is used instead.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces but keep template arguments whole.
    std::size_t cut = 0, depth = 0;
    // Only a "::" outside angle brackets moves the cut: "engine::Box<game::Item>" is cut at 8 and
    // gives "Box<game::Item>".
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        if (depth == 0 && name[i] == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

} // namespace engine
