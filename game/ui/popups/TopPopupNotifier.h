#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/popups/NotifyData.h"

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine
class LocalisedTextLabel;

// The strip at the top of the screen that shows one queued notice at a time, on unscaled time.
class TopPopupNotifier : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // Stay of a notice whose duration is 0 or less.
    static constexpr float kShortestDuration = 0.4f;

    // Anchored position out of sight.
    glm::vec3 hiddenPosition{0.0f, 150.0f, 0.0f};
    // Anchored position while shown.
    glm::vec3 shownPosition{0.0f, -15.0f, 0.0f};
    // The strip that slides.
    engine::Ref<engine::RectTransform> objTransform;
    // Shows the notice's icon.
    engine::Ref<engine::Image> Icon;
    // The label of a one-line notice.
    engine::Ref<LocalisedTextLabel> nosubtexttext;
    // The upper label of a two-line notice.
    engine::Ref<LocalisedTextLabel> text;
    // The lower label of a two-line notice.
    engine::Ref<LocalisedTextLabel> subtext;
    // Fades the whole strip.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Icon of notices without one.
    engine::Sprite defaultIcon;

    // Queues a notice unless one with the same textID is queued or on show.
    void AddNotify(std::string textID, std::string subtextID, bool useTextID, engine::Sprite icon, float duration,
                   std::vector<SubstituteText> substitutions = {});
    // The pending notices; the first is the one on show.
    const std::vector<NotifyData>& notifyQueue() const { return notifyQueue_; }
    // True from the start of a slide-in until its fade-out has finished.
    bool isShowing() const { return isShowing_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowTopNotify(const NotifyData& notice);
    void HideTopNotify();
    void FinishHide();
    void ResetBanner();
    static void SetLine(LocalisedTextLabel* label, const std::string& line, const NotifyData& notice);

    float displayTimer_ = 0.0f;
    bool isShowing_ = false;
    std::vector<NotifyData> notifyQueue_;
};
