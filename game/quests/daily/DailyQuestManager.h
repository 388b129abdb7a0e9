#pragma once
#include "engine/net/OnlineClock.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/RewardData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/quests/daily/DailyQuestContent.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The scene's daily quest: one set of objectives at a time, claimed once its objectives are done,
// then replaced after a period of real time read from the online clock.
class DailyQuestManager : public SceneInstance<DailyQuestManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // The notice text of a claim without a connection.
    static constexpr const char* kClaimNoInternetID = "questlog_claim_daily_quest_failed_no_internet";
    // The message id of the load's silent connection check.
    static constexpr const char* kLoadNoInternetID = "no_internet_notice";
    // What the daily quest shows while it waits for a connection (see waitingForConnection).
    static constexpr const char* kWaitingForConnectionID = "dailyquest-waiting-connection";
    // Seconds the loader shows at most.
    static constexpr float kLoaderSeconds = 10.0f;
    // Real seconds before the first new load without a connection; each further wait doubles.
    static constexpr float kConnectionRetrySeconds = 10.0f;
    // The longest wait between two loads without a connection.
    static constexpr float kConnectionRetryMaxSeconds = 300.0f;

    // Length of a daily period in hours.
    float hoursToReset = 24.0f;
    // Seconds until the next daily quest, while a claimed one waits for its period to end.
    float secondsRemainingUntilAvailable = 0.0f;
    // The daily reward.
    std::vector<RewardData> rewards;
    // The extra rewards the reward screen offers for an advertisement.
    std::vector<RewardData> rewardsAds;
    // The possible daily quests.
    std::vector<DailyQuestContent> dailyQuestsList;
    // The current daily quest, once loaded.
    std::optional<DailyQuestContent> currActiveDailyQuest;
    // True once the daily quest has been loaded in this scene.
    bool hasFinishedLoading = false;
    // True while a load found no connection and waits to try again.
    bool waitingForConnection = false;
    // Address of the online clock.
    std::string onlineClockUrl = "https://worldtimeapi.org/api/timezone/Etc/UTC";

    // Uses this clock in place of one made from onlineClockUrl (tests, offline runs); call before the start.
    void UseClock(std::shared_ptr<engine::OnlineClock> clock);
    // Offline runs and play scripts: the clock stands at the UTC time (ISO 8601) and runs on with the frames'
    // unscaled time, and the connection checks of the daily quest pass; a time that does not read changes nothing.
    void UseFakeClock(const std::string& utc);
    // Checks the connection, then takes or restores the daily quest once the daily clock is set.
    void LoadDailyQuest();
    // Writes each objective's count into the store's progress list, when loaded.
    void SaveDailyQuest();
    // Credits amount to the first objective of the type unless it is done already, then saves the quests.
    void AddDailyQuestProgress(MarkableTargetID type, int amount);
    // The claim: with every objective done, checks the connection and runs the claim task.
    void ClaimDailyQuestReward();
    // True when the current quest can be claimed now (done, not claimed, loaded).
    bool IsClaimable() const;
    // Reads the daily part of the record: the load.
    void LoadFrom(const SavedModel& model) override;
    // Writes the objectives' counts back.
    void CollectInto(SavedModel& model) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine DailyClockTick();
    engine::Routine FinishLoadWhenClockSet();
    engine::Routine DailyResetCountdown();
    engine::Routine RetryLoad();
    void ClaimDailyQuestTask();
    void TakeNewQuest(bool streakRule, std::optional<std::chrono::seconds> span);
    std::chrono::seconds Period() const;
    void HideLoader() const;

    std::shared_ptr<engine::OnlineClock> clock_;
    int countdownRoutine_ = -1;
    // The clock's tick, which runs for the manager's life once started.
    int clockTickRoutine_ = -1;
    // The wait that ends the latest load.
    int finishLoadRoutine_ = -1;
    // The wait before the next load without a connection.
    int retryRoutine_ = -1;
    // Its length: the connection check blocks, so an offline game is not held up too often.
    float retrySeconds_ = kConnectionRetrySeconds;
    SaveParticipants::Handle saveJoin_;
    // Set by a fake clock: the daily quest does not ask for a connection.
    bool fakeConnection_ = false;
};
