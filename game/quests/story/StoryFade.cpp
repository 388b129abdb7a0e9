/*
 * Gives story code one fixed fade through the UI manager, and still runs the callback when there
 * is no such manager.
 */
#include "game/quests/story/StoryFade.h"

#include "game/ui/UIUtilityManager.h"

void StoryFade::Run(std::function<void()> atBlack)
{
    if (!UIUtilityManager::HasInstance()) {
        // Calling an empty std::function would throw, hence the check.
        if (atBlack) atBlack();
        return;
    }
    UIUtilityManager::Instance()->FadeTransition(std::move(atBlack), {}, -1.0f, 0.5f, -1.0f, 1.0f, engine::EaseType::InSine,
                                                 engine::EaseType::InCubic, false);
}
