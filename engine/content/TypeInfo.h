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
class ContentValue;
class DataAsset;
class LoadContext;

// What the content module knows of one registered type: its name, serialised fields and callable methods.
class TypeInfo {
public:
    // What kind of type this is.
    enum class Kind { Component, Asset, Record, Object };
    // Reads one field's value into an object of the type.
    using FieldReader = std::function<void(void* object, const ContentValue& value, LoadContext& context)>;
    // Writes one field's value of an object of the type as content JSON (discarded when it cannot).
    using FieldWriter = std::function<void(const void* object, nlohmann::json& out)>;
    // Reads a JSON value as the field's type and writes it back, so that it compares with what FieldWriter gives.
    using FieldNormaliser = std::function<void(const nlohmann::json& value, nlohmann::json& out, LoadContext& context)>;
    // A method callable by name; arguments missing from the call read as empty values.
    struct Method {
        int arity = 0;
        std::function<void(Object& target, const std::vector<MethodArg>& arguments)> call;
        // Empty when the arguments fit the parameters (a missing or empty one reads as the empty value), else why not.
        std::function<std::string(const std::vector<MethodArg>& arguments)> misfit;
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
    bool ReadField(void* object, const std::string& field, const ContentValue& value, LoadContext& context) const;
    // Writes a field of object (of this type) as content JSON; false when there is no such field or it cannot be written.
    bool WriteField(const void* object, const std::string& field, nlohmann::json& out) const;
    // Reads value as the field's type and writes it back into out; false when the field cannot be written.
    bool NormaliseField(const std::string& field, const nlohmann::json& value, nlohmann::json& out, LoadContext& context) const;
    // Writes every writable field of object (of this type, bases included) into the JSON object out.
    void WriteFields(const void* object, nlohmann::json& out) const;
    // The method of this name here or in a base, or null.
    const Method* FindMethod(const std::string& method) const;
    // Makes a new component of this type (components only).
    std::unique_ptr<Component> CreateComponent() const { return createComponent_ ? createComponent_() : nullptr; }
    // Makes a new data asset of this type (assets only).
    std::shared_ptr<DataAsset> CreateAsset() const { return createAsset_ ? createAsset_() : nullptr; }
    // True for a record kind that content can name in a list of its base (a concrete polymorphic record).
    bool IsKind() const { return static_cast<bool>(createKind_); }
    // Makes a new record of this kind, owned by the caller (kinds only).
    void* CreateKind() const { return createKind_(); }
    // True when this type is the given one or derives from it through registered bases.
    bool IsA(std::type_index base) const;
    // The address of the base part of an object of this type; IsA(base) must hold.
    void* ToBase(void* object, std::type_index base) const;

    // Registration: adds a field.
    void AddField(const std::string& field, FieldReader reader) { fields_[field] = std::move(reader); }
    // Registration: lets a field be written back and compared.
    void AddFieldWriter(const std::string& field, FieldWriter writer, FieldNormaliser normaliser)
    {
        writers_[field] = {std::move(writer), std::move(normaliser)};
    }
    // Registration: adds a method.
    void AddMethod(const std::string& method, Method m) { methods_[method] = std::move(m); }
    // Registration: names the base whose fields and methods this type has too.
    void SetBase(std::type_index base, std::function<void*(void*)> toBase);
    // Registration: sets the component factory.
    void SetComponentFactory(std::function<std::unique_ptr<Component>()> f) { createComponent_ = std::move(f); }
    // Registration: sets the asset factory.
    void SetAssetFactory(std::function<std::shared_ptr<DataAsset>()> f) { createAsset_ = std::move(f); }
    // Registration: sets the factory of a concrete polymorphic record.
    void SetKindFactory(std::function<void*()> f) { createKind_ = std::move(f); }

private:
    const TypeInfo* Base() const;

    std::string name_;
    Kind kind_;
    std::type_index type_;
    std::map<std::string, FieldReader> fields_;
    struct Writer {
        FieldWriter write;
        FieldNormaliser normalise;
    };
    std::map<std::string, Writer> writers_;
    std::map<std::string, Method> methods_;
    std::optional<std::type_index> base_;
    std::function<void*(void*)> toBase_;
    std::function<std::unique_ptr<Component>()> createComponent_;
    std::function<std::shared_ptr<DataAsset>()> createAsset_;
    std::function<void*()> createKind_;
};

} // namespace engine
