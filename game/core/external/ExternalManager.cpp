/*
 * Decides when an advertisement is shown and wraps the caller's actions so that the music resumes
 * at its end. The occasion methods share ShowOnOccasion, which counts and then either goes on to
 * ShowInterstitial or calls back at once. The wrapped actions wait in adsListener until the
 * service reports the end. OnUpdate keeps this moving by polling the service and counting down the
 * load retries.
 */
#include "game/core/external/ExternalManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/AdsService.h"
#include "game/core/audio/AudioManager.h"
#include "game/interface/PopupTexts.h"

#include <utility>

namespace {

void PauseMusic()
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseBGM();
}

// The action followed by resuming the music.
std::function<void()> ThenResumeMusic(std::function<void()> action)
{
    // The closure owns the action, as it runs after this call has returned. An empty action still
    // gives a closure that resumes the music, and the audio manager is looked up only then, since
    // it may have changed meanwhile.
    return [action = std::move(action)] {
        if (action) action();
        if (AudioManager* audio = AudioManager::Instance()) audio->ResumeBGM();
    };
}

} // namespace

bool ExternalManager::IsDailyRewardAvailable() const
{
    // Counts 0 to 4 pass. The count changes only through SetAdsDailyLoginIndex; ShowRewardedVideo
    // does not raise it.
    if (adsDailyLoginIndex >= kDailyLoginAdsPerRun) return false;
    return adsListener.IsReady(AdType::DailyLogin);
}

void ExternalManager::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail, AdType type)
{
    PauseMusic();
    auto success = ThenResumeMusic(std::move(onSuccess));
    // Order on failure: the caller's action, the music, then the message if popups are registered.
    auto fail = [resumeAfter = ThenResumeMusic(std::move(onFail))] {
        resumeAfter();
        if (PopupTexts* popups = PopupTexts::Registered()) popups->PopUpTextLanguage(TEXT_ADS_FAIL, kFailMessageSeconds);
    };
    adsListener.ShowRewardedAd(std::move(success), std::move(fail), type);
}

void ExternalManager::ShowInterstitial(std::function<void()> callback, AdType type)
{
    PauseMusic();
    auto end = ThenResumeMusic(std::move(callback));
    if (adsListener.IsReady(type)) {
        adsListener.ShowInterstitialAd(std::move(end), type);
        return;
    }
    engine::Log::Debug("ads not ready");
    // Must run here too: the music is already paused and the caller is waiting.
    end();
}

void ExternalManager::ShowAdsWhenTeleport(std::function<void()> callback)
{
    ShowOnOccasion(teleportAdCount, kTeleportsPerAd, AdType::InterstitialScene, std::move(callback));
}

void ExternalManager::ShowAdsWhenMiniGame(std::function<void()> callback)
{
    ShowOnOccasion(miniGameAdCount, kMiniGamesPerAd, AdType::InterstitialMiniGame, std::move(callback));
}

void ExternalManager::ShowAdsWhenBattle(std::function<void()> callback)
{
    ShowOnOccasion(battleAdCount, kBattlesPerAd, AdType::InterstitialBattle, std::move(callback));
}

void ExternalManager::OnCreate() { adsListener.InitializeAds(); }

void ExternalManager::OnUpdate()
{
    // Unscaled time, so reports and retries go on while the game's time scale is zero.
    const float real = engine::Time::unscaledDeltaTime();
    engine::AdsService::Current().Poll(real);
    adsListener.Tick(real);
}

// The counter returns to zero only when an advertisement is due and loaded, so a missed turn is
// carried over. With perAd 3 and the unit not loaded at the third occasion, the count stays 3 and
// the fourth shows it if loaded by then.
void ExternalManager::ShowOnOccasion(int& counter, int perAd, AdType type, std::function<void()> callback)
{
    ++counter;
    if (counter >= perAd && adsListener.IsReady(type)) {
        // Reset before showing, so an occasion counted from within the callback is not lost.
        counter = 0;
        ShowInterstitial(std::move(callback), type);
        return;
    }
    if (callback) callback();
}

void ExternalManager::Register()
{
    engine::TypeRegistry::Enum<AdType>(
        {{"DailyLogin", 0}, {"MoneyReward", 1}, {"InterstitialScene", 2}, {"InterstitialMiniGame", 3}, {"InterstitialBattle", 4}});
    auto type = engine::TypeRegistry::Component<ExternalManager>("ExternalManager");
    Describe(type);
    type.Field("teleportAdCount", &ExternalManager::teleportAdCount)
        .Field("miniGameAdCount", &ExternalManager::miniGameAdCount)
        .Field("battleAdCount", &ExternalManager::battleAdCount);
}
