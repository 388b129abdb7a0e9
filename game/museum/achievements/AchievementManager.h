#pragma once
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/SaveAchievementData.h"
#include "game/interface/AchievementProgress.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/achievements/AchievementData.h"

#include <memory>
#include <string>
#include <vector>

// The achievement definitions and the player's progress on each: gameplay events add progress
// (GameSignals::achievementProgress), the achievement screen claims. Loaded once per run from the
// saved record and repaired there; written back whenever the store collects.
class AchievementManager : public SingletonSceneSpecific<AchievementManager>, public AchievementProgress, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();

    // The unlockable whose purchase counts for "achievement-unlock-home".
    static constexpr const char* kUnlockHome = "unlock-rumah";
    // The two unlockables whose purchases count for "achievement-unlock-rooms".
    static constexpr const char* kUnlockBedroom = "unlock-room-kamar-tidur";
    static constexpr const char* kUnlockBathroom = "unlock-room-kamar-mandi";

    // The definitions, in display order.
    std::vector<std::shared_ptr<AchievementData>> listAchievementData;

    // Adds the amount to the achievement's progress unless it is unknown or already at its goal
    // (the sum is not capped). Nothing is saved here.
    void AddAchievementProgress(const std::string& achievementID, int amount);
    // The same for each ID in order.
    void AddAchievementProgress(const std::vector<std::string>& achievementIDs, int amount);
    // The first progress record of the ID, or null (none before Load).
    SaveAchievementData* GetSaveData(const std::string& achievementID);
    // The first definition of the ID, or null.
    std::shared_ptr<AchievementData> GetAchievementDataFromSource(const std::string& achievementID) const;
    // Once per manager: one record per definition, the saved progress and claimed flags copied onto
    // those of the same ID (other saved IDs dropped), then the repairs of HandleAchievements.
    void Load(const std::vector<SaveAchievementData>& saved, const std::vector<std::string>& boughtUnlockables);
    // Repairs older saves from the bought unlockables: the home bought counts 1 for
    // "achievement-unlock-home", both rooms bought count 2 for "achievement-unlock-rooms".
    void HandleAchievements(const std::vector<std::string>& boughtUnlockables);
    // Rewrites the model's achievement list from the records, in order; before Load it leaves the list as it is.
    void Save(SavedModel& model) const;
    // The progress records, one per definition in the same order; empty before Load.
    const std::vector<SaveAchievementData>& saveAchievementData() const { return saveAchievementData_; }
    // The record of the definition at the index, or null.
    SaveAchievementData* RecordAt(std::size_t index)
    {
        return index < saveAchievementData_.size() ? &saveAchievementData_[index] : nullptr;
    }
    // True once Load has run.
    bool isLoaded() const { return loaded_; }

    // The IDs of the definitions, in order.
    std::vector<std::string> AchievementIDs() const override;
    // Runs in the game manager's load: Load from the model's achievement and bought-unlockable lists.
    void LoadFrom(const SavedModel& model) override;
    // Runs when the store collects: Save into the model.
    void CollectInto(SavedModel& model) override;

protected:
    // Joins the save participants and the achievement interface and listens for progress.
    void OnSingletonInit() override;

private:
    std::vector<SaveAchievementData> saveAchievementData_;
    bool loaded_ = false;
    // Its registration as the achievements in use.
    Registration<AchievementProgress>::Handle achievementsJoin_;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
