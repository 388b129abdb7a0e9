/*
 * Turns the strongest of an action's readings into a held flag, a value and the frame numbers of
 * its press, release and perform. Enable registers the action with InputSystem, Update moves the
 * state on, and the frame queries compare the stored numbers with the current frame count.
 */
#include "engine/input/InputAction.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float kPressPoint = 0.5f;
}

InputAction& InputAction::operator=(const InputAction& other)
{
    if (this == &other) return *this;
    // Unregisters the target first, so it ends up disabled even if it was enabled before.
    Disable();
    name = other.name;
    type = other.type;
    bindings = other.bindings;
    return *this;
}

void InputAction::Enable()
{
    InputSystem::Hook();
    if (enabled_) return;
    enabled_ = true;
    InputSystem::Register(this);
}

void InputAction::Disable()
{
    if (!enabled_) return;
    enabled_ = false;
    InputSystem::Unregister(this);
    held_ = false;
    value_ = glm::vec2(0.0f);
}

bool InputAction::WasPressedThisFrame() const { return pressedFrame_ == Time::frameCount(); }
bool InputAction::WasReleasedThisFrame() const { return releasedFrame_ == Time::frameCount(); }
bool InputAction::WasPerformedThisFrame() const { return performedFrame_ == Time::frameCount(); }

void InputAction::Reset()
{
    held_ = false;
    value_ = glm::vec2(0.0f);
    pressedFrame_ = performedFrame_ = -1;
    suppressed_ = true;
}

void InputAction::Update()
{
    glm::vec2 reading = InputSystem::ReadDirect(name);
    for (const InputBinding& binding : bindings) {
        glm::vec2 v = binding.Read();
        // The strict comparison keeps the earlier source on a tie, the direct reading first;
        // strengths are not summed.
        if (glm::length(v) > glm::length(reading)) reading = v;
    }
    const float strength = glm::length(reading);
    const bool down = type == Type::Button ? strength >= kPressPoint : strength > 0.0f;
    // After Reset, readings are dropped until one is not down; that update only lifts the block,
    // so a press counts from the next one.
    if (suppressed_) {
        if (!down) suppressed_ = false;
        return;
    }
    const std::int64_t frame = Time::frameCount();
    if (down && !held_) pressedFrame_ = frame;
    if (!down && held_) releasedFrame_ = frame;
    const bool changed = reading != value_;
    // A Value going from 0.3 to 0.6 performs but its return to 0 does not; PassThrough performs on
    // both.
    if ((type == Type::Button && down && !held_) || (type == Type::Value && changed && down) || (type == Type::PassThrough && changed))
        performedFrame_ = frame;
    held_ = down;
    value_ = reading;
}

void InputAction::Register()
{
    TypeRegistry::Enum<InputAction::Type>({{"Button", 0}, {"Value", 1}, {"PassThrough", 2}});
    TypeRegistry::Record<InputAction>("InputAction")
        .Field("name", &InputAction::name)
        .Field("type", &InputAction::type)
        .Field("bindings", &InputAction::bindings);
}

} // namespace engine
