/*
 * Runs the registration of the game/core types in one pass: first the three group functions, then
 * the types listed here one by one. Each call goes to a static Register, which describes its type
 * to the content registry under a text name. Nothing is returned or checked, so a type left out of
 * the list gives no sign at this point.
 */
#include "game/core/RegisterGameCoreTypes.h"

#include "game/core/DontDestroy.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioClass.h"
#include "game/core/audio/AudioData.h"
#include "game/core/audio/AudioDataRandomClip.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AudioSourcePauseListener.h"
#include "game/core/daynight/ColorGradient.h"
#include "game/core/daynight/DayNightLightningPreset.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/core/daynight/GradientColorKey.h"
#include "game/core/daynight/TimeDisplay.h"
#include "game/core/external/ExternalManager.h"
#include "game/core/save/OfflineDataManager.h"

void RegisterGameCoreTypes()
{
    RegisterItemDataTypes();
    RegisterServiceTypes();
    RegisterUtilityTypes();
    // AudioData goes ahead of AudioDataRandomClip, whose registration names it as the base.
    AudioClass::Register();
    AudioData::Register();
    AudioDataRandomClip::Register();
    AudioManager::Register();
    AudioSourcePauseListener::Register();
    ColorGradient::Register();
    DayNightLightningPreset::Register();
    DayNightManager::Register();
    DontDestroy::Register();
    ExternalManager::Register();
    GameInputManager::Register();
    GameManager::Register();
    GradientColorKey::Register();
    OfflineDataManager::Register();
    TimeDisplay::Register();
}
