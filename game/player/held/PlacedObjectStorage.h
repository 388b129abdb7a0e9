#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/ItemGroundedWithPropertiesSaveData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}
class PickablesScript;

// Parent of the objects the player put down in this scene: writes them into the saved record per
// scene and recreates them when the scene loads. It is the participant of the ground items.
// Pickables authored below it are the scene's first state: once the scene has a saved list, that
// list replaces them. Pickables authored beside it that the player took away are listed under the
// scene's name with kTakenSuffix (item ID and path in the scene) and are removed when the scene loads.
class PlacedObjectStorage : public SceneInstance<PlacedObjectStorage>, public SaveParticipant {
public:
    // Appended to the scene's name for its entry of pickables authored beside the storage and taken away.
    static constexpr const char* kTakenSuffix = "#taken";
    // Placed objects of this scene are saved.
    bool saveGroundObjInThisScene = false;
    // Parent of the placed objects; the storage's own transform.
    engine::Ref<engine::Transform> objectParent;

    // The storage scene's name and its placed objects; (empty, none) when saving is off here.
    std::pair<std::string, std::vector<ItemGroundedWithPropertiesSaveData>> SaveListGroundedItem();
    // Recreates the saved objects under objectParent.
    void LoadListGroundedItem(const std::vector<ItemGroundedWithPropertiesSaveData>& list);
    // True when saving is off and objects lie under objectParent (they are lost on a scene change).
    bool ShouldShowPopUpWarning() const;
    // Where a new object left on the ground goes: this scene's objectParent, or the scene root without a storage.
    static engine::Transform* GroundParent();
    // Puts this scene's placed objects into the saved model.
    void CollectInto(SavedModel& model) override;

    // Registers the type and its fields.
    static void Register();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // An authored pickable beside the storage, with the parent it was authored under.
    struct Beside {
        engine::Ref<PickablesScript> pickable;
        engine::Transform* parent = nullptr;
        std::string path;
        std::string itemID;
    };

    void LoadForThisScene();
    void RemoveAuthoredPickables();
    // Removes the pickables beside the storage that the taken list names and keeps the others in view.
    void FindPickablesBeside(std::vector<ItemGroundedWithPropertiesSaveData> taken);
    // Moves each pickable beside the storage that left its authored parent (or is gone) to the taken list.
    void NoteTakenPickables();

    std::vector<Beside> beside_;
    std::vector<ItemGroundedWithPropertiesSaveData> taken_;

    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
