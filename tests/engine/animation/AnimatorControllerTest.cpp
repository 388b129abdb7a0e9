/*
 * Checks which parameter list an animator goes by: its own, its controller's or that of the
 * controller an override wraps. Each case sets and reads one float and one bool, then counts the
 * log lines.
 */
#include "engine/animation/AnimatorController.h"

#include "../core/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<engine::AnimatorController> Controller(std::vector<std::string> parameters)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = std::move(parameters);
    return controller;
}

std::shared_ptr<engine::AnimatorOverrideController> Override(std::shared_ptr<engine::AnimatorController> base)
{
    auto controller = std::make_shared<engine::AnimatorOverrideController>();
    controller->runtimeAnimatorController = std::move(base);
    return controller;
}

TEST(AnimatorControllerTest, TheControllerPlayedDecidesTheParametersOffered)
{
    struct Case {
        const char* what;
        std::shared_ptr<engine::RuntimeAnimatorController> controller;
        bool speed, talking;
    };
    // The animator's own list holds only "speed" and counts only when no controller is set. An
    // override of nothing still counts as a controller, so neither name is known and two warnings
    // are due.
    const Case cases[] = {
        {"no controller", nullptr, true, false},
        {"a controller", Controller({"talking"}), false, true},
        {"an override", Override(Controller({"talking", "speed"})), true, true},
        {"an override of nothing", Override(nullptr), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* animator = engine::GameObject::Create("NPC")->AddComponent<engine::Animator>();
        animator->parameters = {"speed"};
        animator->runtimeAnimatorController = c.controller;
        // Both the writes and the reads below fall within the capture, so an unknown parameter
        // must log one line for the pair, not one for each call.
        LogCapture log;
        animator->SetFloat("speed", 0.5f);
        animator->SetBool("talking", true);
        // An unknown float reads back as 0 even after the write; 0.5 is exact in binary, so plain
        // equality holds.
        EXPECT_EQ(animator->GetFloat("speed"), c.speed ? 0.5f : 0.0f);
        EXPECT_EQ(animator->GetBool("talking"), c.talking);
        EXPECT_EQ(log.lines().size(), (c.speed ? 0u : 1u) + (c.talking ? 0u : 1u)) << "each unknown parameter is warned about";
    }
    engine::Loop::Shutdown();
}

} // namespace
