#pragma once
#include "engine/content/LoadContext.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Component;
class GameObject;
class Transform;
class TypeInfo;

// Builds game objects from their JSON form in two passes: first every object and component
// (so ids are known), then every component's fields. Run it inside a ConstructionScope.
class ObjectBuilder {
public:
    // Checks the structure, type names and field names of an object node at a depth of the object
    // tree; throws a ContentError.
    static void Check(const nlohmann::json& node, LoadContext& context, int templateDepth = 0, int depth = 0);
    // Builds with the given context.
    explicit ObjectBuilder(LoadContext& context) : context_(context) {}
    // Pass one: makes the object of a checked node (and its children) under parent.
    GameObject* Create(const nlohmann::json& node, Transform* parent, int templateDepth = 0);
    // Pass two: reads every made component's fields; faulty values keep their defaults and are reported.
    void ApplyFields();
    // Reads a fields object into one component (used for detached components too).
    static void ReadFields(void* component, const TypeInfo& info, const nlohmann::json& fields, LoadContext& context);

private:
    struct Pending {
        Component* component;
        const TypeInfo* info;
        nlohmann::json fields;
        std::string place;
        std::string scope;
    };
    static nlohmann::json Expand(const nlohmann::json& node, LoadContext& context, int templateDepth);
    void ApplyTransform(Transform* transform, const nlohmann::json& node);

    LoadContext& context_;
    std::vector<Pending> pending_;
    int instanceCount_ = 0;
};

} // namespace engine
