/*
 * Counts progress towards the achievements listed in content and carries it in and out of the
 * save. Load builds one record per listed achievement, lays the saved values over them and then
 * credits unlocks bought earlier. After that, progress arrives by direct calls or through the
 * achievementProgress signal. The records and listAchievementData run in parallel by index, so
 * neither may be reordered or shortened alone.
 */
#include "game/museum/achievements/AchievementManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/data/SavedModel.h"
#include "game/interface/GameSignals.h"

#include <algorithm>
#include <set>

namespace {
constexpr const char* kHomeID = "achievement-unlock-home";
constexpr const char* kRoomsID = "achievement-unlock-rooms";

bool Holds(const std::vector<std::string>& list, const char* id) { return std::find(list.begin(), list.end(), id) != list.end(); }
} // namespace

void AchievementManager::Register()
{
    auto type = engine::TypeRegistry::Component<AchievementManager>("AchievementManager");
    SingletonSceneSpecific<AchievementManager>::Describe(type);
    type.Field("listAchievementData", &AchievementManager::listAchievementData);
}

// The base class is set up first. The signal is then tied to the single-id overload, so senders
// need not know this manager.
void AchievementManager::OnSingletonInit()
{
    SingletonSceneSpecific<AchievementManager>::OnSingletonInit();
    achievementsJoin_.Join(this);
    saveJoin_.Join(SaveParticipantKey::Achievements, this);
    GameSignals::achievementProgress.Connect(this, [this](const std::string& id, int amount) { AddAchievementProgress(id, amount); });
}

// An unknown id changes nothing, as does a call made before Load has built the records.
void AchievementManager::AddAchievementProgress(const std::string& achievementID, int amount)
{
    for (std::size_t i = 0; i < saveAchievementData_.size(); ++i) {
        SaveAchievementData& record = saveAchievementData_[i];
        if (record.id != achievementID) continue;
        // The goal is tested before adding and the sum is not capped: with a goal of 10, progress
        // of 9 plus 5 becomes 14 and then stays there.
        if (record.progress < listAchievementData[i]->achievementMax) record.progress += amount;
        return;
    }
}

void AchievementManager::AddAchievementProgress(const std::vector<std::string>& achievementIDs, int amount)
{
    for (const std::string& id : achievementIDs) AddAchievementProgress(id, amount);
}

// The pointer leads into the record vector, so it must not be kept across a change to that
// vector's size. Null means there is no such id.
SaveAchievementData* AchievementManager::GetSaveData(const std::string& achievementID)
{
    auto found = std::find_if(saveAchievementData_.begin(), saveAchievementData_.end(),
                              [&](const SaveAchievementData& r) { return r.id == achievementID; });
    return found == saveAchievementData_.end() ? nullptr : &*found;
}

std::shared_ptr<AchievementData> AchievementManager::GetAchievementDataFromSource(const std::string& achievementID) const
{
    for (const auto& data : listAchievementData)
        if (data && data->achievementID == achievementID) return data;
    return nullptr;
}

void AchievementManager::Load(const std::vector<SaveAchievementData>& saved, const std::vector<std::string>& boughtUnlockables)
{
    // A second load is ignored, as it would append a second set of records.
    if (loaded_) return;
    // Empty entries go before the records are built; this keeps the indices parallel and lets the
    // loops below use data without a null check.
    if (const auto empty = std::erase(listAchievementData, nullptr))
        engine::Log::Warning("AchievementManager: {} entries of listAchievementData name no achievement; they are skipped", empty);
    std::set<std::string> ids;
    for (const auto& data : listAchievementData)
        if (!ids.insert(data->achievementID).second)
            engine::Log::Warning("AchievementManager: the achievement id '{}' is defined twice; only the first counts",
                                 data->achievementID);
    for (const auto& data : listAchievementData) saveAchievementData_.push_back({data->achievementID, 0, false});
    // Saved records whose id is no longer listed are dropped, and listed achievements missing from
    // the save stay at 0 and unclaimed.
    for (const SaveAchievementData& record : saved) {
        if (SaveAchievementData* own = GetSaveData(record.id)) {
            own->progress = record.progress;
            own->claimed = record.claimed;
        }
    }
    HandleAchievements(boughtUnlockables);
    loaded_ = true;
}

// Derives progress from purchases already in the save. It only raises values: rooms at 0 or 1
// becomes 2 once both bedroom and bathroom are bought.
void AchievementManager::HandleAchievements(const std::vector<std::string>& boughtUnlockables)
{
    SaveAchievementData* home = GetSaveData(kHomeID);
    if (home && home->progress == 0 && Holds(boughtUnlockables, kUnlockHome)) home->progress = 1;
    SaveAchievementData* rooms = GetSaveData(kRoomsID);
    if (rooms && rooms->progress <= 1 && Holds(boughtUnlockables, kUnlockBedroom) && Holds(boughtUnlockables, kUnlockBathroom))
        rooms->progress = 2;
}

void AchievementManager::Save(SavedModel& model) const
{
    // Before Load the records are empty, and writing them would wipe the saved list.
    if (loaded_) model.achievementDataList = saveAchievementData_;
}

std::vector<std::string> AchievementManager::AchievementIDs() const
{
    std::vector<std::string> ids;
    // The null check is needed because this may run before Load has removed the empty entries.
    for (const auto& data : listAchievementData)
        if (data) ids.push_back(data->achievementID);
    return ids;
}

// The bought unlockables go along because HandleAchievements works out progress from them.
void AchievementManager::LoadFrom(const SavedModel& model) { Load(model.achievementDataList, model.buyableUnlockedList); }

void AchievementManager::CollectInto(SavedModel& model) { Save(model); }
