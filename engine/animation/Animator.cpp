#include "engine/animation/Animator.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& Animator::ParameterNames() const
{
    return runtimeAnimatorController ? runtimeAnimatorController->Parameters() : parameters;
}

bool Animator::HasParameter(std::string_view parameter) const
{
    const std::vector<std::string>& names = ParameterNames();
    return std::find(names.begin(), names.end(), parameter) != names.end();
}

bool Animator::Known(const std::string& parameter) const
{
    if (HasParameter(parameter)) return true;
    Log::Warning("animator '{}' has no parameter '{}'", name(), parameter);
    return false;
}

void Animator::SetBool(const std::string& parameter, bool value)
{
    if (!Known(parameter)) return;
    bools_[parameter] = value;
}

bool Animator::GetBool(const std::string& parameter) const
{
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(const std::string& parameter, float value)
{
    if (!Known(parameter)) return;
    numbers_[parameter] = value;
}

float Animator::GetFloat(const std::string& parameter) const
{
    auto it = numbers_.find(parameter);
    return it != numbers_.end() ? it->second : 0.0f;
}

std::optional<float> Animator::OverrideClipLength(std::string_view baseClip) const
{
    auto clip =
        std::find_if(clipOverrides.begin(), clipOverrides.end(), [&](const AnimatorClipOverride& c) { return c.baseClip == baseClip; });
    if (clip == clipOverrides.end()) return std::nullopt;
    return clip->length;
}

void Animator::SetTrigger(const std::string& trigger)
{
    if (!Known(trigger)) return;
    triggers_.insert(trigger);
    stateTime_ = 0.0f;
}

void Animator::OnUpdate() { stateTime_ += Time::deltaTime() * speed; }

void Animator::Register()
{
    TypeRegistry::Record<AnimatorClipOverride>("AnimatorClipOverride")
        .Field("baseClip", &AnimatorClipOverride::baseClip)
        .Field("length", &AnimatorClipOverride::length);
    TypeRegistry::Component<Animator>("Animator")
        .Field("parameters", &Animator::parameters)
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("stateLength", &Animator::stateLength)
        .Field("clipOverrides", &Animator::clipOverrides)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

} // namespace engine
