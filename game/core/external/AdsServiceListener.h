#pragma once
#include "engine/net/AdsListener.h"
#include "game/core/external/AdType.h"

#include <functional>
#include <map>
#include <string>

// Receives the advertising service's reports for the game: one ready flag per unit and the
// actions waiting for the advertisement that is showing.
class AdsServiceListener : public engine::AdsListener {
public:
    // Unit of the scene-change interstitial.
    static constexpr const char* kInterstitialScene = "InterstitialScene";
    // Unit of the minigame interstitial.
    static constexpr const char* kInterstitialMiniGame = "InterstitialMiniGame";
    // Unit of the battle interstitial.
    static constexpr const char* kInterstitialBattle = "InterstitialBattle";
    // Unit of the daily-login rewarded video.
    static constexpr const char* kDailyReward = "DailyReward_";
    // Unit of the money rewarded video.
    static constexpr const char* kMoneyReward = "MoneyReward";

    // The advertising service's identifier of the game, set by the build.
    std::string gameId;
    // Runs when a rewarded advertisement was watched to the end.
    std::function<void()> successAction;
    // Runs when an advertisement ends in any other way.
    std::function<void()> failAction;
    // Runs when any advertisement ends.
    std::function<void()> closedAction;
    // "InterstitialMiniGame" is loaded.
    bool miniGameReady = false;
    // "InterstitialScene" is loaded.
    bool sceneReady = false;
    // "InterstitialBattle" is loaded.
    bool battleReady = false;
    // "DailyReward_" is loaded.
    bool dailyRewardReady = false;
    // "MoneyReward" is loaded.
    bool moneyRewardReady = false;
    // Real seconds before a unit that failed to load is asked for again.
    float loadRetryDelay = 5.0f;

    AdsServiceListener();
    // Stops the service's reports reaching this listener.
    ~AdsServiceListener() override;
    AdsServiceListener(const AdsServiceListener&) = delete;
    AdsServiceListener& operator=(const AdsServiceListener&) = delete;

    // Starts the advertising service with the game identifier, test mode off.
    void InitializeAds();
    // Sets the success and failure actions, then shows "DailyReward_" for DailyLogin, else "MoneyReward".
    void ShowRewardedAd(std::function<void()> success, std::function<void()> fail, AdType type);
    // Sets the closed action, then shows the type's interstitial ("InterstitialMiniGame" for any non-interstitial type).
    void ShowInterstitialAd(std::function<void()> closed, AdType type);
    // The ready flag of the type's unit.
    bool IsReady(AdType type) const;
    // Asks again for the units whose retry delay has passed; runs once per frame with the real frame time.
    void Tick(float realSeconds);
    // Units waiting to be asked for again, with the real seconds left.
    const std::map<std::string, float>& pendingRetries() const { return retries_; }

    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnUnitLoaded(const std::string& unit) override;
    void OnUnitFailedToLoad(const std::string& unit, const std::string& error, const std::string& message) override;
    void OnShowFailure(const std::string& unit, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowClick(const std::string& unit) override;
    void OnShowComplete(const std::string& unit, engine::AdsShowCompletionState state) override;

private:
    bool* ReadyFlag(const std::string& unit);
    void Load(const std::string& unit);
    void EndShow(bool completed);

    std::map<std::string, float> retries_;
};
