#pragma once
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <memory>
#include <vector>

class UIAchievementCard;

// The achievement screen: one card per definition of the achievement manager, in order; hidden
// achievements get a card that stays inactive. Opened by the screen manager under its key.
class UIAchievementScript : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the achievement key with its open sound.
    UIAchievementScript();

    // The card template (carries a UIAchievementCard).
    std::shared_ptr<engine::Template> prefabCard;
    // Parent of the cards.
    engine::Ref<engine::Transform> spawnParent;

    // Once, after the achievements are loaded: a card per definition named after its ID, set up with
    // its record, then all refreshed.
    void Initialize();
    // Refreshes every card.
    void RefreshAllCards();
    // Activates the screen, refreshes the cards and opens its parts.
    void OpenMenu() override;
    // Runs at the screens' step of the game manager's load: Initialize.
    void InitialiseScreen() override;
    // The cards, one per definition.
    const std::vector<engine::Ref<UIAchievementCard>>& cards() const { return cards_; }

private:
    std::vector<engine::Ref<UIAchievementCard>> cards_;
    bool initialised_ = false;
};
