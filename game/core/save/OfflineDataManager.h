#pragma once
#include "engine/content/EventList.h"
#include "game/core/GameLanguage.h"
#include "game/core/Singleton.h"
#include "game/core/save/RecordReadReport.h"
#include "game/data/PlayerData_Storage.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipantKey.h"

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The save store: holds the working copy of the whole player state (its SavedModel base), read from
// and written to the preferences store as one JSON text under "QuorvixMobile". A change marked dirty
// is written once, collecting every manager, at the end of the frame.
class OfflineDataManager : public Singleton<OfflineDataManager>, public SavedModel {
public:
    // Adds the type to the content registry.
    static void Register();
    using PlayerData_Storage = ::PlayerData_Storage;
    using Quest_Data = ::Quest_Data;
    using SaveAchievementData = ::SaveAchievementData;
    using SaveDisplayCaseData = ::SaveDisplayCaseData;
    using SaveMonsterDiscoverData = ::SaveMonsterDiscoverData;
    using CooldownSaveData = ::CooldownSaveData;
    using LandSaveData = ::LandSaveData;
    using BattleMonsterCupSaveData = ::BattleMonsterCupSaveData;
    using PaintableSurfaceSaveData = ::PaintableSurfaceSaveData;
    using ItemGroundedWithSceneName = ::ItemGroundedWithSceneName;

    // Preferences key of the saved record.
    static constexpr const char* kRecordKey = "QuorvixMobile";
    // Preferences key where a record text that cannot be read is kept.
    static constexpr const char* kUnreadableRecordKey = "QuorvixMobile.unreadable";
    // Preferences key that must hold a text for the record to be read after a log-in.
    static constexpr const char* kLoginKey = "RiredeDoriva";
    // Environment variable that overrides connectivityCheckUrl.
    static constexpr const char* kConnectivityUrlVariable = "QUORVIX_CONNECTIVITY_URL";
    // The earliest date.
    static constexpr std::chrono::sys_seconds kEarliestDate{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};
    // Seconds of unscaled time the loader of a manual save shows.
    static constexpr float kManualSaveLoaderSeconds = 2.0f;
    // Seconds of unscaled time the autosave icon shows after a save with the icon.
    static constexpr float kAutoSaveIconSeconds = 2.0f;
    // Seconds of unscaled time after a failed save until it is tried again.
    static constexpr double kSaveRetrySeconds = 5.0;
    // Seconds the banner of a failed save shows.
    static constexpr float kSaveFailedBannerSeconds = 4.0f;
    // The banner text that tells the player the game could not be saved.
    static constexpr const char* kSaveFailedTextID = "popup-save-failed";
    // The popup text that tells a player without a connection (message mode 1).
    static constexpr const char* kNoInternetPopupName = "Left Popup Text";
    // Largest global bag size taken from a saved record.
    static constexpr int kMaxBagItemSlotAmount = 1000;
    // Smallest global bag size taken from a saved record.
    static constexpr int kMinBagItemSlotAmount = 0;

    // Read the saved record at start; when off, the run plays on defaults and never writes the record.
    bool localSaveOnly = false;
    // Page fetched by the connectivity check.
    std::string connectivityCheckUrl = "https://example.com/";

    // The current time as the daily quest logic obtained it.
    std::chrono::sys_seconds currTimeDailyQuest = kEarliestDate;
    // Daily-quest streak, kept in memory only.
    int dailyQuestStreak = 0;
    // Raised with the new sound-effect volume.
    engine::EventList<float> OnSFXValueChanged;
    // Raised with the new music volume.
    engine::EventList<float> onBGMValueChanged;
    // Raised with the new language.
    engine::EventList<GameLanguage> onLanguagedChanged;
    // Whether the museum is open to visitors.
    bool isMuseumOpen = false;
    // Set once the read at start has finished.
    bool hasFinishedLoadSaveFile = false;

    // Music volume.
    float BGMVol() const { return bgmVol; }
    // Stores the music volume and raises onBGMValueChanged.
    void SetBGMVol(float value);
    // Sound-effect volume.
    float SFXVol() const { return sfxVol; }
    // Stores the sound-effect volume and raises OnSFXValueChanged.
    void SetSFXVol(float value);
    // The language of the texts.
    GameLanguage LanguageUsed() const { return static_cast<GameLanguage>(languageUsed); }
    // Stores the language and raises onLanguagedChanged.
    void SetLanguageUsed(GameLanguage value);

    // The full save: collects from the managers when asked and the game manager has loaded, then writes the record.
    void SaveAllData(bool collect, bool unused, bool showIcon);
    // Saves after collecting the quests and the daily quest.
    void SaveQuests(bool unused, bool showIcon);
    // Saves after collecting the rooms and the display cases.
    void SaveUnlocks(bool unused, bool showIcon);
    // Saves after collecting the inventory, this scene's ground items and the chests.
    void SaveInventory(bool unused, bool showIcon);
    // Marks the model changed: the end of this frame, or an earlier save, writes the record collecting every manager.
    void MarkDirty();
    // The save button: escape stays blocked while the loader shows for 2 s; then the full save with the icon.
    void ManualSave();
    // Sets every model field to its default; with saveAfter the record is written then.
    void ResetAllData(bool unused, bool saveAfter);
    // Reads the saved record into the model and sets hasFinishedLoadSaveFile.
    void LoadDataOffline();
    // Resets, then reads the record only when the log-in key holds a text.
    void InitialLoadAfterLogin();
    // Writes the empty text as the saved record.
    void LogOut();
    // Stores the ground items of a scene, replacing and moving its earlier entry to the end.
    void SaveListItemGround(std::string sceneName, std::vector<ItemGroundedWithPropertiesSaveData> list);
    // The ground items stored for a scene, or an empty list.
    std::vector<ItemGroundedWithPropertiesSaveData> GetListItemGroundThisScene(const std::string& sceneName) const;
    // True when the code is among the redeemed ones.
    bool IsRedeemCodeRewardIdExists(const std::string& id) const;
    // Checks the connection under the loader, then runs onConnected or onNotConnected (either may be empty); without a
    // connection, message mode 2 shows the message in a notice window and 1 queues it as a popup text.
    bool CheckForInternet(int messageMode, const std::string& message, const std::function<void()>& onConnected,
                          const std::function<void()>& onNotConnected);
    // Fetches the connectivity page, blocking until it answers or times out; true for a success answer.
    bool CheckForInternetConnection();

protected:
    void OnStart() override;
    // Runs when the store is destroyed: a change still marked dirty is written first.
    void OnDestroyed() override;

private:
    void CopyIn(PlayerData_Storage& record, const std::set<std::string>& present, const std::set<std::string>& faulty);
    void CopyOut(PlayerData_Storage& record) const;
    void KeepUnreadableRecord(const std::string& text, const std::string& problem, const char* outcome);
    static void TakeNearestIntegers(PlayerData_Storage& record, std::set<std::string>& present, RecordReadReport& report);
    void SaveModel(bool (*collects)(SaveParticipantKey), bool showIcon);
    // Runs at the end of each frame: writes a change marked dirty, or a failed save once its retry is due.
    void WriteIfDirty();
    // Runs when the store refused a save: the first of a run of failures tells the player; a retry is set.
    void SaveFailed();

    bool mayWriteRecord_ = false;
    bool dirty_ = false;
    bool saveFailing_ = false;
    double retrySaveAt_ = 0.0;
};
