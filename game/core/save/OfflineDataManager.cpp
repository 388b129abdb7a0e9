/*
 * Holds the player state in memory and moves it to and from one JSON text in the preferences
 * store. OnStart resets the model to defaults and then reads the record over them; that read also
 * sets mayWriteRecord_, without which SaveModel stops before writing. The save calls end in
 * SaveModel, which collects from the scene's participants, copies the model into a record and
 * stores its text. Changes marked dirty wait for the end of the frame, where a failed save is also
 * retried.
 */
#include "game/core/save/OfflineDataManager.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameInputManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "game/core/save/SaveListMerge.h"
#include "game/core/save/SaveOrder.h"
#include "game/interface/LoadingOverlays.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

constexpr double kConnectivityTimeoutSeconds = 3.0;

// The faults of a report in one line: the kept ones, then how many more there are.
std::string FaultSummary(const RecordReadReport& report)
{
    std::string summary;
    for (const std::string& fault : report.faults) summary += (summary.empty() ? "" : "; ") + fault;
    if (report.faultCount > report.faults.size()) summary += "; and " + std::to_string(report.faultCount - report.faults.size()) + " more";
    return summary;
}

// Today's local date as "dd-MM-yyyy".
std::string LocalDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%d-%m-%Y", &local);
    return text;
}

} // namespace

void OfflineDataManager::OnStart()
{
    // Connected before the early returns below; in a run that does not read the record, SaveModel
    // clears the dirty mark but writes nothing.
    engine::Loop::frameEnding().Connect(this, [this] { WriteIfDirty(); });
    // The defaults must be in place before the read, because CopyIn leaves some fields untouched
    // when their value is missing or faulty.
    ResetAllData(true, false);
    if (!TemplateFault().empty()) {
        // A bare store would read nothing and could write a new game over the saved one.
        engine::Log::Error("OfflineDataManager: SAVING IS OFF in this run: the store's template cannot be used ({}), so the "
                           "saved record is neither read nor written",
                           TemplateFault());
        hasFinishedLoadSaveFile = true;
        return;
    }
    if (localSaveOnly) {
        LoadDataOffline();
        return;
    }
    engine::Log::Warning("OfflineDataManager: localSaveOnly is off, so the saved record is neither read nor written in this run");
    hasFinishedLoadSaveFile = true;
}

void OfflineDataManager::OnDestroyed()
{
    WriteIfDirty();
    Singleton::OnDestroyed();
}

void OfflineDataManager::SetBGMVol(float value)
{
    // Stored before the event is raised, so a listener that asks BGMVol() gets the new value. The
    // event is raised even for an unchanged value, which ResetAllData relies on.
    bgmVol = value;
    onBGMValueChanged.Invoke(value);
}

void OfflineDataManager::SetSFXVol(float value)
{
    sfxVol = value;
    OnSFXValueChanged.Invoke(value);
}

void OfflineDataManager::SetLanguageUsed(GameLanguage value)
{
    languageUsed = static_cast<int>(value);
    onLanguagedChanged.Invoke(value);
}

void OfflineDataManager::SaveAllData(bool collect, bool, bool showIcon)
{
    // Passing false still collects something: SaveModel takes the steps marked everySave, and
    // every step when a change was marked dirty.
    if (collect) SaveModel([](SaveParticipantKey) { return true; }, showIcon);
    else SaveModel([](SaveParticipantKey) { return false; }, showIcon);
}

void OfflineDataManager::MarkDirty() { dirty_ = true; }

void OfflineDataManager::WriteIfDirty()
{
    // SaveModel clears dirty_ before it knows whether the store accepted the record, so
    // saveFailing_ is what remembers a failed save. A failure at unscaled time 100 sets the retry
    // to 105; a new dirty mark saves without waiting for it.
    if (dirty_ || (saveFailing_ && engine::Time::unscaledTime() >= retrySaveAt_)) SaveAllData(true, false, false);
}

void OfflineDataManager::SaveQuests(bool, bool showIcon)
{
    SaveModel(
        [](SaveParticipantKey key) {
            return key == SaveParticipantKey::Quests || key == SaveParticipantKey::MiniQuests || key == SaveParticipantKey::DailyQuest;
        },
        showIcon);
}

void OfflineDataManager::SaveUnlocks(bool, bool showIcon)
{
    SaveModel([](SaveParticipantKey key) { return key == SaveParticipantKey::MuseumRooms || key == SaveParticipantKey::DisplayCases; },
              showIcon);
}

void OfflineDataManager::SaveInventory(bool, bool showIcon)
{
    SaveModel(
        [](SaveParticipantKey key) {
            return key == SaveParticipantKey::Inventory || key == SaveParticipantKey::GroundItems || key == SaveParticipantKey::Chests;
        },
        showIcon);
}

void OfflineDataManager::ManualSave()
{
    GameInputManager::Instance()->Hold(InputLock::EscapeDisabled, this);
    // The loader may run this later, so it checks that the input manager still exists and captures
    // the owner as a bare pointer, used as the lock's key and not dereferenced here.
    auto release = [owner = static_cast<const void*>(this)] {
        if (GameInputManager::HasInstance()) GameInputManager::Instance()->Release(InputLock::EscapeDisabled, owner);
    };
    if (LoadingOverlays* overlays = LoadingOverlays::Registered()) overlays->StartLoader(kManualSaveLoaderSeconds, true, release);
    else release();
    SaveAllData(true, false, true);
}

// The saves meet here. dirty_ is cleared before collecting, so a MarkDirty made by a participant
// meanwhile survives and leads to another save at a frame end.
void OfflineDataManager::SaveModel(bool (*collects)(SaveParticipantKey), bool showIcon)
{
    // A change marked dirty goes out with every part, so no write holds half of it.
    const bool everyPart = std::exchange(dirty_, false);
    // Before the scene has loaded, the model is written as it is.
    if (SaveParticipants::SceneLoaded()) {
        for (const SaveOrder::CollectStep& step : SaveOrder::kCollect) {
            // SaveInventory on an unmarked model takes Inventory, GroundItems, Chests and the
            // everySave steps; with a mark pending it takes every step.
            if (!everyPart && !step.everySave && !collects(step.key)) continue;
            if (SaveParticipant* participant = SaveParticipants::Find(step.key)) participant->CollectInto(*this);
        }
    }
    LoadingOverlays* overlays = showIcon && SaveParticipants::SceneLoaded() ? LoadingOverlays::Registered() : nullptr;
    if (!mayWriteRecord_) {
        // Nothing was written, so the player is not told it was saved.
        engine::Log::Debug("OfflineDataManager: the saved record was not read in this run, so it is not written");
        return;
    }
    PlayerData_Storage record;
    CopyOut(record);
    engine::Preferences::SetString(kRecordKey, PlayerRecordCodec::Write(record));
    if (!engine::Preferences::Save()) {
        SaveFailed();
        return;
    }
    if (saveFailing_) engine::Log::Warning("OfflineDataManager: the game is saved again");
    saveFailing_ = false;
    if (overlays) overlays->ShowAutoSaveIcon(kAutoSaveIconSeconds);
}

void OfflineDataManager::SaveFailed()
{
    retrySaveAt_ = engine::Time::unscaledTime() + kSaveRetrySeconds;
    engine::Log::Warning("OfflineDataManager: the save failed; it is tried again in {} s", kSaveRetrySeconds);
    // The exchange sets the flag and gives its old value: the first failure goes on to the banner,
    // later ones stop here with just the retry time moved.
    if (std::exchange(saveFailing_, true)) return;
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(kSaveFailedTextID, "", true, {}, kSaveFailedBannerSeconds);
}

void OfflineDataManager::ResetAllData(bool, bool saveAfter)
{
    std::string keptTimeStamp = std::move(timeStamp);
    // Assigns the SavedModel base alone; the event lists, localSaveOnly, mayWriteRecord_ and the
    // retry state keep their values.
    static_cast<SavedModel&>(*this) = SavedModel{};
    timeStamp = std::move(keptTimeStamp);
    dirty_ = false;
    // The value is already stored; the call raises the event so that listeners hear the default
    // volume.
    SetBGMVol(bgmVol);
    SetSFXVol(sfxVol);
    currTimeDailyQuest = kEarliestDate;
    dailyQuestStreak = -1;
    isMuseumOpen = false;
    if (saveAfter) SaveAllData(false, true, false);
}

void OfflineDataManager::LoadDataOffline()
{
    // Set even when there is no record yet or it cannot be read. From here on a save may replace
    // the stored text, which is why unreadable text is first kept under another key.
    mayWriteRecord_ = true;
    const std::string text = engine::Preferences::GetString(kRecordKey);
    if (!text.empty()) {
        PlayerData_Storage record;
        std::string error;
        PlayerRecordCodec::Details details;
        if (PlayerRecordCodec::Read(text, record, error, details)) {
            std::set<std::string>& present = details.presentKeys;
            RecordReadReport& report = details.report;
            TakeNearestIntegers(record, present, report);
            // An out-of-range integer with a substitute is in both counts. If it is the sole
            // fault, 1 > 1 is false and no copy is kept; one more fault of another kind gives 2 >
            // 1.
            if (report.faultCount > report.nearestIntegers.size())
                KeepUnreadableRecord(text, "the saved record has values that cannot be read (" + FaultSummary(report) + ")",
                                     "those values keep their defaults");
            CopyIn(record, present, report.faultyKeys);
        } else {
            KeepUnreadableRecord(text, "the saved record cannot be read (" + error + ")", "the game starts from defaults");
        }
    }
    hasFinishedLoadSaveFile = true;
}

// Moves the record into a model that already holds the defaults. The field list gives each field a
// copy mode: Always copies unless the key is faulty, so a missing key brings in the record's own
// empty value; Late copies when the key was taken, so a missing key keeps the default; Apart
// generates no copy.
void OfflineDataManager::CopyIn(PlayerData_Storage& record, const std::set<std::string>& present, const std::set<std::string>& faulty)
{
    const auto has = [&](const char* key) { return present.contains(key); };
    const auto readable = [&](const char* key) { return !faulty.contains(key); };
#define QUORVIX_COPY_IN_Always(key, model)                                                                                                 \
    if (readable(#key)) model = std::move(record.key);
#define QUORVIX_COPY_IN_Late(key, model)                                                                                                   \
    if (has(#key)) model = std::move(record.key);
#define QUORVIX_COPY_IN_Apart(key, model)
#define QUORVIX_COPY_IN(type, key, model, value, copy) QUORVIX_COPY_IN_##copy(key, model)
    QUORVIX_PLAYER_RECORD_FIELDS(QUORVIX_COPY_IN)
#undef QUORVIX_COPY_IN
#undef QUORVIX_COPY_IN_Apart
#undef QUORVIX_COPY_IN_Late
#undef QUORVIX_COPY_IN_Always
    if (has("bgmVol")) SetBGMVol(record.bgmVol);
    if (has("sfxVol")) SetSFXVol(record.sfxVol);
    if (readable("timeStamp")) timeStamp = std::move(record.timeStamp);
    languageUsed = record.languageUsed;
    if (LanguageUsed() != GameLanguage::English && LanguageUsed() != GameLanguage::Indonesia) {
        engine::Log::Warning("OfflineDataManager: saved language {} is unknown; using English", record.languageUsed);
        languageUsed = static_cast<int>(GameLanguage::English);
    }
    // Both limits are allowed: 0 and 1000 pass, 1500 becomes 1000 and -3 becomes 0.
    if (bagItemSlotAmount > kMaxBagItemSlotAmount || bagItemSlotAmount < kMinBagItemSlotAmount) {
        const int corrected = std::clamp(bagItemSlotAmount, kMinBagItemSlotAmount, kMaxBagItemSlotAmount);
        engine::Log::Warning("OfflineDataManager: saved bagItemSlotAmount {} is out of range; using {}", bagItemSlotAmount, corrected);
        bagItemSlotAmount = corrected;
    }
}

// Uses the same field list as CopyIn but ignores the copy mode. The time stamp is set after the
// list, so the record carries today's date while the model keeps its own.
void OfflineDataManager::CopyOut(PlayerData_Storage& record) const
{
#define QUORVIX_COPY_OUT(type, key, model, value, copy) record.key = model;
    QUORVIX_PLAYER_RECORD_FIELDS(QUORVIX_COPY_OUT)
#undef QUORVIX_COPY_OUT
    record.timeStamp = LocalDate();
}

void OfflineDataManager::KeepUnreadableRecord(const std::string& text, const std::string& problem, const char* outcome)
{
    using engine::Preferences;
    // A kept copy is never overwritten: a different unreadable text goes to the next free numbered key.
    std::string key = kUnreadableRecordKey;
    // The second different text goes to QuorvixMobile.unreadable.2, the third to .3. The loop also
    // stops at a key that already holds this text, so repeated starts with the same bad record add
    // no copies.
    for (int n = 2; Preferences::HasKey(key) && Preferences::GetString(key) != text; ++n)
        key = std::string(kUnreadableRecordKey) + "." + std::to_string(n);
    Preferences::SetString(key, text);
    Preferences::Save();
    engine::Log::Error("OfflineDataManager: {}; it is kept under '{}' and {}", problem, key, outcome);
}

// Puts the nearest int in place of each out-of-range one listed. A saved 3000000000 becomes
// 2147483647; for the bag size CopyIn then lowers that to 1000.
void OfflineDataManager::TakeNearestIntegers(PlayerData_Storage& record, std::set<std::string>& present, RecordReadReport& report)
{
    for (const auto& entry : report.nearestIntegers) {
        // Named copies: clang 14 cannot capture structured bindings in the lambda below.
        const auto& key = entry.first;
        const auto& nearest = entry.second;
        const auto set = [&](const auto& field) {
            using Member = std::remove_cvref_t<decltype(record.*field.member)>;
            // The test is made at compile time because the field types differ: assigning an int to
            // a list member would not compile.
            if constexpr (std::is_same_v<Member, int>)
                if (field.key == key) record.*field.member = nearest;
        };
        std::apply([&](const auto&... field) { (set(field), ...); }, PlayerData_Storage::Fields());
        engine::Log::Warning("OfflineDataManager: saved {} is out of range of a whole number; using {}", key, nearest);
        // The read refused the value, so its key is not in present and may be listed as faulty.
        // Both sets are corrected, since Late fields depend on the first and Always fields on the
        // second.
        present.insert(key);
        report.faultyKeys.erase(key);
    }
}

void OfflineDataManager::InitialLoadAfterLogin()
{
    ResetAllData(true, false);
    if (!engine::Preferences::GetString(kLoginKey).empty()) LoadDataOffline();
}

void OfflineDataManager::LogOut()
{
    // Changes the store alone; the model in memory stays as it is until ResetAllData, which
    // InitialLoadAfterLogin calls first.
    engine::Preferences::SetString(kRecordKey, "");
    engine::Preferences::Save();
}

void OfflineDataManager::SaveListItemGround(std::string sceneName, std::vector<ItemGroundedWithPropertiesSaveData> list)
{
    if (sceneName.empty()) return;
    SaveListMerge::ByKey(groundItemsList, {ItemGroundedWithSceneName{std::move(sceneName), std::move(list)}},
                         &ItemGroundedWithSceneName::sceneName);
}

std::vector<ItemGroundedWithPropertiesSaveData> OfflineDataManager::GetListItemGroundThisScene(const std::string& sceneName) const
{
    // The caller gets a copy; changes to it reach the model when handed back through
    // SaveListItemGround.
    for (const auto& entry : groundItemsList)
        if (entry.sceneName == sceneName) return entry.groundItemList;
    return {};
}

bool OfflineDataManager::IsRedeemCodeRewardIdExists(const std::string& id) const
{
    return std::find(redeemedCodesList.begin(), redeemedCodesList.end(), id) != redeemedCodesList.end();
}

bool OfflineDataManager::CheckForInternet(int messageMode, const std::string& message, const std::function<void()>& onConnected,
                                          const std::function<void()>& onNotConnected)
{
    LoadingOverlays* overlays = LoadingOverlays::Registered();
    if (overlays) overlays->StartLoader(-1.0f, false, {});
    const bool connected = CheckForInternetConnection();
    // The loader ends before either callback runs, so a callback can start a loader of its own.
    if (overlays) overlays->DoneLoader();
    if (connected) {
        if (onConnected) onConnected();
        return true;
    }
    if (onNotConnected) onNotConnected();
    // Comes after onNotConnected has run. Modes other than 1 and 2 show nothing.
    if (PlayerNotices* notices = PlayerNotices::Registered()) {
        if (messageMode == 2) notices->ShowNoticeWindow(message);
        if (messageMode == 1) notices->AddPopupText(message, kNoInternetPopupName);
    }
    return false;
}

bool OfflineDataManager::CheckForInternetConnection()
{
    const char* overridden = std::getenv(kConnectivityUrlVariable);
    // A variable that is set but empty counts as unset.
    const std::string url = overridden && *overridden ? overridden : connectivityCheckUrl;
    const engine::WebResponse response = engine::WebRequest::Get(url, kConnectivityTimeoutSeconds);
    if (!response.ok) engine::Log::Debug("OfflineDataManager: not connected: {}", response.error);
    return response.ok;
}

void OfflineDataManager::Register()
{
    // These numbers must agree with the enum's own, which SetLanguageUsed stores as an int and the
    // record saves.
    engine::TypeRegistry::Enum<GameLanguage>({{"English", 0}, {"Indonesia", 1}});
    auto type = engine::TypeRegistry::Component<OfflineDataManager>("OfflineDataManager");
    Describe(type);
    type.Field("localSaveOnly", &OfflineDataManager::localSaveOnly)
        .Field("connectivityCheckUrl", &OfflineDataManager::connectivityCheckUrl)
        .Field("OnSFXValueChanged", &OfflineDataManager::OnSFXValueChanged)
        .Field("onBGMValueChanged", &OfflineDataManager::onBGMValueChanged)
        .Field("onLanguagedChanged", &OfflineDataManager::onLanguagedChanged)
        .Field("isMuseumOpen", &OfflineDataManager::isMuseumOpen)
        .Method("SetBGMVol", &OfflineDataManager::SetBGMVol)
        .Method("SetSFXVol", &OfflineDataManager::SetSFXVol)
        .Method("SetLanguageUsed", &OfflineDataManager::SetLanguageUsed)
        .Method("SaveAllData", &OfflineDataManager::SaveAllData)
        .Method("SaveQuests", &OfflineDataManager::SaveQuests)
        .Method("SaveUnlocks", &OfflineDataManager::SaveUnlocks)
        .Method("SaveInventory", &OfflineDataManager::SaveInventory)
        .Method("ManualSave", &OfflineDataManager::ManualSave)
        .Method("ResetAllData", &OfflineDataManager::ResetAllData)
        .Method("LoadDataOffline", &OfflineDataManager::LoadDataOffline)
        .Method("InitialLoadAfterLogin", &OfflineDataManager::InitialLoadAfterLogin)
        .Method("LogOut", &OfflineDataManager::LogOut);
}
