#pragma once
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Takes the main camera from its owner's view to virtual cameras and back. A blend goes from the
// pose last shown when it begins to the target's pose of each frame, weighted by the ease over its
// duration in scaled time (0: a cut). While it holds the camera the director writes the camera's
// pose in every late update; the way back follows the owner (the camera's parent) and ends with
// the camera's own local pose as it was when the director took it.
class CameraDirector : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Blend weight over progress 0..1 (a curve without keys blends linearly).
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    // Blends the main camera to the virtual camera over the seconds; done runs on getting there (at once
    // for a cut, or without a camera or target). A blend begun before another ends replaces it, whose done never runs.
    void BlendTo(VirtualCamera* target, float duration, std::function<void()> done = {});
    // The same to the running virtual camera of that name; false (nothing changes) when there is none.
    bool BlendTo(const std::string& name, float duration, std::function<void()> done = {});
    // Blends the camera back to its owner's view over the seconds and lets it go; done runs then (at once when it is home).
    void BlendBack(float duration, std::function<void()> done = {});
    // The virtual camera blended to or rested on; null at home and on the way back.
    VirtualCamera* target() const { return target_.get(); }
    // True while a blend runs.
    bool blending() const { return blending_; }
    // True while the director holds the camera away from its owner's view (blending, resting or on the way back).
    bool holding() const { return holding_; }

protected:
    // Runs each frame after the updates: advances the blend and places the camera.
    void OnLateUpdate() override;
    // Runs when the director stops: the camera goes home at once; pending dones are dropped.
    void OnDisable() override;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation = glm::identity<glm::quat>();
    };
    void Begin(float duration, std::function<void()> done);
    Pose Goal();
    Pose HomePose() const;
    void Place(const Pose& pose);
    void GoHome();
    void Finish();

    Ref<Camera> camera_;
    Ref<VirtualCamera> target_;
    Pose home_; // the camera's local pose when taken
    Pose shown_; // the pose last placed (the owner's moves shift the camera until the next placing)
    Pose from_;
    Pose lastGoal_;
    bool holding_ = false;
    bool returning_ = false;
    bool blending_ = false;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    std::function<void()> done_;
};

} // namespace engine
