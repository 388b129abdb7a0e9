/*
 * Carries out the steps of a play script that act on the game: calling methods, setting fields,
 * placing objects, and driving input and the UI pointer. Has says whether a kind belongs here,
 * Check judges the JSON while the script loads, and Run acts during play. Names of objects,
 * components, methods and input actions are looked up only in Run, so a wrong one fails there with
 * a message. Run's helpers index and convert JSON without testing it and depend on Check having
 * passed the same value.
 */
#include "ScriptActions.h"

#include "RunLimits.h"
#include "ScriptTarget.h"
#include "StepShape.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"
#include "engine/content/MethodArg.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiInspector.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/Player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// A kind listed here also needs a branch in Check and in Run; without one, Check treats its value
// as an input action's name and Input ends up tapping it.
constexpr std::array kKinds = {"call", "set", "place", "press", "release", "tap", "hold", "stick", "releaseAll", "click", "drag", "type"};

// {"object": name}: the active object of that name.
bool IsObjectArgument(const nlohmann::json& value)
{
    return value.is_object() && value.size() == 1 && value.contains("object") && value["object"].is_string();
}

bool IsArgument(const nlohmann::json& value)
{
    // Unsigned comes first because is_number_integer is true for unsigned values too, and
    // 18446744073709551615 read as a signed 64-bit value would become -1 and pass. ToArgument
    // later narrows to int, so 3000000000 is refused here.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return std::in_range<int>(value.get<std::int64_t>());
    // The bound is that of float, to which ToArgument converts; 1e39 is refused.
    if (value.is_number_float()) return std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    return value.is_boolean() || value.is_string() || value.is_null() || IsObjectArgument(value);
}

// Relies on IsArgument having checked the ranges. The empty result is for null; Call resolves
// {"object": name} itself and does not send it here.
engine::MethodArg ToArgument(const nlohmann::json& value)
{
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_float()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    return {};
}

// Needs at least three numbers, which the checks on "place" see to.
glm::vec3 Vector(const nlohmann::json& list) { return {list[0].get<float>(), list[1].get<float>(), list[2].get<float>()}; }

// The list lengths of all callers are allowed here, as each has already checked its own; repeating
// the test makes sure the loop below sees only numbers. The bound matters because the values are
// later read as float. A missing key passes, as the rotation is optional.
bool Finite(const nlohmann::json& object, const char* key, std::string& error)
{
    return StepShape::Numbers(object, key, {2, 3, 4}, error) &&
           (!object.contains(key) || std::all_of(object[key].begin(), object[key].end(), [&](const nlohmann::json& n) {
               return std::abs(n.get<double>()) <= std::numeric_limits<float>::max() || (error = "a number is out of range", false);
           }));
}

// True when the player's action map has an action of the name.
bool KnownAction(const std::string& name)
{
    const auto& names = Trekkor::InputManager::ActionNames::names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Only four numbers, a quaternion, can be refused: [0, 0, 0, 0] has no length to normalise, while
// three zeros are valid angles meaning no turn.
bool NonZero(const nlohmann::json& object, const char* key, std::string& error)
{
    if (!object.contains(key) || std::any_of(object[key].begin(), object[key].end(), [](const nlohmann::json& n) { return n != 0; }) ||
        object[key].size() == 3)
        return true;
    error = "a rotation cannot be zero";
    return false;
}

} // namespace

bool ScriptActions::Has(const std::string& kind) { return std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end(); }

bool ScriptActions::Check(const std::string& kind, const nlohmann::json& value, std::string& error)
{
    if (kind == "call") return CheckCall(value, error);
    if (kind == "set")
        return StepShape::Keys(value, {"object", "component", "field", "value"}, {}, error) && StepShape::Text(value, "object", error) &&
               StepShape::Text(value, "component", error) && StepShape::Text(value, "field", error);
    if (kind == "place")
        return StepShape::Keys(value, {"object", "position"}, {"rotation"}, error) && StepShape::Text(value, "object", error) &&
               StepShape::Numbers(value, "position", {3}, error) && StepShape::Numbers(value, "rotation", {3, 4}, error) &&
               Finite(value, "position", error) && Finite(value, "rotation", error) && NonZero(value, "rotation", error);
    if (kind == "hold")
        return StepShape::Keys(value, {"action", "seconds"}, {}, error) && StepShape::Text(value, "action", error) &&
               StepShape::Number(value, "seconds", 0.0, kMaxSeconds, error);
    if (kind == "stick")
        return StepShape::Keys(value, {"action", "value"}, {}, error) && StepShape::Text(value, "action", error) &&
               StepShape::Numbers(value, "value", {2}, error) && Finite(value, "value", error);
    // The target of a drag is either another path or a pair of numbers; Pointer picks the overload
    // by the same test.
    if (kind == "drag")
        return StepShape::Keys(value, {"from", "to"}, {}, error) && StepShape::Text(value, "from", error) &&
               (value["to"].is_string() || (StepShape::Numbers(value, "to", {2}, error) && Finite(value, "to", error)));
    if (kind == "click") {
        if (value.is_string()) return true;
        error = "\"click\" takes the path of a UI control";
        return false;
    }
    if (kind == "type") {
        if (value.is_string()) return true;
        error = "\"type\" takes the text to type";
        return false;
    }
    if (kind == "releaseAll") {
        if (value == true) return true;
        error = "\"releaseAll\" takes true";
        return false;
    }
    // Only press, release and tap get this far. Whether the action exists is tested in Run, not
    // here.
    if (value.is_string()) return true;
    error = "\"" + kind + "\" takes the name of an input action";
    return false;
}

bool ScriptActions::CheckCall(const nlohmann::json& call, std::string& error)
{
    if (!StepShape::Keys(call, {"object", "component", "method"}, {"args"}, error) || !StepShape::Text(call, "object", error) ||
        !StepShape::Text(call, "component", error) || !StepShape::Text(call, "method", error))
        return false;
    // Missing args count as an empty list, here as in Call.
    const nlohmann::json args = call.value("args", nlohmann::json::array());
    if (!args.is_array()) {
        error = "\"args\" is a list";
        return false;
    }
    for (const auto& arg : args) {
        if (IsArgument(arg)) continue;
        error = "an argument is a flag, a number, a text, null or {\"object\": name}, not " + arg.dump();
        return false;
    }
    return true;
}

bool ScriptActions::Run(const std::string& kind, const nlohmann::json& value, std::string& error)
{
    if (kind == "call") return Call(value, error);
    if (kind == "set") return Set(value, error);
    if (kind == "place") return Place(value, error);
    if (kind == "click" || kind == "drag") return Pointer(kind, value, error);
    if (kind == "type") return Type(value.get<std::string>());
    if (kind != "releaseAll") {
        // press, release and tap carry the action as a plain string, hold and stick under
        // "action".
        const std::string action = value.is_string() ? value.get<std::string>() : value["action"].get<std::string>();
        if (!KnownAction(action)) {
            error = "the player's action map has no action '" + action + "'";
            return false;
        }
    }
    // Input has no way to report failure, so an action's name has to be known by now.
    Input(kind, value);
    return true;
}

bool ScriptActions::Call(const nlohmann::json& call, std::string& error)
{
    const std::string object = call["object"], component = call["component"], methodName = call["method"];
    ScriptTarget target;
    if (!ScriptTarget::Find(object, component, target, error)) return false;
    const engine::TypeInfo::Method* method = target.type->FindMethod(methodName);
    if (!method) {
        error = "'" + component + "' has no method '" + methodName + "'";
        return false;
    }
    std::vector<engine::MethodArg> args;
    for (const auto& arg : call.value("args", nlohmann::json::array())) {
        if (!IsObjectArgument(arg)) {
            args.push_back(ToArgument(arg));
            continue;
        }
        // Finds the object at the moment of the call; one that cannot be found cancels the whole
        // call before the method has run.
        engine::GameObject* named = ScriptTarget::FindObject(arg["object"].get<std::string>(), error);
        if (!named) return false;
        args.emplace_back(engine::Ref<engine::Object>(named));
    }
    const std::string name = "'" + component + "." + methodName + "'";
    // Only too many arguments are refused here: two for an arity of 1 fail, while one for an arity
    // of 2 goes on to misfit, which answers with an empty text when the list fits.
    if (static_cast<int>(args.size()) > method->arity) {
        error = name + " takes " + std::to_string(method->arity) + " arguments, not " + std::to_string(args.size());
        return false;
    }
    if (std::string why = method->misfit(args); !why.empty()) {
        error = name + " cannot take these arguments: " + why;
        return false;
    }
    engine::Log::Debug("play script: {}.{} on '{}'", component, methodName, object);
    method->call(*target.component, args);
    return true;
}

bool ScriptActions::Set(const nlohmann::json& set, std::string& error)
{
    const std::string object = set["object"], component = set["component"], field = set["field"];
    ScriptTarget target;
    if (!ScriptTarget::Find(object, component, target, error)) return false;
    engine::LoadContext context("play script");
    try {
        // False means no such field, while a value the field cannot take arrives as a
        // ContentError.
        if (!target.type->ReadField(target.component, field, engine::ContentValue(set["value"]), context)) {
            error = "'" + component + "' has no field '" + field + "'";
            return false;
        }
        // Tells the component about the write. It sits inside the try, so a ContentError thrown
        // here is also reported as a failed set; by then the field has been written.
        target.component->OnFieldWritten();
    } catch (const engine::ContentError& e) {
        error = "cannot set " + component + "." + field + ": " + e.what();
        return false;
    }
    engine::Log::Debug("play script: set {}.{} on '{}' to {}", component, field, object, set["value"].dump());
    return true;
}

bool ScriptActions::Place(const nlohmann::json& place, std::string& error)
{
    engine::GameObject* object = ScriptTarget::FindObject(place["object"], error);
    if (!object) return false;
    const glm::vec3 position = Vector(place["position"]);
    std::optional<glm::quat> rotation;
    if (place.contains("rotation")) {
        const nlohmann::json& r = place["rotation"];
        if (r.size() == 4) {
            // JSON gives a quaternion as x, y, z, w but glm's constructor takes w first: [0, 0, 0,
            // 1] becomes glm::quat(1, 0, 0, 0), no rotation. Normalising lets a script give
            // rounded numbers.
            object->transform()->SetRotation(
                glm::normalize(glm::quat(r[3].get<float>(), r[0].get<float>(), r[1].get<float>(), r[2].get<float>())));
        } else {
            object->transform()->SetEulerAngles(Vector(r));
        }
        // Read back so that Teleport gets a quaternion whichever form the script used; without a
        // "rotation" key it stays empty.
        rotation = object->transform()->rotation();
    }
    // The player's own teleport also ends a fall and resets the smoothed look.
    if (auto* player = object->GetComponent<Trekkor::Player>()) {
        player->Teleport(position, rotation);
    } else {
        object->transform()->SetPosition(position);
        engine::Physics::SyncTransforms();
    }
    // Stops a body that was moving, so it does not carry its old speed on from the new place. This
    // runs for a player too if it has a Rigidbody.
    if (auto* body = object->GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    engine::Log::Debug("play script: placed '{}' at ({}, {}, {})", object->name(), position.x, position.y, position.z);
    return true;
}

bool ScriptActions::Pointer(const std::string& kind, const nlohmann::json& value, std::string& error)
{
    bool done = false;
    if (kind == "click") {
        done = engine::UiInspector::Press(value.get<std::string>());
    } else if (value["to"].is_string()) {
        done = engine::UiInspector::Drag(value["from"].get<std::string>(), value["to"].get<std::string>());
    } else {
        done = engine::UiInspector::Drag(value["from"].get<std::string>(),
                                         glm::vec2(value["to"][0].get<float>(), value["to"][1].get<float>()));
    }
    // One message serves all three calls; for a drag it names the start.
    if (!done) error = "the pointer cannot reach '" + (kind == "click" ? value.get<std::string>() : value["from"].get<std::string>()) + "'";
    else engine::Log::Debug("play script: {} {}", kind, value.dump());
    return done;
}

bool ScriptActions::Type(const std::string& text)
{
    // One text input event per character, as the keyboard sends them.
    int characters = 0;
    // Splits UTF-8 text: after a first byte, bytes of the form 10xxxxxx belong to the same
    // character. The two bytes C3 A9 go out as one event, "ab" as two. Empty text sends nothing
    // and still succeeds.
    for (std::size_t at = 0; at < text.size(); ++characters) {
        std::size_t end = at + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        engine::EventSystem::TextInput(text.substr(at, end - at));
        at = end;
    }
    engine::Log::Debug("play script: typed {} characters", characters);
    return true;
}

void ScriptActions::Input(const std::string& kind, const nlohmann::json& value)
{
    engine::ScriptedDevice& device = engine::InputSystem::Scripted();
    // PlayScript::Run plays no frames for an action, so a hold of 2 seconds needs a "frames" or
    // "seconds" step after it for the game to move on.
    if (kind == "releaseAll") return device.ReleaseAll();
    if (kind == "hold") return device.Hold(value["action"], value["seconds"].get<double>());
    if (kind == "stick") return device.SetValue(value["action"], {value["value"][0].get<float>(), value["value"][1].get<float>()});
    const std::string action = value;
    if (kind == "press") device.Press(action);
    else if (kind == "release") device.Release(action);
    else device.Tap(action);
}
