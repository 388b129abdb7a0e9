/*
 * Sends shop feedback to the player notices, the audio manager and the achievement signal. A
 * missing notices object or audio manager just drops the message or sound, so callers need no
 * checks of their own.
 */
#include "game/museum/shop/ShopNotices.h"

#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"

void ShopNotices::Banner(const std::string& textID)
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, {}, true, {}, 3.0f);
}

void ShopNotices::Refuse(const std::string& textID)
{
    Banner(textID);
    Play("duck");
}

void ShopNotices::Play(const std::string& sound)
{
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound);
}

void ShopNotices::AchievementSteps(const std::string& prefix)
{
    // The signal is raised once per step, so a single purchase or trashed item advances all three
    // steps together.
    for (const char* step : {"1", "2", "3"}) GameSignals::achievementProgress.Raise(prefix + step, 1);
}

void ShopNotices::Obtained(const BuildSystem::BuildItem& item)
{
    if (PlayerNotices* notices = PlayerNotices::Registered())
        notices->AddFeedLine("popup-obtain-item", item.ItemNameID(), {}, true, NotifyIconType::Item, item.ItemSprite());
}
