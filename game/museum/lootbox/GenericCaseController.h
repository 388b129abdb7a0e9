#pragma once
#include "engine/core/Ref.h"
#include "game/museum/lootbox/CaseController.h"

class ButtonWithSound;

namespace Brimlode::Spinvault {

// A plain case controller with an open button, usable only while the strip is still.
class GenericCaseController : public Base::CaseController {
public:
    // Adds the type to the content registry.
    static void Register();

    // The open button.
    engine::Ref<ButtonWithSound> openButton;

    // Bound to the strip's OnAnimationStart: the open button cannot be pressed.
    void OnAnimationStarted();
    // Bound to the strip's OnAnimationComplete: the open button can be pressed again.
    void OnAnimationCompleted();

protected:
    // Runs when enabled: builds the strip and makes the open button usable.
    void OnEnable() override;
};

} // namespace Brimlode::Spinvault
