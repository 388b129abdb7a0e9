#include "game/core/RegisterGameCoreTypes.h"

#include "game/core/AudioClass.h"
#include "game/core/AudioData.h"
#include "game/core/AudioDataRandomClip.h"
#include "game/core/AudioManager.h"
#include "game/core/AudioSourcePauseListener.h"
#include "game/core/ColorGradient.h"
#include "game/core/DayNightLightningPreset.h"
#include "game/core/DayNightManager.h"
#include "game/core/DontDestroy.h"
#include "game/core/ExternalManager.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/GradientColorKey.h"
#include "game/core/OfflineDataManager.h"
#include "game/core/TimeDisplay.h"

void RegisterGameCoreTypes()
{
    RegisterItemDataTypes();
    RegisterServiceTypes();
    RegisterUtilityTypes();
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
