#pragma once
#include "engine/core/Ref.h"
#include "game/ui/animation/LTAnimationData.h"
#include "game/ui/popups/BasePopupTextTemplate.h"

namespace engine {
class RectTransform;
}

// A popup text that slides between two anchored positions: in, hold, out.
class MovePopupTextTemplate : public BasePopupTextTemplate {
public:
    // Adds the type to the content registry.
    static void Register();
    // The object holding the icon; shown only for requests with an icon.
    engine::Ref<engine::GameObject> iconParent;
    // Target (ValueTo x, y), duration, delay, time mode and ease of the entry.
    LTAnimationData _animateIn;
    // The same for the exit; its target is where the next entry starts.
    LTAnimationData _animateOut;

    void SetData(const PopupTextData& data) override;
    void AnimateIn() override;
    void AnimateHold() override;
    void AnimateOut() override;

private:
    int Slide(const LTAnimationData& preset, std::function<void()> onDone);
    engine::RectTransform* rect();

    engine::Ref<engine::RectTransform> rect_;
    int tweenId_ = -1;
};
