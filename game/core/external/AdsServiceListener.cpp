/*
 * Turns the advertising service's reports into ready flags and into calls of the waiting actions.
 * A finished initialisation loads all five units, and each loaded unit raises its flag. A show
 * stores its actions first, and the report of its end runs them through EndShow and loads the unit
 * again. A failed load waits in retries_ until Tick has counted its delay down. There is one set
 * of waiting actions, so only one advertisement may be under way at a time.
 */
#include "game/core/external/AdsServiceListener.h"

#include "engine/core/Log.h"
#include "engine/net/AdsService.h"

#include <utility>

#ifndef QUORVIX_ADS_GAME_ID
#define QUORVIX_ADS_GAME_ID ""
#endif

AdsServiceListener::AdsServiceListener() : gameId(QUORVIX_ADS_GAME_ID) {}

// The service holds this object as a plain pointer, given by Initialize, Load and Show, so it must
// drop it before the object goes.
AdsServiceListener::~AdsServiceListener() { engine::AdsService::Current().Forget(this); }

void AdsServiceListener::InitializeAds() { engine::AdsService::Current().Initialize(gameId, false, this); }

void AdsServiceListener::ShowRewardedAd(std::function<void()> success, std::function<void()> fail, AdType type)
{
    // Stored before Show, so a report arriving during that call already finds them.
    successAction = std::move(success);
    failAction = std::move(fail);
    engine::AdsService::Current().Show(type == AdType::DailyLogin ? kDailyReward : kMoneyReward, this);
}

void AdsServiceListener::ShowInterstitialAd(std::function<void()> closed, AdType type)
{
    closedAction = std::move(closed);
    const char* unit = type == AdType::InterstitialScene    ? kInterstitialScene
                       : type == AdType::InterstitialBattle ? kInterstitialBattle
                                                            : kInterstitialMiniGame;
    engine::AdsService::Current().Show(unit, this);
}

bool AdsServiceListener::IsReady(AdType type) const
{
    switch (type) {
    case AdType::DailyLogin: return dailyRewardReady;
    case AdType::MoneyReward: return moneyRewardReady;
    case AdType::InterstitialScene: return sceneReady;
    case AdType::InterstitialMiniGame: return miniGameReady;
    case AdType::InterstitialBattle: return battleReady;
    }
    // Reached only by a value outside the five placements.
    return false;
}

void AdsServiceListener::Tick(float realSeconds)
{
    for (auto it = retries_.begin(); it != retries_.end();) {
        it->second -= realSeconds;
        if (it->second > 0) {
            ++it;
            continue;
        }
        // The name is copied because erase destroys the key. Erasing before Load also keeps a new
        // entry, should the load fail within the call. With a delay of 5 s and frames of 0.5 s,
        // the tenth Tick reaches 0 and loads.
        std::string unit = it->first;
        it = retries_.erase(it);
        Load(unit);
    }
}

void AdsServiceListener::OnInitializationComplete()
{
    for (const char* unit : {kInterstitialScene, kInterstitialMiniGame, kInterstitialBattle, kDailyReward, kMoneyReward}) Load(unit);
}

void AdsServiceListener::OnInitializationFailed(const std::string& error, const std::string& message)
{
    engine::Log::Debug("ads initialisation failed: {} {}", error, message);
}

void AdsServiceListener::OnUnitLoaded(const std::string& unit)
{
    if (bool* ready = ReadyFlag(unit)) *ready = true;
}

void AdsServiceListener::OnUnitFailedToLoad(const std::string& unit, const std::string& error, const std::string& message)
{
    engine::Log::Debug("ads unit {} failed to load: {} {}; asking again in {} s", unit, error, message, loadRetryDelay);
    // One entry per unit: a repeated failure restarts the full delay instead of adding a second
    // wait.
    retries_[unit] = loadRetryDelay;
}

void AdsServiceListener::OnShowFailure(const std::string& unit, const std::string& error, const std::string& message)
{
    engine::Log::Debug("ads unit {} failed to show: {} {}", unit, error, message);
    // The waiting caller goes on as after an advertisement that did not complete.
    EndShow(false);
    Load(unit);
}

void AdsServiceListener::OnShowStart(const std::string&) {}

void AdsServiceListener::OnShowClick(const std::string&) {}

void AdsServiceListener::OnShowComplete(const std::string& unit, engine::AdsShowCompletionState state)
{
    EndShow(state == engine::AdsShowCompletionState::Completed);
    if (bool* ready = ReadyFlag(unit)) *ready = false;
    Load(unit);
}

// Null for an unknown unit; the callers then leave the flags alone.
bool* AdsServiceListener::ReadyFlag(const std::string& unit)
{
    if (unit == kInterstitialScene) return &sceneReady;
    if (unit == kInterstitialMiniGame) return &miniGameReady;
    if (unit == kInterstitialBattle) return &battleReady;
    if (unit == kDailyReward) return &dailyRewardReady;
    if (unit == kMoneyReward) return &moneyRewardReady;
    return nullptr;
}

void AdsServiceListener::Load(const std::string& unit) { engine::AdsService::Current().Load(unit, this); }

// Each action runs at most once, and an empty one is skipped because calling an empty
// std::function throws. The closed action runs for either outcome, so a skipped interstitial still
// lets its caller go on.
void AdsServiceListener::EndShow(bool completed)
{
    // Taken out first: an action may start the next advertisement and set new pending actions.
    auto success = std::exchange(successAction, nullptr);
    auto fail = std::exchange(failAction, nullptr);
    auto closed = std::exchange(closedAction, nullptr);
    if (completed && success) success();
    if (!completed && fail) fail();
    if (closed) closed();
}
