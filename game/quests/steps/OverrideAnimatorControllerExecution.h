#pragma once
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/core/Ref.h"
#include "game/quests/steps/BaseQuestExecution.h"

#include <memory>

// Gives an animator another controller.
class OverrideAnimatorControllerExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // The animator changed.
    engine::Ref<engine::Animator> animator;
    // Played when set.
    std::shared_ptr<engine::AnimatorOverrideController> overrideController;
    // Played when no override is set.
    std::shared_ptr<engine::AnimatorController> animatorController;

    // Gives the animator the override when one is set, else animatorController; nothing without an animator.
    void Execute(const Args& args) override;
};
