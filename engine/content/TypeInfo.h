#pragma once
#include "engine/content/MethodArg.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class DataAsset;
class LoadContext;

// What the content module knows of one registered type: its name, serialised fields and callable methods.
class TypeInfo {
public:
    // What kind of type this is.
    enum class Kind { Component, Asset, Record, Object };
    // Reads one field's value from JSON into an object of the type.
    using FieldReader = std::function<void(void* object, const nlohmann::json& value, LoadContext& context)>;
    // A method callable by name; arguments missing from the call read as empty values.
    struct Method {
        int arity = 0;
        std::function<void(Object& target, const std::vector<MethodArg>& arguments)> call;
    };

    TypeInfo(std::string name, Kind kind, std::type_index type) : name_(std::move(name)), kind_(kind), type_(type) {}

    // The registered name (the class name).
    const std::string& name() const { return name_; }
    // The kind of type.
    Kind kind() const { return kind_; }
    // The C++ type.
    std::type_index type() const { return type_; }
    // True when a field of this name exists here or in a base.
    bool HasField(const std::string& field) const;
    // Reads a field into object (of this type); false when there is no such field.
    bool ReadField(void* object, const std::string& field, const nlohmann::json& value, LoadContext& context) const;
    // The method of this name here or in a base, or null.
    const Method* FindMethod(const std::string& method) const;
    // Makes a new component of this type (components only).
    std::unique_ptr<Component> CreateComponent() const { return createComponent_ ? createComponent_() : nullptr; }
    // Makes a new data asset of this type (assets only).
    std::shared_ptr<DataAsset> CreateAsset() const { return createAsset_ ? createAsset_() : nullptr; }

    // Registration: adds a field.
    void AddField(const std::string& field, FieldReader reader) { fields_[field] = std::move(reader); }
    // Registration: adds a method.
    void AddMethod(const std::string& method, Method m) { methods_[method] = std::move(m); }
    // Registration: names the base whose fields and methods this type has too.
    void SetBase(std::type_index base, std::function<void*(void*)> toBase);
    // Registration: sets the component factory.
    void SetComponentFactory(std::function<std::unique_ptr<Component>()> f) { createComponent_ = std::move(f); }
    // Registration: sets the asset factory.
    void SetAssetFactory(std::function<std::shared_ptr<DataAsset>()> f) { createAsset_ = std::move(f); }

private:
    const TypeInfo* Base() const;

    std::string name_;
    Kind kind_;
    std::type_index type_;
    std::map<std::string, FieldReader> fields_;
    std::map<std::string, Method> methods_;
    std::optional<std::type_index> base_;
    std::function<void*(void*)> toBase_;
    std::function<std::unique_ptr<Component>()> createComponent_;
    std::function<std::shared_ptr<DataAsset>()> createAsset_;
};

} // namespace engine
