#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/ChestSaveData.h"
#include "game/interface/ChestSelection.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/items/inventory/ItemContainer.h"

#include <map>
#include <string>
#include <vector>

class Chest;

// The scene's chests and their contents by chest ID; the participant of the chests in the saved record.
class ChestSceneInstance : public SceneInstance<ChestSceneInstance>, public SaveParticipant, public ChestSelection {
public:
    // Adds the type to the content registry.
    static void Register();

    // The scene's chests, in search order.
    std::vector<engine::Ref<Chest>> _listChest;

    // The scene's chests.
    std::vector<engine::Ref<Chest>>& ListChest() { return _listChest; }
    // The chest's item container, made with its slot count on first access; chests of one ID share it,
    // and the chest that asks last reports its changes.
    ItemContainer& GetListChestItem(Chest& chest);
    // Selects the chest (none when it is not listed), redraws the chest slot list and asks the screen
    // manager to open the inventory beside it.
    void OpenChest(Chest& chest);
    // The chest slot list leaves the chest's events and the selection clears.
    void CloseChest() override;
    // True while a chest is selected.
    bool HasSelectedChest() const override { return CurrChessSelected() != nullptr; }
    // The selected chest, or null.
    Chest* CurrChessSelected() const;
    // One record per listed chest, in list order, empty chests included.
    std::vector<ChestSaveData> SaveListChest();
    // Collects the chests when none are listed; each chest with an ID takes the first saved record of that ID.
    void LoadListChest(const std::vector<ChestSaveData>& saved);
    // Lists every active chest of the loaded scenes; a chest without an ID is warned about and gets one
    // from the scene's name and its object's path there.
    void CollectChestsInScene();

    // Loads the chests from the store's records.
    void LoadFrom(const SavedModel& model) override;
    // Merges the scene's chests into the store's records by chest ID.
    void CollectInto(SavedModel& model) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int _selectedIndex = -1;
    std::map<std::string, ItemContainer> _chestItems;
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
    // Its registration as the chest selection in use.
    Registration<ChestSelection>::Handle selectionJoin_;
};
