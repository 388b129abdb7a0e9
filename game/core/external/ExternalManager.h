#pragma once
#include "game/core/Singleton.h"
#include "game/core/external/AdType.h"
#include "game/core/external/AdsServiceListener.h"

#include <functional>

// The one place that talks to the advertising service: counts the occasions for interstitials,
// shows rewarded videos, pauses the music while an advertisement plays and calls the caller back.
class ExternalManager : public Singleton<ExternalManager> {
public:
    // Adds the type to the content registry.
    static void Register();
    // Localisation id of the message after a rewarded video that did not complete.
    static constexpr const char* TEXT_ADS_FAIL = "text_add_fail";
    // Scene changes per scene interstitial.
    static constexpr int kTeleportsPerAd = 3;
    // Finished minigames per minigame interstitial.
    static constexpr int kMiniGamesPerAd = 4;
    // Battles per battle interstitial.
    static constexpr int kBattlesPerAd = 3;
    // Daily-login videos offered per run.
    static constexpr int kDailyLoginAdsPerRun = 5;
    // Seconds the failure message shows.
    static constexpr float kFailMessageSeconds = 3.0f;

    // Receives the service's reports.
    AdsServiceListener adsListener;
    // Scene changes since the last scene interstitial.
    int teleportAdCount = 0;
    // Minigames since the last minigame interstitial.
    int miniGameAdCount = 0;
    // Battles since the last battle interstitial.
    int battleAdCount = 0;

    // Daily-login videos watched to the end in this run.
    int AdsDailyLoginIndex() const { return adsDailyLoginIndex; }
    // Sets the count of daily-login videos watched.
    void SetAdsDailyLoginIndex(int value) { adsDailyLoginIndex = value; }
    // True when the type's unit is loaded.
    bool IsAdvertisementReady(AdType type) const { return adsListener.IsReady(type); }
    // False once five daily-login videos were watched in this run; otherwise whether "DailyReward_" is loaded.
    bool IsDailyRewardAvailable() const;
    // Shows a rewarded video with the music paused; onSuccess or onFail (either may be empty) runs at its end.
    void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFail, AdType type);
    // Shows the type's interstitial when loaded, with the music paused; the callback runs after it, or at once.
    void ShowInterstitial(std::function<void()> callback, AdType type);
    // Counts a scene change; every third shows the scene interstitial. The callback runs once, after it or at once.
    void ShowAdsWhenTeleport(std::function<void()> callback);
    // Counts a finished minigame; every fourth shows the minigame interstitial. The callback runs once.
    void ShowAdsWhenMiniGame(std::function<void()> callback);
    // Counts a battle; every third shows the battle interstitial. The callback runs once.
    void ShowAdsWhenBattle(std::function<void()> callback);

protected:
    // Replaces the base creation handler: only starts the advertising service.
    void OnCreate() override;
    // Delivers the service's reports and the retries of failed loads, in real time.
    void OnUpdate() override;

private:
    void ShowOnOccasion(int& counter, int perAd, AdType type, std::function<void()> callback);

    int adsDailyLoginIndex = 0;
};
