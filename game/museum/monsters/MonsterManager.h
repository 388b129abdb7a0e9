#pragma once
#include "game/core/DataIDPath.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/SaveMonsterDiscoverData.h"
#include "game/interface/MonsterRegistry.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Which monsters exist (monster ID to data path) and which of them the player has discovered.
class MonsterManager : public SingletonSceneSpecific<MonsterManager>, public MonsterRegistry, public SaveParticipant {
public:
    // The monster data path name; the run-time steps take the paths from the registry.
    static constexpr const char* MONSTER_PATH = "Monster Data";

    // Adds the type to the content registry.
    static void Register();

    // The registry, one entry per monster; emptied by Initialize.
    std::vector<DataIDPath> listMonsterDataPath;

    // Once: builds the path table and one undiscovered record per monster, then empties the list.
    void Initialize();
    // Once: copies the saved discovered flags of registered monsters from the save store.
    void Load();
    // Rewrites the save store's discovery list from the records.
    void Save();
    // Marks the monster discovered; an unregistered ID does nothing.
    void DiscoverMonster(const std::string& monsterID);
    // True when the monster is registered.
    bool IsMonsterAvailable(const std::string& monsterID) const;
    // True when the monster is registered and discovered.
    bool IsMonsterDiscovered(const std::string& monsterID) const;
    // The monster's data, asked of the asset store on every call; null for an unregistered ID.
    std::shared_ptr<MonsterDataItem> GetMonsterData(const std::string& monsterID) override;
    // The data of every registered monster, in registry order (missing assets left out).
    std::vector<std::shared_ptr<MonsterDataItem>> GetAllMonsterData();
    // The discovery records, in registry order.
    const std::vector<SaveMonsterDiscoverData>& DiscoveryList() const { return _discoveryList; }

    // Initialises, then takes the discovered flags from the saved model.
    void LoadFrom(const SavedModel& model) override;
    // Puts the discovered flags back into the saved model.
    void CollectInto(SavedModel& model) override;

protected:
    void OnSingletonInit() override;

private:
    void LoadDiscovered(const std::vector<SaveMonsterDiscoverData>& saved);
    SaveMonsterDiscoverData* Find(const std::string& monsterID);
    const SaveMonsterDiscoverData* Find(const std::string& monsterID) const;

    std::unordered_map<std::string, std::string> _pathById;
    std::vector<std::string> _registryOrder;
    std::vector<SaveMonsterDiscoverData> _discoveryList;
    bool _isLoaded = false;
    bool _isInitialised = false;
    // Its registration as the monster registry in use.
    Registration<MonsterRegistry>::Handle registryJoin_;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
