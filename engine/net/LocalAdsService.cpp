/*
 * Answers requests through a queue instead of at once. Initialize, Load and Show hand After a
 * closure with a delay; Poll advances the service's own clock and runs the closures that have come
 * due. The service counts as started, and a unit as loaded, only when the matching report is
 * delivered. Loads and shows asked for before the start is reported get a failure.
 */
#include "engine/net/LocalAdsService.h"

#include "engine/net/AdsListener.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
const std::string kNotInitialized = "not-initialized";
const std::string kNoFill = "no-fill";
const std::string kNotReady = "not-ready";
const std::string kInternal = "internal";
} // namespace

LocalAdsService::LocalAdsService(LocalAdsSettings settings) : settings_(settings) {}

void LocalAdsService::Initialize(const std::string& gameId, bool, AdsListener* listener)
{
    if (initializing_ || initialized_) return;
    initializing_ = true;
    gameId_ = gameId;
    if (settings_.failInitialization || gameId.empty()) {
        After(settings_.initSeconds, listener, [this](AdsListener& to) {
            // Cleared before the listener hears of the failure, so it may call Initialize again
            // from inside its report.
            initializing_ = false;
            to.OnInitializationFailed(kInternal, gameId_.empty() ? "no game identifier" : "the start was set to fail");
        });
        return;
    }
    After(settings_.initSeconds, listener, [this](AdsListener& to) {
        initializing_ = false;
        initialized_ = true;
        to.OnInitializationComplete();
    });
}

void LocalAdsService::Load(const std::string& unit, AdsListener* listener)
{
    loadRequests_.push_back(unit);
    if (!initialized_) {
        After(0.0, listener, [unit](AdsListener& to) { to.OnUnitFailedToLoad(unit, kNotInitialized, "the service has not started"); });
        return;
    }
    // Copied now, so changing the setting later does not alter a load already under way.
    bool fail = settings_.failLoads;
    After(settings_.loadSeconds, listener, [this, unit, fail](AdsListener& to) {
        if (fail) {
            to.OnUnitFailedToLoad(unit, kNoFill, "the load was set to fail");
            return;
        }
        loaded_.insert(unit);
        to.OnUnitLoaded(unit);
    });
}

void LocalAdsService::Show(const std::string& unit, AdsListener* listener)
{
    showRequests_.push_back(unit);
    if (!initialized_) {
        After(0.0, listener, [unit](AdsListener& to) { to.OnShowFailure(unit, kNotInitialized, "the service has not started"); });
        return;
    }
    // The erase is both test and use: one load pays for one show, even a show that is then set to
    // fail.
    if (!loaded_.erase(unit)) {
        After(0.0, listener, [unit](AdsListener& to) { to.OnShowFailure(unit, kNotReady, "the unit has nothing loaded"); });
        return;
    }
    if (settings_.failShows) {
        After(0.0, listener, [unit](AdsListener& to) { to.OnShowFailure(unit, kInternal, "the show was set to fail"); });
        return;
    }
    // With showSeconds at 0 both reports fall due together, and the lower order still delivers the
    // start first.
    After(0.0, listener, [unit](AdsListener& to) { to.OnShowStart(unit); });
    AdsShowCompletionState outcome = settings_.outcome;
    After(settings_.showSeconds, listener, [unit, outcome](AdsListener& to) { to.OnShowComplete(unit, outcome); });
}

void LocalAdsService::Poll(double realSeconds)
{
    if (realSeconds > 0) now_ += realSeconds;
    // Only reports queued before this call are delivered now: a listener that asks again at once waits a frame.
    std::uint64_t end = nextOrder_;
    // Searches from the beginning after each delivery, because a listener may queue or forget
    // reports and so invalidate iterators.
    for (;;) {
        auto next = reports_.end();
        for (auto it = reports_.begin(); it != reports_.end(); ++it) {
            if (it->due > now_ || it->order >= end) continue;
            // Earliest due time wins, then lowest order: due 0.5 with order 4 goes before due 1.0
            // with order 3.
            if (next == reports_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
        }
        if (next == reports_.end()) return;
        // Taken out of the queue before it runs, so the closure stays alive whatever the listener
        // does to reports_.
        Report report = std::move(*next);
        reports_.erase(next);
        report.deliver(*report.listener);
    }
}

void LocalAdsService::Forget(const AdsListener* listener)
{
    // Reports hold plain pointers, so a listener must be forgotten before it is destroyed.
    std::erase_if(reports_, [listener](const Report& r) { return r.listener == listener; });
}

void LocalAdsService::After(double seconds, AdsListener* listener, std::function<void(AdsListener&)> deliver)
{
    if (!listener) return;
    reports_.push_back(Report{now_ + std::max(0.0, seconds), nextOrder_++, listener, std::move(deliver)});
}

} // namespace engine
