/*
 * Runs one daily quest from load to claim to replacement, against a clock fetched online. A load
 * first needs a connection; it then starts the tick that writes the time into the store, and a
 * wait that takes or restores the quest once that time is set. Progress goes into
 * currActiveDailyQuest, a copy of a list entry, and reaches the store through SaveDailyQuest. A
 * claim stamps the store with the clock's time and starts the countdown that ends in the next
 * quest. Until hasFinishedLoading is true, progress, saves and claims are turned away.
 */
#include "game/quests/daily/DailyQuestManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/LoadingOverlays.h"
#include "game/quests/daily/DailyQuestTime.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"

#include <algorithm>

namespace {

// The store, when there is one.
OfflineDataManager* Store() { return OfflineDataManager::HasInstance() ? OfflineDataManager::Instance() : nullptr; }

// True while the daily clock has not been set.
bool ClockUnset(const OfflineDataManager& store) { return store.currTimeDailyQuest == OfflineDataManager::kEarliestDate; }

// The clock minus the last claim; none when the stored claim time cannot be read.
std::optional<std::chrono::seconds> SinceClaim(const OfflineDataManager& store)
{
    const auto claimed = DailyQuestTime::Parse(store.dailyQuestTimestamp);
    if (!claimed) return std::nullopt;
    // Negative when the clock stands before the claim, which callers then treat as a period that
    // has not ended.
    return store.currTimeDailyQuest - *claimed;
}

} // namespace

void DailyQuestManager::Register()
{
    engine::TypeRegistry::Component<DailyQuestManager>("DailyQuestManager")
        .Field("hoursToReset", &DailyQuestManager::hoursToReset)
        .Field("secondsRemainingUntilAvailable", &DailyQuestManager::secondsRemainingUntilAvailable)
        .Field("rewards", &DailyQuestManager::rewards)
        .Field("rewardsAds", &DailyQuestManager::rewardsAds)
        .Field("dailyQuestsList", &DailyQuestManager::dailyQuestsList)
        .Field("hasFinishedLoading", &DailyQuestManager::hasFinishedLoading)
        .Field("waitingForConnection", &DailyQuestManager::waitingForConnection)
        .Field("onlineClockUrl", &DailyQuestManager::onlineClockUrl)
        .Method("UseFakeClock", &DailyQuestManager::UseFakeClock)
        .Method("LoadDailyQuest", &DailyQuestManager::LoadDailyQuest)
        .Method("SaveDailyQuest", &DailyQuestManager::SaveDailyQuest)
        .Method("ClaimDailyQuestReward", &DailyQuestManager::ClaimDailyQuestReward);
}

void DailyQuestManager::OnCreate()
{
    SceneInstance<DailyQuestManager>::OnCreate();
    saveJoin_.Join(SaveParticipantKey::DailyQuest, this);
}

void DailyQuestManager::OnStart()
{
    if (clock_) return;
    clock_ = std::make_shared<engine::OnlineClock>(onlineClockUrl);
    clock_->Start();
}

void DailyQuestManager::UseClock(std::shared_ptr<engine::OnlineClock> clock) { clock_ = std::move(clock); }

void DailyQuestManager::UseFakeClock(const std::string& utc)
{
    const auto time = DailyQuestTime::Parse(utc);
    if (!time) {
        engine::Log::Warning("DailyQuestManager: fake clock '{}' is not a UTC time", utc);
        return;
    }
    // It runs on with the frames' unscaled clock, not the machine's, so a play script's times do not depend on its speed.
    const auto frameClock = [] {
        const std::chrono::duration<double> since{engine::Time::realtimeSinceStartup()};
        return std::chrono::steady_clock::time_point{} + std::chrono::duration_cast<std::chrono::steady_clock::duration>(since);
    };
    auto clock = std::make_shared<engine::OnlineClock>("", 10.0, engine::OnlineClock::Fetch{}, frameClock);
    clock->SetFake(std::chrono::time_point_cast<std::chrono::milliseconds>(*time));
    // The tick reads clock_ anew on each pass, so a replacement takes effect even while the tick
    // is running.
    clock_ = std::move(clock);
    fakeConnection_ = true;
}

void DailyQuestManager::LoadFrom(const SavedModel&) { LoadDailyQuest(); }

void DailyQuestManager::CollectInto(SavedModel&) { SaveDailyQuest(); }

std::chrono::seconds DailyQuestManager::Period() const
{
    // Whole seconds, with any fraction cut off: 24 hours give 86400 and 0.5 hours give 1800.
    return std::chrono::seconds{static_cast<long long>(static_cast<double>(hoursToReset) * 3600.0)};
}

void DailyQuestManager::HideLoader() const
{
    if (LoadingOverlays* overlays = LoadingOverlays::Registered()) overlays->DoneLoader();
}

void DailyQuestManager::LoadDailyQuest()
{
    OfflineDataManager* store = Store();
    if (!store) return;
    if (!fakeConnection_ && !store->CheckForInternet(0, kLoadNoInternetID, {}, {})) {
        // While this is false, SaveDailyQuest leaves the stored counts alone and neither progress
        // nor a claim is accepted.
        hasFinishedLoading = false;
        // Told and tried again, so a connection that comes back brings the daily quest in this scene.
        if (!waitingForConnection)
            engine::Log::Debug("DailyQuestManager: no connection; the daily quest is tried again in {} s", retrySeconds_);
        waitingForConnection = true;
        // A load called from elsewhere during the wait finds the id set and does not start a
        // second retry.
        if (retryRoutine_ == -1) retryRoutine_ = StartRoutine(RetryLoad());
        return;
    }
    waitingForConnection = false;
    retrySeconds_ = kConnectionRetrySeconds;
    // A load may run before OnStart, so the clock is made here; a later OnStart finds clock_ set
    // and returns.
    if (!clock_) OnStart();
    const bool unset = ClockUnset(*store);
    LoadingOverlays* overlays = unset ? LoadingOverlays::Registered() : nullptr;
    if (overlays) overlays->StartLoader(kLoaderSeconds, false, {});
    // One tick and one wait, however often the quest is loaded again.
    if (clockTickRoutine_ == -1) clockTickRoutine_ = StartRoutine(DailyClockTick());
    // Spans measured against an unset clock would be meaningless, so the rest waits for it.
    if (finishLoadRoutine_ != -1) StopRoutine(finishLoadRoutine_);
    finishLoadRoutine_ = StartRoutine(FinishLoadWhenClockSet());
}

engine::Routine DailyQuestManager::RetryLoad()
{
    // The waits are 10, 20, 40, 80 and 160 seconds; the next doubling, 320, is cut to 300. A load
    // that finds a connection sets the wait back to 10.
    co_await engine::Wait::RealSeconds(retrySeconds_);
    retrySeconds_ = std::min(2.0f * retrySeconds_, kConnectionRetryMaxSeconds);
    // Cleared before the load, which starts another retry only if it finds -1 here.
    retryRoutine_ = -1;
    LoadDailyQuest();
}

engine::Routine DailyQuestManager::FinishLoadWhenClockSet()
{
    // The wait also ends when the store is gone, hence the second look at the store below.
    co_await engine::Wait::Until([] {
        const OfflineDataManager* store = Store();
        return !store || !ClockUnset(*store);
    });
    HideLoader();
    OfflineDataManager* store = Store();
    if (!store) co_return;
    const std::optional<std::chrono::seconds> span = SinceClaim(*store);
    const int index = store->activeDailyQuestIdx;
    // A new quest is taken when the claim time is unreadable, no index is saved, or a claimed
    // quest's period is over. An unclaimed quest is kept however old the last claim is. At exactly
    // one period, 86400 s for 24 hours, a claimed quest is still restored, and the countdown
    // started below replaces it.
    if (!span || index == -1 || (store->isCurrDailyQuestClaimed && *span > Period())) {
        TakeNewQuest(true, span);
    } else if (index >= 0 && index < static_cast<int>(dailyQuestsList.size())) {
        currActiveDailyQuest = dailyQuestsList[static_cast<std::size_t>(index)];
        std::vector<DailyQuestObjective>& objectives = currActiveDailyQuest->objectives;
        // Counts are matched by position. With fewer saved counts than objectives, the remaining
        // objectives keep the counts of the list entry; surplus saved counts are ignored.
        for (std::size_t i = 0; i < objectives.size() && i < store->dailyQuestProgress.size(); ++i)
            objectives[i].currCompletion = store->dailyQuestProgress[i];
        if (store->isCurrDailyQuestClaimed) countdownRoutine_ = StartRoutine(DailyResetCountdown());
    } else {
        engine::Log::Warning("DailyQuestManager: saved daily quest {} is not in the list of {}; a new one is taken", index,
                             dailyQuestsList.size());
        TakeNewQuest(false, span);
    }
    // Set last, once the quest and its counts are in place for progress, saves and claims.
    hasFinishedLoading = true;
}

// Uses the store without a check, so a caller must have found one first. The emptied progress list
// is filled again by the next SaveDailyQuest.
void DailyQuestManager::TakeNewQuest(bool streakRule, std::optional<std::chrono::seconds> span)
{
    OfflineDataManager* store = Store();
    // The first entry: no quest is ever a candidate for the random choice.
    store->activeDailyQuestIdx = 0;
    store->dailyQuestProgress.clear();
    store->isCurrDailyQuestClaimed = false;
    if (dailyQuestsList.empty()) {
        engine::Log::Warning("DailyQuestManager: the scene has no daily quests");
        currActiveDailyQuest.reset();
    } else {
        currActiveDailyQuest = dailyQuestsList[static_cast<std::size_t>(store->activeDailyQuestIdx)];
        // A new quest starts from nothing, whatever counts the list entry holds.
        for (DailyQuestObjective& objective : currActiveDailyQuest->objectives) objective.currCompletion = 0;
    }
    // The streak breaks after more than two periods, over 172800 s for 24 hours: one to wait out
    // and one to claim in. It is set to -1 because a claim adds one, so the next claim brings it
    // to 0.
    if (streakRule && span && *span > 2 * Period()) store->dailyQuestStreak = -1;
}

engine::Routine DailyQuestManager::DailyClockTick()
{
    // Fetched UTC carried on by the steady clock, so loads and pauses do not hold it back.
    while (true) {
        OfflineDataManager* store = Store();
        if (!store) co_return;
        // While the clock has no time to give, the store keeps its old value, and a clock that has
        // failed is started again.
        if (const auto now = clock_ ? clock_->UtcNow() : std::nullopt)
            store->currTimeDailyQuest = std::chrono::floor<std::chrono::seconds>(*now);
        else if (clock_ && clock_->state() == engine::OnlineClock::State::Failed) clock_->Start();
        // Polls once a second until a first time arrives, then follows the clock frame by frame.
        if (ClockUnset(*store)) co_await engine::Wait::RealSeconds(1.0);
        else co_await engine::Wait::Frame();
    }
}

engine::Routine DailyQuestManager::DailyResetCountdown()
{
    while (true) {
        OfflineDataManager* store = Store();
        if (!store) co_return;
        const std::optional<std::chrono::seconds> span = SinceClaim(*store);
        // An unreadable claim time counts as no earlier claim: the period is over.
        if (!span || *span >= Period()) break;
        // Worked out afresh from the claim time on each pass, so a long pause does not make it
        // drift. Claimed 23 hours ago with a 24 hour period, it gives 86400 - 82800 = 3600.
        secondsRemainingUntilAvailable = static_cast<float>((Period() - *span).count());
        co_await engine::Wait::RealSeconds(1.0);
    }
    secondsRemainingUntilAvailable = 0.0f;
    // Cleared because the routine is about to end by itself; a later claim then has no old
    // countdown to stop.
    countdownRoutine_ = -1;
    TakeNewQuest(false, std::nullopt);
}

void DailyQuestManager::SaveDailyQuest()
{
    OfflineDataManager* store = Store();
    // Before the load has finished the stored counts must stay, since clearing them would lose the
    // saved progress.
    if (!store || !hasFinishedLoading) return;
    store->dailyQuestProgress.clear();
    if (!currActiveDailyQuest) return;
    for (const DailyQuestObjective& objective : currActiveDailyQuest->objectives)
        store->dailyQuestProgress.push_back(objective.currCompletion);
}

void DailyQuestManager::AddDailyQuestProgress(MarkableTargetID type, int amount)
{
    if (!hasFinishedLoading || !currActiveDailyQuest) return;
    for (DailyQuestObjective& objective : currActiveDailyQuest->objectives) {
        // The search ends at the first objective of the type, so a second one of the same type
        // gets nothing, even when the first is done.
        if (objective.objectiveType != type) continue;
        if (objective.IsDone()) return;
        objective.currCompletion += amount;
        if (OfflineDataManager* store = Store()) store->SaveQuests(false, false);
        return;
    }
}

bool DailyQuestManager::IsClaimable() const
{
    const OfflineDataManager* store = Store();
    return store && hasFinishedLoading && currActiveDailyQuest && !store->isCurrDailyQuestClaimed && currActiveDailyQuest->AllDone();
}

void DailyQuestManager::ClaimDailyQuestReward()
{
    if (!IsClaimable()) return;
    // IsClaimable has already found the store, so it is used below without another check.
    if (fakeConnection_) ClaimDailyQuestTask();
    else Store()->CheckForInternet(2, kClaimNoInternetID, [this] { ClaimDailyQuestTask(); }, {});
}

void DailyQuestManager::ClaimDailyQuestTask()
{
    OfflineDataManager* store = Store();
    if (LoadingOverlays* overlays = LoadingOverlays::Registered()) overlays->StartLoader(kLoaderSeconds, false, {});
    // An unreadable claim time counts as no earlier claim.
    const std::optional<std::chrono::seconds> span = SinceClaim(*store);
    // Without a set clock the claim would be stamped with the unset value. The limit runs from
    // claim to claim: after a claim at 06:00 the next is accepted from 06:00 the following day.
    if (ClockUnset(*store) || (span && *span < Period())) {
        HideLoader();
        return;
    }
    if (!RewardGrant::HasRoomFor(rewards)) {
        // Refused whole, so the quest stays claimable once the bag has room.
        HideLoader();
        RewardGrant::RefuseForRoom();
        return;
    }
    // The flag, streak and claim time change before SaveAllData runs, so they are in place when it
    // is called.
    store->isCurrDailyQuestClaimed = true;
    ++store->dailyQuestStreak;
    store->dailyQuestTimestamp = DailyQuestTime::Format(store->currTimeDailyQuest);
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->OpenRewardScreen(rewards, rewardsAds, false);
    for (const RewardData& reward : rewards) RewardGrant::GrantReward(reward, false);
    ++store->dailyQuestCompleted;
    store->SaveAllData(true, true, false);
    HideLoader();
    // A countdown left from an earlier claim must not run beside the new one, as both would take a
    // new quest at their end.
    if (countdownRoutine_ != -1) StopRoutine(countdownRoutine_);
    countdownRoutine_ = StartRoutine(DailyResetCountdown());
}
