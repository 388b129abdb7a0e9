/*
 * Moves the paint of the scene's surfaces to and from the saved record. It joins the save
 * participants on creation; LoadFrom hands saved paints to the surfaces, and CollectInto merges
 * their present paints back by surface ID.
 */
#include "game/items/paint/PaintableSurfaceManager.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/save/SaveListMerge.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipants.h"
#include "game/items/paint/PaintableSurfaceScript.h"

#include <algorithm>

void PaintableSurfaceManager::Register()
{
    engine::TypeRegistry::Component<PaintableSurfaceManager>("PaintableSurfaceManager")
        .Field("paintableSurfacesList", &PaintableSurfaceManager::paintableSurfacesList);
}

void PaintableSurfaceManager::OnCreate()
{
    SceneInstance<PaintableSurfaceManager>::OnCreate();
    saveJoin_.Join(SaveParticipantKey::PaintedSurfaces, this);
}

std::vector<PaintableSurfaceSaveData> PaintableSurfaceManager::Save() const
{
    std::vector<PaintableSurfaceSaveData> saved;
    for (const auto& surface : paintableSurfacesList)
        if (surface) saved.push_back({surface->surfaceID, surface->appliedPaintID});
    return saved;
}

void PaintableSurfaceManager::Load(const std::vector<PaintableSurfaceSaveData>& saved)
{
    for (const auto& surface : paintableSurfacesList) {
        if (!surface) continue;
        // The search is by ID, not by position, so the order of the saved records may differ from
        // the list.
        auto record =
            std::find_if(saved.begin(), saved.end(), [&](const PaintableSurfaceSaveData& s) { return s.surfaceID == surface->surfaceID; });
        // A surface without a record gets an empty ID, which ApplyPaint ignores: if only B is
        // saved, A keeps the paint it has.
        surface->ApplyPaint(record != saved.end() ? record->appliedPaintID : std::string{});
    }
}

void PaintableSurfaceManager::LoadFrom(const SavedModel& model) { Load(model.paintableSurfaceDataList); }

void PaintableSurfaceManager::CollectInto(SavedModel& model)
{
    // Merged by key instead of assigned, because the saved list may also hold surfaces that are
    // not in this scene.
    SaveListMerge::ByKey(model.paintableSurfaceDataList, Save(), &PaintableSurfaceSaveData::surfaceID);
}
