/*
 * Drives the main camera by writing its world pose in each late update while holding it. BlendTo
 * takes the camera and saves its home pose, Begin starts the clock, OnLateUpdate mixes from the
 * start pose to the current goal, and Finish either rests there or lets the camera go through
 * GoHome. The flags for holding, returning and blending decide which path a frame takes.
 */
#include "engine/render/CameraDirector.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

namespace engine {

void CameraDirector::Register() { TypeRegistry::Component<CameraDirector>("CameraDirector").Field("ease", &CameraDirector::ease); }

void CameraDirector::BlendTo(VirtualCamera* target, float duration, std::function<void()> done)
{
    // A held camera stays the one being moved, even if another becomes the main camera meanwhile.
    Camera* main = holding_ ? camera_.get() : Camera::main();
    if (!target || !main) {
        Log::Warning("camera director on '{}': no {} to blend to", name(), target ? "main camera" : "virtual camera");
        if (done) done();
        return;
    }
    // Home is saved only on taking the camera; saving it again during a hold would make a blended
    // pose the home.
    if (!holding_) {
        camera_ = main;
        home_ = {main->transform()->localPosition(), main->transform()->localRotation()};
        shown_ = {main->transform()->position(), main->transform()->rotation()};
        holding_ = true;
    }
    target_ = target;
    returning_ = false;
    Begin(duration, std::move(done));
}

bool CameraDirector::BlendTo(const std::string& name, float duration, std::function<void()> done)
{
    VirtualCamera* target = VirtualCamera::Find(name);
    if (!target) return false;
    BlendTo(target, duration, std::move(done));
    return true;
}

void CameraDirector::BlendBack(float duration, std::function<void()> done)
{
    if (!holding_) {
        if (done) done();
        return;
    }
    target_.Reset();
    returning_ = true;
    Begin(duration, std::move(done));
}

void CameraDirector::Begin(float duration, std::function<void()> done)
{
    // A blend that replaces another goes on from where that one had got to: stopped at x 5 on the
    // way from 0 to 10, the new one starts at 5.
    from_ = shown_;
    done_ = std::move(done);
    duration_ = duration;
    elapsed_ = 0.0f;
    blending_ = duration > 0.0f;
    // A duration of zero or less ends here, within the caller's call, so OnLateUpdate never
    // divides by it.
    if (!blending_) Finish();
}

CameraDirector::Pose CameraDirector::Goal()
{
    if (returning_) return HomePose();
    // A target that is gone leaves the camera where it last was.
    if (target_) lastGoal_ = {target_->transform()->position(), target_->transform()->rotation()};
    return lastGoal_;
}

CameraDirector::Pose CameraDirector::HomePose() const
{
    const Transform* owner = camera_->transform()->parent();
    if (!owner) return home_;
    // The saved pose is local, so it is carried through the parent's present transform to give a
    // world pose.
    return {owner->TransformPoint(home_.position), owner->rotation() * home_.rotation};
}

void CameraDirector::Place(const Pose& pose)
{
    shown_ = pose;
    camera_->transform()->SetPosition(pose.position);
    camera_->transform()->SetRotation(pose.rotation);
}

void CameraDirector::GoHome()
{
    if (camera_) {
        camera_->transform()->SetLocalPosition(home_.position);
        camera_->transform()->SetLocalRotation(home_.rotation);
    }
    camera_.Reset();
    target_.Reset();
    holding_ = returning_ = blending_ = false;
}

void CameraDirector::Finish()
{
    blending_ = false;
    if (returning_) GoHome();
    else if (camera_) Place(Goal());
    // The callback is moved out before it runs, so it may begin a new blend whose own callback is
    // then kept.
    if (auto done = std::exchange(done_, {})) done();
}

void CameraDirector::OnLateUpdate()
{
    if (!holding_) return;
    if (!camera_) {
        // The camera is gone: nothing is left to blend, and a waiting caller still gets its answer.
        GoHome();
        if (auto done = std::exchange(done_, {})) done();
        return;
    }
    if (!blending_) {
        Place(Goal());
        return;
    }
    elapsed_ += Time::deltaTime();
    // Tested before weighting, so the last step lands exactly on the goal whatever the ease gives
    // at its end.
    if (elapsed_ >= duration_) {
        Finish();
        return;
    }
    // With a duration of 2, 0.5 seconds elapsed gives 0.25.
    const float progress = elapsed_ / duration_;
    const float weight = ease.keys().empty() ? progress : ease.Evaluate(progress);
    const Pose goal = Goal();
    Place({glm::mix(from_.position, goal.position, weight), Mathf::Slerp(from_.rotation, goal.rotation, weight)});
}

void CameraDirector::OnDisable()
{
    done_ = {};
    if (holding_) GoHome();
}

} // namespace engine
