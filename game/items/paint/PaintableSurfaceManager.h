#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/PaintableSurfaceSaveData.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <vector>

class PaintableSurfaceScript;

// The scene's paintable surfaces; the participant of the painted surfaces in the saved record.
class PaintableSurfaceManager : public SceneInstance<PaintableSurfaceManager>, public SaveParticipant {
public:
    // The surfaces, in save order.
    std::vector<engine::Ref<PaintableSurfaceScript>> paintableSurfacesList;

    // One record per listed surface, in order.
    std::vector<PaintableSurfaceSaveData> Save() const;
    // Gives each listed surface the paint of the first record with its ID.
    void Load(const std::vector<PaintableSurfaceSaveData>& saved);
    // Loads the surfaces from the saved records.
    void LoadFrom(const SavedModel& model) override;
    // Merges the scene's surfaces into the saved records by surface ID.
    void CollectInto(SavedModel& model) override;

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnCreate() override;

private:
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
