#pragma once
#include "engine/core/Routine.h"
#include "game/core/CooldownData.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/CooldownSaveData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <string>
#include <vector>

// Named cooldowns ticked in scaled game time (standing still under the loading screen), saved with the record.
// It is the participant of the cooldowns.
class CooldownManager : public SingletonSceneSpecific<CooldownManager>, public SaveParticipant {
public:
    // Tick interval in seconds, and the amount added per tick.
    float cooldownUpdateDelay = 0.5f;
    // All named cooldowns.
    std::vector<CooldownData> cooldowns;
    // The saved timers have been applied once.
    bool cooldownsLoaded = false;

    // Restarts the cooldown of the ID (not done, timer 0); an unknown ID does nothing.
    void StartCooldown(const std::string& id);
    // True when the cooldown of the ID has run out; false for an unknown ID.
    bool IsCooldownDone(const std::string& id) const;
    // One entry (ID, timer) per cooldown, in order, done ones included.
    std::vector<CooldownSaveData> SaveCooldowns() const;
    // Applies the saved timers and starts ticking, once per manager lifetime; unknown IDs are skipped.
    void LoadCooldowns(const std::vector<CooldownSaveData>& saved);
    // Takes the saved cooldowns.
    void LoadFrom(const SavedModel& model) override;
    // Puts the cooldowns back into the saved model.
    void CollectInto(SavedModel& model) override;
    // Adds the type to the content registry.
    static void Register();

protected:
    void OnSingletonInit() override;

private:
    CooldownData* Find(const std::string& id);
    const CooldownData* Find(const std::string& id) const;
    // The saved timer within 0 to duration; one outside is corrected to the nearest end (NaN to 0) with a warning.
    static float SavedTimer(const CooldownSaveData& entry, float duration);
    void Tick();
    engine::Routine TickRoutine();

    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
