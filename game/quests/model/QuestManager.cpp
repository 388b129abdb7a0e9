/*
 * Joins the quest definitions of the table with the progress records, both looked up by quest ID.
 * Loading comes first: it takes the saved records and adds a not-started one for each definition
 * still lacking one, because starts, progress and claims do nothing for an ID without a record. A
 * quest then moves from -1 to 0, counts up to its MaxProgress and is claimed, with events along
 * the way for other systems. Saving writes the records back line by line, followed by the saved
 * ones that had no definition.
 */
#include "game/quests/model/QuestManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/GameSignals.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/popups/PopupTextManager.h"
#include "game/ui/rewards/RewardGrant.h"

#include <algorithm>

namespace {

// The tutorial quests that the load puts back to not started when the chapter was left half done.
const char* const kTutorialRepairIDs[] = {"Story0-9", "Story0-10", "Story0-11", "Story0-12"};

} // namespace

void QuestManager::Register()
{
    auto type = engine::TypeRegistry::Component<QuestManager>("QuestManager");
    SingletonSceneSpecific<QuestManager>::Describe(type);
    type.Field("isInTutorial", &QuestManager::isInTutorial)
        .Field("questTable", &QuestManager::questTable)
        .Field("OnQuestStart", &QuestManager::OnQuestStart)
        .Field("OnAddProgress", &QuestManager::OnAddProgress)
        .Field("OnQuestFinish", &QuestManager::OnQuestFinish)
        .Field("OnQuestClaimed", &QuestManager::OnQuestClaimed)
        .Field("OnNewQuestLevelReached", &QuestManager::OnNewQuestLevelReached)
        .Method("StartQuest", &QuestManager::StartQuest)
        .Method("AddQuestProgress", &QuestManager::AddQuestProgress)
        .Method("ClaimCompletedQuest", &QuestManager::ClaimCompletedQuest)
        .Method("PlayQuestStartSFX", &QuestManager::PlayQuestStartSFX)
        .Method("LeveledUpCheckQuest", &QuestManager::LeveledUpCheckQuest);
}

void QuestManager::OnSingletonInit()
{
    SingletonSceneSpecific<QuestManager>::OnSingletonInit();
    claimsJoin_.Join(this);
    tutorialJoin_.Join(this);
    saveJoin_.Join(SaveParticipantKey::Quests, this);
    // Reports arrive through a signal, so their senders need no reference to this manager. They
    // pass the same checks as a direct call.
    progressConnection_ =
        GameSignals::questProgress.Connect(this, [this](const std::string& questID, int amount) { AddQuestProgress(questID, amount); });
}

const std::vector<QuestNPC>& QuestManager::QuestNPCs() const
{
    // The static empty list gives the returned reference something lasting to refer to without a
    // table, and loops over it simply run zero times.
    static const std::vector<QuestNPC> none;
    return questTable ? questTable->quests : none;
}

const QuestNPC* QuestManager::GetQuestNPC(const std::string& questID) const
{
    const auto& all = QuestNPCs();
    // With a duplicated ID, only the first entry in the table is ever found here. The pointer
    // refers into the table's own list.
    auto found = std::find_if(all.begin(), all.end(), [&questID](const QuestNPC& npc) { return npc.QuestID == questID; });
    return found == all.end() ? nullptr : &*found;
}

// The pointer refers into a line's vector, so it must not be kept across a call that adds records.
QuestData* QuestManager::GetQuestData(const std::string& questID)
{
    for (QuestDataHolder& line : QuestDatas)
        if (QuestData* data = line.FindQuestData(questID)) return data;
    return nullptr;
}

const QuestData* QuestManager::GetQuestData(const std::string& questID) const
{
    for (const QuestDataHolder& line : QuestDatas)
        if (const QuestData* data = line.FindQuestData(questID)) return data;
    return nullptr;
}

// These are copies; changing them does not change any progress.
std::vector<QuestData> QuestManager::GetAllQuestDatas() const
{
    std::vector<QuestData> all;
    for (const QuestDataHolder& line : QuestDatas) all.insert(all.end(), line.QuestDatas.begin(), line.QuestDatas.end());
    return all;
}

bool QuestManager::IsQuestStarted(const std::string& questID) const
{
    const QuestData* data = GetQuestData(questID);
    return data && data->IsStarted();
}

bool QuestManager::IsQuestComplete(const QuestData& data) const
{
    const QuestNPC* npc = GetQuestNPC(data.QuestID);
    // Progress may lie past the maximum: with a MaxProgress of 3, both 3 and 5 are complete and 2
    // is not. A record without a definition is never complete.
    return npc && data.CurrentProgress >= npc->MaxProgress;
}

bool QuestManager::IsQuestComplete(const std::string& questID) const
{
    const QuestData* data = GetQuestData(questID);
    return data && IsQuestComplete(*data);
}

bool QuestManager::IsCompletedQuestClaimed(const std::string& questID) const
{
    const QuestData* data = GetQuestData(questID);
    return data && data->isClaimed;
}

bool QuestManager::IsQuestLevelRequirementMet(const std::string& questID) const { return GetQuestNPC(questID) != nullptr; }

bool QuestManager::IsQuestPlayStartSFX(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc && npc->isPlayStartQuestSFX;
}

bool QuestManager::IsQuestPlayFinishSFX(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc && npc->isPlayFinishQuestSFX;
}

bool QuestManager::IsHideQuestProgress(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc && npc->hideProgress;
}

bool QuestManager::IsQuestAvailableTime(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc && npc->IsAvailableNow();
}

engine::Sprite QuestManager::GetQuestIcon(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc ? npc->IconQuest : engine::Sprite{};
}

const std::vector<RewardData>* QuestManager::GetQuestRewards(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc ? &npc->rewards : nullptr;
}

std::string QuestManager::GetQuestDescriptionsStringID(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc ? npc->questDescStringID : std::string();
}

std::string QuestManager::GetQuestNext(const std::string& questID) const
{
    const QuestNPC* npc = GetQuestNPC(questID);
    return npc ? npc->NextQuestID : std::string();
}

std::shared_ptr<NPCIconData> QuestManager::GetQuestNPCIcon(const QuestData& data) const
{
    const QuestNPC* npc = GetQuestNPC(data.QuestID);
    return npc ? npc->iconNPC : nullptr;
}

std::string QuestManager::GetQuestPopUpTextID(const QuestData& data) const
{
    const QuestNPC* npc = GetQuestNPC(data.QuestID);
    return npc ? npc->QuestPopUpTextID : std::string();
}

float QuestManager::GetMaxProgress(const QuestData& data) const
{
    const QuestNPC* npc = GetQuestNPC(data.QuestID);
    return npc ? static_cast<float>(npc->MaxProgress) : -1.0f;
}

QuestData* QuestManager::GetQuestDataOngoingProgress(const std::string& questID)
{
    // Example: with A claimed, its next quest B claimed and C after it unclaimed, the walk goes A,
    // B, C and returns C's record, even if C has not started.
    std::string at = questID;
    // Content refuses circles of next-links; the walk is bounded all the same.
    for (std::size_t steps = 0; steps <= QuestNPCs().size(); ++steps) {
        QuestData* data = GetQuestData(at);
        // A missing record ends the walk as well, and the result is then null.
        if (!data || !data->isClaimed) return data;
        at = GetQuestNext(at);
        if (at.empty()) return nullptr;
    }
    return nullptr;
}

void QuestManager::StartQuest(const std::string& questID)
{
    QuestData* data = GetQuestData(questID);
    if (!data || data->IsStarted()) return;
    // Takes -1 to 0, the just-started value. The check above keeps a second call from counting as
    // progress.
    data->AddProgress(1);
    engine::Log::Debug("quest '{}' started", questID);
    OnQuestStart.Invoke(questID);
}

void QuestManager::AddQuestProgress(const std::string& questID, int amount)
{
    QuestData* data = GetQuestData(questID);
    // Complete quests are turned away here, so the finishing branch below runs only for the change
    // that crosses the maximum.
    if (!data || !data->IsStarted() || IsQuestComplete(*data) || data->isClaimed) return;
    // The sum is not cut off at the maximum: 2 plus 5 with a MaxProgress of 3 is stored as 7.
    data->AddProgress(amount);
    // Finish handlers run before the save, so quest changes they make are included. A change that
    // does not complete the quest is not saved here.
    if (IsQuestComplete(*data)) {
        engine::Log::Debug("quest '{}' finished", questID);
        OnQuestFinish.Invoke(questID);
        if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveQuests(false, false);
    }
    OnAddProgress.Invoke(questID);
    const std::string popupID = GetQuestPopUpTextID(*data);
    // A quest without a popup text stays silent; one without a giver still gets its popup, with an
    // empty portrait.
    if (popupID.empty()) return;
    const auto giver = GetQuestNPCIcon(*data);
    if (PopupTextManager* popups = PopupTextManager::Instance())
        popups->AddTextToQueue(PopupTextData(popupID, giver ? giver->iconNPC : engine::Sprite{}), std::string(), -1);
}

void QuestManager::ClaimCompletedQuest(const std::string& questID)
{
    QuestData* data = GetQuestData(questID);
    const QuestNPC* npc = GetQuestNPC(questID);
    if (!data || !npc || data->isClaimed) return;
    // Room is checked before anything changes, so a refusal has nothing to undo.
    if (!RewardGrant::HasRoomFor(npc->rewards)) {
        // Refused whole, with the full-bag banner: nothing is given and the quest stays claimable.
        RewardGrant::RefuseForRoom();
        return;
    }
    // Set before the event and the rewards, so a handler that claims the same quest again is
    // stopped by the check above.
    data->isClaimed = true;
    engine::Log::Debug("quest '{}' claimed", questID);
    if (AudioManager* audio = npc->isPlayFinishQuestSFX ? AudioManager::Instance() : nullptr) audio->PlaySFX("Quest Finish");
    OnQuestClaimed.Invoke(questID);
    // A claimed quest counts for the daily objectives of its map target.
    if (DailyQuestManager::HasInstance()) DailyQuestManager::Instance()->AddDailyQuestProgress(npc->markableTargetIDEnum, 1);
    // Granted quietly: the story or the quest giver shows them once its ending begins.
    RewardGrant::GrantRewards(npc->rewards, false);
    if (!OfflineDataManager::HasInstance()) return;
    OfflineDataManager* store = OfflineDataManager::Instance();
    // Every type other than MainQuest counts as a side quest.
    ++(npc->questType == QuestType::MainQuest ? store->mainQuestCompleted : store->sideQuestCompleted);
    // Saving last puts the claimed flag, the rewards, the daily progress and the counter into the
    // same save.
    store->SaveAllData(true, false, false);
}

void QuestManager::PlayQuestStartSFX(const std::string& questID)
{
    if (AudioManager* audio = IsQuestPlayStartSFX(questID) ? AudioManager::Instance() : nullptr) audio->PlaySFX("Quest Mulai");
}

void QuestManager::LeveledUpCheckQuest(int level)
{
    bool any = false;
    for (const QuestNPC& npc : QuestNPCs()) {
        // Matches the exact level, so each level needs its own call: a jump from 4 to 6 with one
        // call for 6 announces no quest of level 5.
        if (npc.minLevelRequirement != level) continue;
        any = true;
        OnNewQuestLevelReached.Invoke(npc.QuestID);
    }
    // The window comes after the loop, so several new quests share one notice and a level without
    // any shows none.
    if (!any) return;
    if (UIUtilityManager* ui = UIUtilityManager::Instance())
        ui->ShowPopUpWindow(PopUpWindowType::Notice, {PopUpWindowContent(PopUpPageType::TextOnly, kNewQuestNoticeID)}, {}, true, false);
}

// Finds or creates the line, so "Story0-9" and "Story0-10" both land in "Story0". Creating one can
// move the other lines in memory, so a returned reference should be used before the next call.
QuestDataHolder& QuestManager::LineFor(const std::string& questID)
{
    const std::string chain = QuestDataHolder::LineOf(questID);
    auto line = std::find_if(QuestDatas.begin(), QuestDatas.end(), [&chain](const QuestDataHolder& h) { return h.questChain == chain; });
    if (line != QuestDatas.end()) return *line;
    QuestDatas.push_back(QuestDataHolder{chain, {}});
    return QuestDatas.back();
}

void QuestManager::LoadQuestData(const std::vector<Quest_Data>& saved)
{
    if (isQuestDataLoaded) return;
    // This flag also allows CollectInto to replace the saved list, which it leaves alone until a
    // load has run.
    isQuestDataLoaded = true;
    // Each entry is a copy, because the automatic claim below changes its flag and the caller's
    // list must stay as it was.
    for (Quest_Data entry : saved) {
        const QuestNPC* npc = GetQuestNPC(entry.questID);
        if (!npc) {
            keptAside_.push_back(entry);
            continue;
        }
        // Of several saved entries with the same ID, the first wins and the rest are dropped.
        if (GetQuestData(entry.questID)) continue;
        // Only sets the flag: no rewards, event or counter go with it. With a MaxProgress of 3, a
        // saved progress of 3 loads as claimed and 2 stays open.
        if (npc->autoClaimFinishedQuestOnLoad && entry.currProgress >= npc->MaxProgress) entry.isClaimed = true;
        LineFor(entry.questID).QuestDatas.emplace_back(entry.questID, entry.currProgress, entry.isClaimed);
    }
    // Runs after the saved entries, so only definitions without a record get a fresh one at -1,
    // such as quests added to the table since the save.
    for (const QuestNPC& npc : QuestNPCs()) {
        QuestDataHolder& line = LineFor(npc.QuestID);
        if (!line.FindQuestData(npc.QuestID)) line.QuestDatas.emplace_back(npc.QuestID, -1, false);
    }
    // Has to come last, since it looks at the finished set of records.
    RepairTutorial();
}

void QuestManager::RepairTutorial()
{
    const QuestData* last = GetQuestData("Story0-12");
    const QuestData* ninth = GetQuestData("Story0-9");
    // Acts only when the ninth quest is claimed and the twelfth is not. With 9 and 10 claimed and
    // 11 under way, all four go back to -1 and unclaimed; once 12 is claimed, nothing is touched.
    if (!ninth || !ninth->isClaimed || (last && last->isClaimed)) return;
    // Overwrites the records where they stand, so their order in the line is kept, and raises no
    // events.
    for (const char* id : kTutorialRepairIDs)
        if (QuestData* data = GetQuestData(id)) *data = QuestData(id, -1, false);
}

void QuestManager::SaveQuestData()
{
    // Only refreshes the list the store holds; this call does not ask the store to save.
    if (OfflineDataManager::HasInstance()) CollectInto(*OfflineDataManager::Instance());
}

std::vector<QuestClaims::Quest> QuestManager::ListQuests() const
{
    std::vector<QuestClaims::Quest> list;
    for (const QuestDataHolder& line : QuestDatas)
        for (const QuestData& data : line.QuestDatas) list.push_back({data.QuestID, data.isClaimed});
    return list;
}

// Falls under the once-per-run rule, so a second load leaves the progress in memory as it is.
void QuestManager::LoadFrom(const SavedModel& model) { LoadQuestData(model.questDataList); }

void QuestManager::CollectInto(SavedModel& model)
{
    // A manager that has not loaded yet holds no records: the saved list stays as it is.
    if (!isQuestDataLoaded) return;
    // The list is rebuilt, not merged, so a record survives only if it is in a line or was kept
    // aside.
    model.questDataList.clear();
    for (const QuestDataHolder& line : QuestDatas)
        for (const QuestData& data : line.QuestDatas)
            model.questDataList.push_back(Quest_Data{data.QuestID, data.CurrentProgress, data.isClaimed});
    // Entries kept aside go back unchanged, so their progress is still there if a later table
    // defines those quests again.
    model.questDataList.insert(model.questDataList.end(), keptAside_.begin(), keptAside_.end());
}
