/*
 * Forwards calls bound in content to the audio manager or the notice display. Both are looked up
 * on every call, and a call does nothing while its target is absent.
 */
#include "game/core/utility/UtilityFunctions.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/audio/AudioManager.h"
#include "game/interface/PlayerNotices.h"

namespace {
// Display time handed to AddBanner; the feed line takes no such value.
constexpr float kBannerSeconds = 3.0f;
}

void UtilityFunctions::PlaySFX(const std::string& soundName)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(soundName);
}

void UtilityFunctions::ShowLeftPopUp(const std::string& textID)
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddFeedLine(textID, "", "", true, NotifyIconType::Other, {});
}

void UtilityFunctions::ShowTopPopUp(const std::string& textID)
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, "", true, {}, kBannerSeconds);
}

void UtilityFunctions::Register()
{
    // Content can bind only what is listed here by name, so a new shortcut needs its own entry.
    engine::TypeRegistry::Component<UtilityFunctions>("UtilityFunctions")
        .Method("PlaySFX", &UtilityFunctions::PlaySFX)
        .Method("ShowLeftPopUp", &UtilityFunctions::ShowLeftPopUp)
        .Method("ShowTopPopUp", &UtilityFunctions::ShowTopPopUp);
}
