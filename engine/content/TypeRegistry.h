#pragma once
#include "engine/content/TypeInfo.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

template <class T> class TypeBuilder;

// Every type that content can name: components, data assets, nested records, and objects with methods.
class TypeRegistry {
public:
    // Registers a component type under its class name.
    template <class T> static TypeBuilder<T> Component(const std::string& name);
    // Registers a data asset type.
    template <class T> static TypeBuilder<T> Asset(const std::string& name);
    // Registers a nested record type (a plain struct read field by field). A concrete polymorphic
    // record is also a kind: a list of its base reads it from {"kind": name, fields...}.
    template <class T> static TypeBuilder<T> Record(const std::string& name);
    // Registers methods of another object type (such as GameObject).
    template <class T> static TypeBuilder<T> Object(const std::string& name);
    // Registers the names of an enum's values, so content may write the name instead of the number.
    template <class E> static bool Enum(std::vector<std::pair<std::string, int>> values);

    // The type registered under a name, or null.
    static const TypeInfo* Find(const std::string& name);
    // The type registered for a C++ type, or null.
    static const TypeInfo* Find(std::type_index type);
    // The value names of a registered enum, or null.
    static const std::vector<std::pair<std::string, int>>* EnumValues(std::type_index type);
    // The registered name of T, else its C++ name without namespaces.
    template <class T> static std::string NameOf() { return NameOf(std::type_index(typeid(T))); }
    // The registered name of a C++ type, else its name without namespaces.
    static std::string NameOf(std::type_index type);

private:
    static TypeInfo& Add(const std::string& name, TypeInfo::Kind kind, std::type_index type);
    static void AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> values);
};

} // namespace engine

#include "engine/content/TypeBuilder.h"

namespace engine {

template <class T> TypeBuilder<T> TypeRegistry::Component(const std::string& name)
{
    TypeInfo& info = Add(name, TypeInfo::Kind::Component, typeid(T));
    info.SetComponentFactory([] { return std::unique_ptr<engine::Component>(new T()); });
    return TypeBuilder<T>(info);
}

template <class T> TypeBuilder<T> TypeRegistry::Asset(const std::string& name)
{
    TypeInfo& info = Add(name, TypeInfo::Kind::Asset, typeid(T));
    info.SetAssetFactory([] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); });
    return TypeBuilder<T>(info);
}

template <class T> TypeBuilder<T> TypeRegistry::Record(const std::string& name)
{
    TypeInfo& info = Add(name, TypeInfo::Kind::Record, typeid(T));
    if constexpr (std::is_polymorphic_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.SetKindFactory([]() -> void* { return new T(); });
    return TypeBuilder<T>(info);
}

template <class T> TypeBuilder<T> TypeRegistry::Object(const std::string& name)
{
    return TypeBuilder<T>(Add(name, TypeInfo::Kind::Object, typeid(T)));
}

template <class E> bool TypeRegistry::Enum(std::vector<std::pair<std::string, int>> values)
{
    AddEnum(typeid(E), std::move(values));
    return true;
}

} // namespace engine
