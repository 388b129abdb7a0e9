/*
 * Answers two questions by monster ID: where its data asset lies, and whether the player has
 * discovered it. Initialize builds both tables from the authored list and has to run before saved
 * flags are applied, since LoadDiscovered only updates records that exist. Load and LoadFrom both
 * end in LoadDiscovered, which accepts one load per manager. Save and CollectInto copy the records
 * out again.
 */
#include "game/museum/monsters/MonsterManager.h"

#include "engine/content/Assets.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/SaveParticipants.h"

#include <algorithm>

void MonsterManager::Register()
{
    auto type = engine::TypeRegistry::Component<MonsterManager>("MonsterManager");
    SingletonSceneSpecific<MonsterManager>::Describe(type);
    type.Field("listMonsterDataPath", &MonsterManager::listMonsterDataPath).Method("DiscoverMonster", &MonsterManager::DiscoverMonster);
}

void MonsterManager::OnSingletonInit()
{
    SingletonSceneSpecific<MonsterManager>::OnSingletonInit();
    registryJoin_.Join(this);
    saveJoin_.Join(SaveParticipantKey::Monsters, this);
}

void MonsterManager::Initialize()
{
    if (_isInitialised) return;
    const std::string place = TemplatePath() + " listMonsterDataPath";
    DataIDPath::AddAll(listMonsterDataPath, _pathById, place.c_str());
    for (const DataIDPath& entry : listMonsterDataPath) {
        // A repeated ID keeps its first record: A, B, A gives the records A, B. The order list and
        // the records therefore stay in step.
        if (Find(entry.ID)) continue;
        _registryOrder.push_back(entry.ID);
        _discoveryList.push_back(SaveMonsterDiscoverData{entry.ID, false});
    }
    listMonsterDataPath.clear();
    _isInitialised = true;
}

void MonsterManager::Load()
{
    // Without a save store the load still counts as done, with each monster undiscovered.
    if (OfflineDataManager::HasInstance()) LoadDiscovered(OfflineDataManager::Instance()->monsterDiscoverDataList);
    else _isLoaded = true;
}

void MonsterManager::LoadDiscovered(const std::vector<SaveMonsterDiscoverData>& saved)
{
    // A second load would put older saved flags over discoveries made since the first.
    if (_isLoaded) return;
    // Saved IDs that are not registered are passed over, and registered monsters without a saved
    // record keep their false flag.
    for (const SaveMonsterDiscoverData& record : saved)
        if (SaveMonsterDiscoverData* own = Find(record.monsterID)) own->isDiscovered = record.isDiscovered;
    _isLoaded = true;
}

void MonsterManager::Save()
{
    if (OfflineDataManager::HasInstance()) CollectInto(*OfflineDataManager::Instance());
}

void MonsterManager::DiscoverMonster(const std::string& monsterID)
{
    // Changes the record in memory only; it reaches the save when CollectInto next copies the
    // list.
    if (SaveMonsterDiscoverData* record = Find(monsterID)) record->isDiscovered = true;
}

bool MonsterManager::IsMonsterAvailable(const std::string& monsterID) const { return Find(monsterID) != nullptr; }

bool MonsterManager::IsMonsterDiscovered(const std::string& monsterID) const
{
    const SaveMonsterDiscoverData* record = Find(monsterID);
    return record && record->isDiscovered;
}

std::shared_ptr<MonsterDataItem> MonsterManager::GetMonsterData(const std::string& monsterID)
{
    auto path = _pathById.find(monsterID);
    // An unregistered ID gives null quietly, while a registered one whose asset fails to load is
    // also logged.
    if (path == _pathById.end()) return nullptr;
    std::string why;
    auto data = engine::Assets::Load<MonsterDataItem>(path->second, why);
    if (!data) engine::Log::Error("monster '{}': no monster data at '{}' ({})", monsterID, path->second, why);
    return data;
}

std::vector<std::shared_ptr<MonsterDataItem>> MonsterManager::GetAllMonsterData()
{
    std::vector<std::shared_ptr<MonsterDataItem>> all;
    // Goes by the order list because an unordered map has no dependable order.
    for (const std::string& id : _registryOrder)
        if (auto data = GetMonsterData(id)) all.push_back(std::move(data));
    return all;
}

void MonsterManager::LoadFrom(const SavedModel& model)
{
    Initialize();
    LoadDiscovered(model.monsterDiscoverDataList);
}

void MonsterManager::CollectInto(SavedModel& model) { model.monsterDiscoverDataList = _discoveryList; }

SaveMonsterDiscoverData* MonsterManager::Find(const std::string& monsterID)
{
    auto found = std::find_if(_discoveryList.begin(), _discoveryList.end(),
                              [&](const SaveMonsterDiscoverData& r) { return r.monsterID == monsterID; });
    // The pointer leads into the vector, so it must not be kept across an insertion.
    return found == _discoveryList.end() ? nullptr : &*found;
}

const SaveMonsterDiscoverData* MonsterManager::Find(const std::string& monsterID) const
{
    return const_cast<MonsterManager*>(this)->Find(monsterID);
}
