#pragma once
#include "game/core/SingletonSceneSpecific.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/popularity/ActivePriceMultiplierItem.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

// The museum's earnings while the player is away: at random intervals it estimates the visitors who
// would have paid the ticket and credits that money. It holds the numbers of the estimate, which the
// display cases, the rooms and the visitor spawner keep up to date, and the ticket-price multiplier of
// the decorations placed in the museum.
class MuseumPassiveIncomeManager : public SingletonSceneSpecific<MuseumPassiveIncomeManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // Base ticket price, written by the display cases; 0 until they have been valued in this run.
    float museumTicketPrice = 0.0f;
    // Visitors allowed at once, written by the rooms.
    int currCustLimit = 0;
    // Mean seconds between visitor spawns, written by the visitor spawner.
    float custSpawnDelay = 0.0f;
    // Mean seconds of a visitor's tour, written by the rooms.
    float custAvgWalkTime = 0.0f;
    // 1 plus the multipliers of the placed decorations.
    float ticketPriceMultiplier = 1.0f;
    // Placed decorations with a ticket-price multiplier.
    std::vector<ActivePriceMultiplierItem> activePriceMultiplierItems;
    // Range of seconds between two payments (both ends included).
    glm::vec2 incomeAddedDelay{60.0f, 120.0f};
    // Range of the random income factor (both ends included).
    glm::vec2 incomeModifierMobile{0.4f, 0.6f};
    // A range of the same form that the estimate does not read.
    glm::vec2 incomeModifierPC{0.4f, 0.6f};
    // Share of a visitor's rating gain added per payment.
    float popularityRatingModifier = 0.25f;
    // Name of the museum scene.
    std::string museumScene;
    // Unlockable ID of the first mascot.
    std::string genderuwoMascotUnlockableID;
    // Added to the income factor while the first mascot is unlocked.
    float genderuwoMascotAdditionIncomeModifier = 0.0f;
    // Unlockable ID of the second mascot.
    std::string wukongMascotUnlockableID;
    // Added to the income factor while the second mascot is unlocked.
    float wukongMascotAdditionIncomeModifier = 0.0f;
    // Seconds to wait for the next payment.
    float nextIncomeDelay = 0.0f;
    // Seconds counted since the last payment.
    float incomeTimer = 0.0f;

    // Registers a placed copy of a decoration with a multiplier (a fraction); museum scene only; a new
    // decoration shows a banner unless silent.
    void AddTicketMultiplierItem(const std::string& itemID, std::int64_t instanceID, float multiplier, bool silent);
    // Unregisters a copy; museum scene only; the decoration's last copy shows a banner.
    void RemoveTicketMultiplierItem(const std::string& itemID, std::int64_t instanceID);
    // Runs after each scene load: in the museum clears the decorations before they register again.
    void Load();
    // Pays the income of the interval just completed (nextIncomeDelay) in Lp and reports it in the feed.
    void AddPassiveIncome();
    // ticketPriceMultiplier = 1 plus the multipliers of the decorations with a copy placed.
    void RecalculateTicketPriceMultiplier();

    // Runs in the game manager's load: Load.
    void LoadFrom(const SavedModel& model) override;

protected:
    // Runs when the manager is made: joins the save participants.
    void OnSingletonInit() override;
    // Runs once after creation: draws the first delay.
    void OnStart() override;
    // Runs every frame: counts the time away from the open museum and pays when the delay is reached.
    void OnUpdate() override;

private:
    bool InMuseum() const;
    // The random income factor plus the bonuses of the unlocked mascots.
    float IncomeFactor() const;
    // Visitors who would have paid in the seconds covered; 0 when the numbers give no rate.
    float Visitors(float covered) const;

    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
