/*
 * Follows one named object through a run and prints its state at a fixed frame interval. Parse
 * builds the tracer from the command line text, and AfterFrame looks the object and its fields up
 * afresh for each line, so nothing is held between frames but names.
 */
#include "Tracer.h"

#include "engine/content/FieldJson.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <iostream>
#include <sstream>
#include <typeindex>

namespace {
// The field's value on the first component of the object that has it, or nullopt.
std::optional<nlohmann::json> FieldOf(const engine::GameObject& object, const std::string& field)
{
    for (engine::Component* component : object.components()) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(*component)));
        // WriteField returning false means this component lacks the field, and the search moves on
        // to the next one.
        if (nlohmann::json value; type && type->WriteField(component, field, value)) return value;
    }
    return std::nullopt;
}
} // namespace

std::optional<Tracer> Tracer::Parse(const std::string& target, int every)
{
    if (every < 1) return std::nullopt;
    Tracer tracer;
    tracer.every_ = every;
    const auto colon = target.find(':');
    // Without a colon, substr takes the whole text as the name. "Door:speed,open" gives the object
    // "Door" and the fields "speed" and "open".
    tracer.object_ = target.substr(0, colon);
    if (tracer.object_.empty()) return std::nullopt;
    if (colon == std::string::npos) return tracer;
    std::istringstream fields(target.substr(colon + 1));
    for (std::string field; std::getline(fields, field, ',');) {
        // "Door:a,,b" is refused here; "Door:" yields no field at all and is refused after the
        // loop.
        if (field.empty()) return std::nullopt;
        tracer.fields_.push_back(field);
    }
    if (tracer.fields_.empty()) return std::nullopt;
    return tracer;
}

void Tracer::AfterFrame() const
{
    const std::int64_t frame = engine::Time::frameCount();
    // Parse refuses intervals below 1, so the remainder is defined. An interval of 30 prints at
    // frames 30, 60 and 90.
    if (frame % every_ != 0) return;
    std::ostringstream line;
    line << "trace '" << object_ << "' frame " << frame << " time " << engine::Time::time();
    const engine::GameObject* object = engine::GameObject::Find(object_);
    if (!object) {
        std::cout << line.str() << " absent" << std::endl;
        return;
    }
    line << " position " << engine::FieldJson(object->transform()->position()).dump();
    if (const auto* body = object->GetComponent<engine::Rigidbody>()) line << " velocity " << engine::FieldJson(body->velocity()).dump();
    for (const std::string& field : fields_) {
        auto value = FieldOf(*object, field);
        line << " " << field << " " << (value ? value->dump() : "(no such field)");
    }
    std::cout << line.str() << std::endl;
}
