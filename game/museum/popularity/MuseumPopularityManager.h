#pragma once
#include "engine/core/Connection.h"
#include "engine/ui/Sprite.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/core/relays/GameEvents.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/popularity/ActivePopularityItem.h"
#include "game/museum/popularity/ActivePriceMultiplierItem.h"
#include "game/museum/popularity/LevelProperty.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The museum's popularity: the total rating, the level it reaches in the level table, and the
// rating increases and multipliers of the decorations placed in the museum. It is the participant
// of the saved total rating.
class MuseumPopularityManager : public SingletonSceneSpecific<MuseumPopularityManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // Name of the museum scene.
    std::string museumScene;
    // The current level; only ever rises in a run.
    float currPopularityLevel = 1.0f;
    // Rating collected inside the current level.
    float currRatingThisLevel = 0.0f;
    // Rating that completes the current level.
    int currRatingRequired = 0;
    // All rating ever collected: the saved value, never above the table's maximum.
    float totalRating = 0.0f;
    // Points per visitor stop before decorations.
    int defaultRatingIncrease = 1;
    // defaultRatingIncrease plus the increases of the placed decorations.
    float currRatingIncrease = 1.0f;
    // Raised with currRatingThisLevel after every change.
    GameEventFloat OnRatingChanged;
    // The level table, in level order.
    std::vector<LevelProperty> levels;
    // Highest total the saved value restores to.
    float maxTotalRating = 0.0f;
    // Placed decorations with a rating increase.
    std::vector<ActivePopularityItem> activePopularityItems;
    // 1 plus the multipliers of the placed decorations.
    float ratingMultiplier = 1.0f;
    // Placed decorations with a rating multiplier.
    std::vector<ActivePriceMultiplierItem> activeRatingMultiplierItems;
    // Icon of the feed line that reports a gain.
    engine::Sprite passiveRatingPopupIcon;
    // Set by the first LoadPopularity of the run.
    bool hasLoadedRating = false;

    // A visitor finished a stop: gains the increase times the multiplier; museum scene only.
    void CustomerAddRating();
    // Time passed away from the museum: gains the increase times the multiplier times modifier; outside the museum only.
    void AddRatingPassive(float modifier);
    // Gains the amount unchanged, in any scene.
    void AddRating(float amount);
    // Registers a placed copy of a decoration with a rating increase; museum scene only.
    void AddRatingIncrease(const std::string& itemID, std::int64_t instanceID, float ratingIncrease);
    // Unregisters a copy; museum scene only; an unknown ID or copy is ignored.
    void RemoveRatingIncrease(const std::string& itemID, std::int64_t instanceID);
    // Registers a placed copy of a decoration with a multiplier (a fraction); museum scene only; a new
    // decoration shows a banner unless silent.
    void AddRatingMultiplierItem(const std::string& itemID, std::int64_t instanceID, float multiplier, bool silent);
    // Unregisters a copy; museum scene only; the decoration's last copy shows a banner.
    void RemoveRatingMultiplierItem(const std::string& itemID, std::int64_t instanceID);
    // In the museum clears the decorations; the first call of a run restores the saved total.
    void LoadPopularity(float savedTotalRating);
    // True when the current level is at least level.
    bool IsRequiredLevelMet(int level) const;
    // True when the current level lies in [range.first, range.second].
    bool IsCurrLevelWithinRange(std::pair<int, int> range) const;
    // The rating of the current level, rounded down.
    int GetCurrRatingForCurrLvl() const;
    // The rating that completes the current level.
    int GetCurrRatingNeeded() const { return currRatingRequired; }

    // Restores the saved total rating.
    void LoadFrom(const SavedModel& model) override;
    // Puts the total rating into the saved model.
    void CollectInto(SavedModel& model) override;

protected:
    // Runs when the manager is made: starts at the table's first level, joins the save participants
    // and follows the rating and decoration signals.
    void OnSingletonInit() override;

private:
    bool InMuseum() const;
    // The common tail of the gains: caps, adds, raises the level, reports.
    void Gain(float gain);
    // At the top level the gain stops one point short of full.
    float CapRatingAtMaxLevel(float gain) const;
    void RecalculateLevel();
    float ComputeMaxTotalRating() const;
    void RecalculateRatingIncrease();
    void RecalculateRatingMultiplier();

    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
    // Its hold on the rating gains sent up.
    engine::Connection gainedConnection_;
    // Its hold on the decorations placed and picked up.
    engine::Connection placedConnection_, removedConnection_;
};
