/*
 * Turns rating gains into a museum level and keeps the bonuses of placed decorations. Gains from
 * visitors, passive time and the ratingGained signal meet in Gain, which caps them, adds them to
 * totalRating and lets RecalculateLevel derive the level and the progress inside it. Decoration
 * calls only change two lists, from which the increase and the multiplier are summed afresh. Only
 * the total is saved, so the first load rebuilds the level from it and the table.
 */
#include "game/museum/popularity/MuseumPopularityManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneManager.h"
#include "game/data/SavedModel.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/popularity/DecorationCopies.h"

#include <algorithm>
#include <cmath>

void MuseumPopularityManager::OnSingletonInit()
{
    SingletonSceneSpecific<MuseumPopularityManager>::OnSingletonInit();
    // With an empty table the level and the required rating keep their defaults.
    if (!levels.empty()) {
        currPopularityLevel = static_cast<float>(levels.front().level);
        currRatingRequired = levels.front().requiredRatingThisLevel;
    }
    currRatingIncrease = static_cast<float>(defaultRatingIncrease);
    saveJoin_.Join(SaveParticipantKey::Popularity, this);
    gainedConnection_ = GameSignals::ratingGained.Connect(this, [this](float amount) { AddRating(amount); });
    placedConnection_ =
        GameSignals::ratingDecorationPlaced.Connect(this, [this](const std::string& itemID, std::int64_t instanceID, float increase) {
            AddRatingIncrease(itemID, instanceID, increase);
        });
    removedConnection_ = GameSignals::ratingDecorationRemoved.Connect(
        this, [this](const std::string& itemID, std::int64_t instanceID) { RemoveRatingIncrease(itemID, instanceID); });
}

bool MuseumPopularityManager::InMuseum() const
{
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == museumScene;
}

void MuseumPopularityManager::CustomerAddRating()
{
    if (!InMuseum()) return;
    // Decorations raise the two factors separately: an increase of 3 and a multiplier of 1.5 give
    // 4.5 points.
    Gain(currRatingIncrease * ratingMultiplier);
}

void MuseumPopularityManager::AddRatingPassive(float modifier)
{
    if (InMuseum()) return;
    Gain(currRatingIncrease * ratingMultiplier * modifier);
}

void MuseumPopularityManager::AddRating(float amount) { Gain(amount); }

float MuseumPopularityManager::CapRatingAtMaxLevel(float gain) const
{
    // The cap applies only once the last row's level is reached; below it the gain passes through
    // unchanged.
    if (levels.empty() || currPopularityLevel < static_cast<float>(levels.back().level)) return gain;
    // With 100 required and 98.5 collected, at most 0.5 is let through. At 99 the result is 0,
    // which Gain then refuses.
    return std::min(gain, static_cast<float>(currRatingRequired) - currRatingThisLevel - 1.0f);
}

void MuseumPopularityManager::Gain(float gain)
{
    gain = CapRatingAtMaxLevel(gain);
    // Below the top level too: a gain never carries the total past the table.
    gain = std::min(gain, ComputeMaxTotalRating() - totalRating);
    // Written as a negated comparison so that zero, negative and NaN gains all end here, without
    // an event or a feed line.
    if (!(gain > 0.0f)) return;
    totalRating += gain;
    currRatingThisLevel += gain;
    // The level is worked out only when the current one is full. RecalculateLevel starts from the
    // total, so the surplus carries over: 9 of 10 plus a gain of 3 becomes 2 points in the next
    // level.
    if (currRatingThisLevel >= static_cast<float>(currRatingRequired)) RecalculateLevel();
    // Raised after the level is settled, because listeners such as MuseumPopularityUI read the
    // level and the required rating back from the manager.
    OnRatingChanged.Invoke(currRatingThisLevel);
    if (PlayerNotices* notices = PlayerNotices::Registered())
        notices->AddFeedLine("popularity-rating-added", {}, {}, true, NotifyIconType::General, passiveRatingPopupIcon);
}

// Spends the total row by row until a row can't be paid in full. With rows of 10, 20 and 30 and a
// total of 15, the first row takes 10, the level becomes 2, and the remaining 5 is the progress
// towards 20.
void MuseumPopularityManager::RecalculateLevel()
{
    float rest = totalRating;
    int i = 1;
    // The size check must come first, as it guards the table access. The walk also ends at a row
    // whose level is ahead of the count, which is how ComputeMaxTotalRating treats such a row.
    while (static_cast<std::size_t>(i - 1) < levels.size() && i >= levels[i - 1].level) {
        const float need = static_cast<float>(levels[i - 1].requiredRatingThisLevel);
        if (rest < need) {
            currRatingRequired = levels[i - 1].requiredRatingThisLevel;
            currRatingThisLevel = rest;
            return;
        }
        ++i;
        // The maximum keeps a level already reached from falling when the walk starts again at 1.
        currPopularityLevel = std::max(currPopularityLevel, static_cast<float>(i));
        rest -= need;
    }
}

// Sums the rows that can be reached by counting levels up from 1, less one point. Rows of 10, 20
// and 30 give 59, so the last level holds at most 29 of 30 and RecalculateLevel finds a row it
// can't pay.
float MuseumPopularityManager::ComputeMaxTotalRating() const
{
    float sum = 0.0f;
    int i = 1;
    for (const LevelProperty& entry : levels) {
        // After levels 1 and 2 the count stands at 3, so a row for level 4 is left out of the sum.
        if (entry.level > i) continue;
        sum += static_cast<float>(entry.requiredRatingThisLevel);
        ++i;
    }
    return sum - 1.0f;
}

void MuseumPopularityManager::RecalculateRatingIncrease()
{
    currRatingIncrease =
        static_cast<float>(defaultRatingIncrease) + DecorationCopies::Sum(activePopularityItems, &ActivePopularityItem::ratingIncrease);
}

void MuseumPopularityManager::RecalculateRatingMultiplier()
{
    // Multipliers add up rather than compound: 0.1 and 0.05 give 1.15.
    ratingMultiplier = 1.0f + DecorationCopies::Sum(activeRatingMultiplierItems, &ActivePriceMultiplierItem::incomeMultiplier);
}

void MuseumPopularityManager::AddRatingIncrease(const std::string& itemID, std::int64_t instanceID, float ratingIncrease)
{
    if (!InMuseum()) return;
    // A further copy of a known decoration joins its entry but leaves the sum as it was, so only a
    // new ID calls for a recalculation.
    if (DecorationCopies::Add(activePopularityItems, itemID, instanceID, &ActivePopularityItem::ratingIncrease, ratingIncrease))
        RecalculateRatingIncrease();
}

void MuseumPopularityManager::RemoveRatingIncrease(const std::string& itemID, std::int64_t instanceID)
{
    if (!InMuseum()) return;
    if (DecorationCopies::Remove(activePopularityItems, itemID, instanceID)) RecalculateRatingIncrease();
}

void MuseumPopularityManager::AddRatingMultiplierItem(const std::string& itemID, std::int64_t instanceID, float multiplier, bool silent)
{
    // The scene test comes first, so outside the museum no copy is registered and no banner shown.
    if (InMuseum() && DecorationCopies::AddMultiplier(activeRatingMultiplierItems, itemID, instanceID, multiplier, silent,
                                                      "popularity-rating-multiplier-increased"))
        RecalculateRatingMultiplier();
}

void MuseumPopularityManager::RemoveRatingMultiplierItem(const std::string& itemID, std::int64_t instanceID)
{
    if (InMuseum() &&
        DecorationCopies::RemoveMultiplier(activeRatingMultiplierItems, itemID, instanceID, "popularity-rating-multiplier-removed"))
        RecalculateRatingMultiplier();
}

void MuseumPopularityManager::LoadPopularity(float savedTotalRating)
{
    // Runs on every load in the museum, before the once-per-run check below. Each list is cleared
    // together with its derived value, or the old bonuses would go on counting.
    if (InMuseum()) {
        activePopularityItems.clear();
        RecalculateRatingIncrease();
        activeRatingMultiplierItems.clear();
        RecalculateRatingMultiplier();
    }
    // Later loads in the same run keep the total collected so far instead of putting the saved one
    // back.
    if (hasLoadedRating) return;
    hasLoadedRating = true;
    maxTotalRating = ComputeMaxTotalRating();
    // The cap must precede RecalculateLevel, which relies on a total that stays below the end of
    // the table.
    totalRating = std::min(maxTotalRating, savedTotalRating);
    RecalculateLevel();
    OnRatingChanged.Invoke(currRatingThisLevel);
}

bool MuseumPopularityManager::IsRequiredLevelMet(int level) const { return currPopularityLevel >= static_cast<float>(level); }

bool MuseumPopularityManager::IsCurrLevelWithinRange(std::pair<int, int> range) const
{
    return static_cast<float>(range.first) <= currPopularityLevel && currPopularityLevel <= static_cast<float>(range.second);
}

int MuseumPopularityManager::GetCurrRatingForCurrLvl() const { return static_cast<int>(std::floor(currRatingThisLevel)); }

void MuseumPopularityManager::LoadFrom(const SavedModel& model) { LoadPopularity(model.museumTotalRating); }

void MuseumPopularityManager::CollectInto(SavedModel& model) { model.museumTotalRating = totalRating; }

void MuseumPopularityManager::Register()
{
    auto type = engine::TypeRegistry::Component<MuseumPopularityManager>("MuseumPopularityManager");
    SingletonSceneSpecific<MuseumPopularityManager>::Describe(type);
    type.Field("museumScene", &MuseumPopularityManager::museumScene)
        .Field("defaultRatingIncrease", &MuseumPopularityManager::defaultRatingIncrease)
        .Field("levels", &MuseumPopularityManager::levels)
        .Field("passiveRatingPopupIcon", &MuseumPopularityManager::passiveRatingPopupIcon)
        .Field("OnRatingChanged", &MuseumPopularityManager::OnRatingChanged)
        .Field("currPopularityLevel", &MuseumPopularityManager::currPopularityLevel)
        .Field("currRatingThisLevel", &MuseumPopularityManager::currRatingThisLevel)
        .Field("currRatingRequired", &MuseumPopularityManager::currRatingRequired)
        .Field("totalRating", &MuseumPopularityManager::totalRating)
        .Field("currRatingIncrease", &MuseumPopularityManager::currRatingIncrease)
        .Field("ratingMultiplier", &MuseumPopularityManager::ratingMultiplier)
        .Method("AddRating", &MuseumPopularityManager::AddRating)
        .Method("CustomerAddRating", &MuseumPopularityManager::CustomerAddRating)
        .Method("AddRatingPassive", &MuseumPopularityManager::AddRatingPassive);
}
