#include "game/ui/RegisterGameUiTypes.h"

#include "game/ui/AnimateComponent.h"
#include "game/ui/AnimationClickDownAndUp.h"
#include "game/ui/AnimationOpenClose.h"
#include "game/ui/CancelTweenOnDestroy.h"
#include "game/ui/ContentSizeFitterScript.h"
#include "game/ui/FPSCounter.h"
#include "game/ui/ImageChangeColor.h"
#include "game/ui/LTAnimationData.h"
#include "game/ui/LTAnimationDataAsset.h"
#include "game/ui/LTWaypointMovement.h"
#include "game/ui/LanguageLibraryManager.h"
#include "game/ui/LocalisedTextLabel.h"
#include "game/ui/MainMenuUIAnimator.h"
#include "game/ui/MoneyHUDDisplayScript.h"
#include "game/ui/MovePopupTextTemplate.h"
#include "game/ui/NotifierEntry.h"
#include "game/ui/ObtainNotifierScript.h"
#include "game/ui/PingPongLoop.h"
#include "game/ui/PopupNotices.h"
#include "game/ui/PopupTextManager.h"
#include "game/ui/RTForceRebuildLayoutImmediate.h"
#include "game/ui/RandomizeMoveTween.h"
#include "game/ui/ScaleTween.h"
#include "game/ui/SubstituteText.h"
#include "game/ui/TopPopupNotifier.h"
#include "game/ui/UITabButton.h"
#include "game/ui/VersionTextScript.h"
#include "game/ui/Waypoint.h"

void RegisterGameUiTypes()
{
    RegisterSceneLoadTypes();
    RegisterScreenTypes();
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
    VersionTextScript::Register();
    Waypoint::Register();
}
