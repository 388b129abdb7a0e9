#pragma once
#include "engine/animation/AnimatorClipOverride.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An animation controller as far as game code drives it: named parameters, triggers and a
// playback speed. Clips and a state graph come with the rendering front end; until then a trigger
// starts a new state of stateLength seconds, which is what the normalised time reports. A model's
// controller overrides clips of a shared base controller; their lengths are listed by base clip name.
class Animator : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The parameter names while no controller is set.
    std::vector<std::string> parameters;
    // The controller played; its parameters take the place of the names above.
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    // Playback speed factor.
    float speed = 1.0f;
    // Length in seconds of a state started by a trigger.
    float stateLength = 1.0f;
    // The base controller's clips this controller replaces, with the lengths of the replacing clips.
    std::vector<AnimatorClipOverride> clipOverrides;

    // The parameter names offered now: the controller's when one is set.
    const std::vector<std::string>& ParameterNames() const;
    // True when the controller has a parameter of this name.
    bool HasParameter(std::string_view parameter) const;
    // The length of the first clip that replaces the base clip of that name; none when it is not replaced.
    std::optional<float> OverrideClipLength(std::string_view baseClip) const;
    // Sets a trigger (a warning for a name the controller lacks) and starts its state.
    void SetTrigger(const std::string& trigger);
    // Clears a trigger.
    void ResetTrigger(const std::string& trigger) { triggers_.erase(trigger); }
    // True while the trigger is set.
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.contains(trigger); }
    // Sets a bool parameter (a warning for a name the controller lacks).
    void SetBool(const std::string& parameter, bool value);
    // The bool parameter's value (false when never set).
    bool GetBool(const std::string& parameter) const;
    // Sets a number parameter (a warning for a name the controller lacks).
    void SetFloat(const std::string& parameter, float value);
    // The number parameter's value (0 when never set).
    float GetFloat(const std::string& parameter) const;
    // Sets a whole-number parameter; it shares the number parameters.
    void SetInteger(const std::string& parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    // The whole-number parameter's value (0 when never set).
    int GetInteger(const std::string& parameter) const { return static_cast<int>(GetFloat(parameter)); }
    // Progress through the current state: seconds played × speed over stateLength.
    float normalizedTime() const { return stateLength > 0.0f ? stateTime_ / stateLength : 0.0f; }

protected:
    void OnUpdate() override;

private:
    // True when the controller has the parameter; warns when it has not.
    bool Known(const std::string& parameter) const;

    std::set<std::string> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> numbers_;
    float stateTime_ = 0.0f;
};

} // namespace engine
