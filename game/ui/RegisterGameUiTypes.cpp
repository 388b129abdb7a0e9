/*
 * Registers the UI types through one explicit call chain. Three group functions run first, then
 * the static Register of each remaining type, and no call uses the result of another. A new type
 * of this kind needs both its include and its call, here or in a group.
 */
#include "game/ui/RegisterGameUiTypes.h"

#include "game/ui/animation/AnimateComponent.h"
#include "game/ui/animation/AnimationClickDownAndUp.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/animation/CancelTweenOnDestroy.h"
#include "game/ui/animation/LTAnimationData.h"
#include "game/ui/animation/LTAnimationDataAsset.h"
#include "game/ui/animation/LTWaypointMovement.h"
#include "game/ui/animation/PingPongLoop.h"
#include "game/ui/animation/RandomizeMoveTween.h"
#include "game/ui/animation/ScaleTween.h"
#include "game/ui/animation/Waypoint.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/localisation/SubstituteText.h"
#include "game/ui/popups/MovePopupTextTemplate.h"
#include "game/ui/popups/NotifierEntry.h"
#include "game/ui/popups/ObtainNotifierScript.h"
#include "game/ui/popups/PopupNotices.h"
#include "game/ui/popups/PopupTextManager.h"
#include "game/ui/popups/TopPopupNotifier.h"
#include "game/ui/screens/MainMenuUIAnimator.h"
#include "game/ui/widgets/ContentSizeFitterScript.h"
#include "game/ui/widgets/FPSCounter.h"
#include "game/ui/widgets/ImageChangeColor.h"
#include "game/ui/widgets/MoneyHUDDisplayScript.h"
#include "game/ui/widgets/RTForceRebuildLayoutImmediate.h"
#include "game/ui/widgets/UICurrencyScript.h"
#include "game/ui/widgets/UITabButton.h"
#include "game/ui/widgets/TouchControlsVisibility.h"
#include "game/ui/widgets/VersionTextScript.h"

void RegisterGameUiTypes()
{
    // The groups are defined in their own source files, which keeps their headers out of this one.
    // A new reward type, for example, belongs in RegisterRewardTypes and not in the list below.
    RegisterSceneLoadTypes();
    RegisterScreenTypes();
    RegisterRewardTypes();
    // Naming each type here also makes the linker keep its object file when the code is built as a
    // static library. A static initialiser alone doesn't ensure that, since an object file nothing
    // refers to can be left out.
    AnimateComponent::Register();
    AnimationClickDownAndUp::Register();
    AnimationOpenClose::Register();
    CancelTweenOnDestroy::Register();
    ContentSizeFitterScript::Register();
    FPSCounter::Register();
    ImageChangeColor::Register();
    LTAnimationData::Register();
    LTAnimationDataAsset::Register();
    LTWaypointMovement::Register();
    LanguageLibraryManager::Register();
    LocalisedTextLabel::Register();
    MainMenuUIAnimator::Register();
    MoneyHUDDisplayScript::Register();
    UICurrencyScript::Register();
    MovePopupTextTemplate::Register();
    NotifierEntry::Register();
    ObtainNotifierScript::Register();
    PingPongLoop::Register();
    PopupNotices::Register();
    PopupTextManager::Register();
    RTForceRebuildLayoutImmediate::Register();
    RandomizeMoveTween::Register();
    ScaleTween::Register();
    SubstituteText::Register();
    TopPopupNotifier::Register();
    UITabButton::Register();
    TouchControlsVisibility::Register();
    VersionTextScript::Register();
    Waypoint::Register();
}
