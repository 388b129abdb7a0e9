#include "PlayScript.h"

#include "engine/content/MethodArg.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

// Longest "seconds" step: one day of play.
constexpr double kMaxSeconds = 86400.0;

bool IsText(const nlohmann::json& object, const char* key) { return object.contains(key) && object[key].is_string(); }

bool IsArgument(const nlohmann::json& value)
{
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<int>(value.get<std::int64_t>());
    return value.is_boolean() || value.is_number_float() || value.is_string() || value.is_null();
}

engine::MethodArg ToArgument(const nlohmann::json& value)
{
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_float()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    return {};
}

engine::Component* FindComponent(const engine::GameObject& object, const engine::TypeInfo& type)
{
    for (engine::Component* component : object.components())
        if (std::type_index(typeid(*component)) == type.type()) return component;
    return nullptr;
}

} // namespace

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json steps = nlohmann::json::parse(text.str(), nullptr, false);
    if (steps.is_discarded() || !steps.is_array()) {
        error = file + " is not a JSON list of steps";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!CheckStep(steps[i], error)) {
            error = file + " step " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
    }
    return PlayScript(std::move(steps));
}

bool PlayScript::CheckStep(const nlohmann::json& step, std::string& error)
{
    if (!step.is_object() || step.size() != 1) {
        error = "a step is an object with one of \"frames\", \"seconds\" or \"call\"";
        return false;
    }
    if (step.contains("frames")) {
        const nlohmann::json& frames = step["frames"];
        if (IsArgument(frames) && frames.is_number_integer() && frames.get<int>() >= 0) return true;
        error = "\"frames\" takes a whole number, not negative";
        return false;
    }
    if (step.contains("seconds")) {
        const nlohmann::json& seconds = step["seconds"];
        if (seconds.is_number() && seconds.get<double>() >= 0.0 && seconds.get<double>() <= kMaxSeconds) return true;
        error = "\"seconds\" takes a number from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));
        return false;
    }
    const nlohmann::json* call = step.contains("call") ? &step["call"] : nullptr;
    if (!call || !call->is_object() || !IsText(*call, "object") || !IsText(*call, "component") || !IsText(*call, "method")) {
        error = "\"call\" needs the texts \"object\", \"component\" and \"method\"";
        return false;
    }
    const nlohmann::json args = call->value("args", nlohmann::json::array());
    if (!args.is_array()) {
        error = "\"args\" is a list";
        return false;
    }
    for (const auto& arg : args) {
        if (IsArgument(arg)) continue;
        error = "an argument is a flag, a number, a text or null, not " + arg.dump();
        return false;
    }
    return true;
}

bool PlayScript::Run(float frameSeconds) const
{
    for (const auto& step : steps_) {
        if (step.contains("frames")) {
            engine::Loop::RunFrames(step["frames"].get<int>(), frameSeconds);
        } else if (step.contains("seconds")) {
            engine::Loop::RunFrames(static_cast<int>(std::ceil(step["seconds"].get<double>() / frameSeconds - 1e-6)), frameSeconds);
        } else if (std::string error; !Call(step["call"], error)) {
            engine::Log::Error("play script: {}", error);
            return false;
        }
    }
    return true;
}

bool PlayScript::Call(const nlohmann::json& call, std::string& error)
{
    const std::string objectName = call["object"];
    const std::string typeName = call["component"];
    const std::string methodName = call["method"];
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) {
        error = "no active object is named '" + objectName + "'";
        return false;
    }
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    engine::Component* target = type ? FindComponent(*object, *type) : nullptr;
    if (!target) {
        error = "'" + objectName + "' has no component '" + typeName + "'";
        return false;
    }
    const engine::TypeInfo::Method* method = type->FindMethod(methodName);
    if (!method) {
        error = "'" + typeName + "' has no method '" + methodName + "'";
        return false;
    }
    std::vector<engine::MethodArg> args;
    for (const auto& arg : call.value("args", nlohmann::json::array())) args.push_back(ToArgument(arg));
    if (static_cast<int>(args.size()) > method->arity) {
        error = "'" + typeName + "." + methodName + "' takes " + std::to_string(method->arity) + " arguments, not " +
                std::to_string(args.size());
        return false;
    }
    engine::Log::Debug("play script: {}.{} on '{}'", typeName, methodName, objectName);
    method->call(*target, args);
    return true;
}
