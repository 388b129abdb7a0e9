#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/interface/NotifyIconType.h"

#include <functional>

#include <glm/vec2.hpp>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine
class LocalisedTextLabel;

// One row of the obtained-item feed: slides in, stays for its lifetime, slides out while it fades.
class NotifierEntry : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    using Callback = std::function<void(NotifierEntry*)>;

    // Row backgrounds by kind.
    engine::Sprite itemBG, generalBG, otherBG, lpBG, crystalBG;
    // Default icons by kind.
    engine::Sprite itemSprite, generalSprite, otherSprite, lpSprite, crystalSprite;
    // Alpha of the whole row.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // The row whose anchored position moves.
    engine::Ref<engine::RectTransform> objTransform;
    // The row's text.
    engine::Ref<LocalisedTextLabel> obtainText;
    // The icon.
    engine::Ref<engine::Image> obtainIcon;
    // The background.
    engine::Ref<engine::Image> obtainBG;
    // On screen, from display until its hiding has finished.
    bool isActive = false;
    // Skipped by the feed's search for a free row.
    bool isOnQueue = false;
    // Its slide-in has finished.
    bool isFinishAnimating = false;
    // Seconds of the slide-in, the slide-out and the fade-out.
    float slideDuration = 0.75f;
    // Anchored position where a row starts.
    glm::vec2 hiddenPosition{60.0f, 0.0f};
    // Its x is where a row slides to.
    glm::vec2 shownPosition{160.0f, 0.0f};
    // Seconds left before the row hides.
    float lifetimeTimer = 0.0f;
    // The kind of the row on show.
    NotifyIconType iconType = NotifyIconType::Item;

    // Sets the kind of the row.
    void SetType(int type) { iconType = static_cast<NotifyIconType>(type); }
    // Stores the callback run at each display, and resets the row.
    void SetupEntry(Callback displayed);
    // Shows the row for lifetime seconds with the icon (the kind's default when empty).
    void DisplayNotif(Callback hidden, float lifetime, const engine::Sprite& icon);

protected:
    void OnUpdate() override;

private:
    void AnimateIn();
    void HideEntry();
    void FinishEntry();
    void ResetEntry();
    void SetAlpha(float alpha);
    void SetX(float x);

    Callback onHidden;
    Callback onDisplayed;
};
