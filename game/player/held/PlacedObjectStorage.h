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

// Parent of the objects the player put down in this scene: writes them into the saved record per
// scene and recreates them when the scene loads. It is the participant of the ground items.
// Pickables authored below it are the scene's first state: once the scene has a saved list, that
// list replaces them.
class PlacedObjectStorage : public SceneInstance<PlacedObjectStorage>, public SaveParticipant {
public:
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
    // Puts this scene's placed objects into the saved model.
    void CollectInto(SavedModel& model) override;

    // Registers the type and its fields.
    static void Register();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void LoadForThisScene();
    void RemoveAuthoredPickables();

    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
