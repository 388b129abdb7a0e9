/*
 * Finds a scene place for the map by walking the list in order.
 */
#include "game/ui/map/MarkablePlaceListScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/map/MarkablePlaceScript.h"

void MarkablePlaceListScript::Register()
{
    engine::TypeRegistry::Component<MarkablePlaceListScript>("MarkablePlaceListScript")
        .Field("markableTargetsList", &MarkablePlaceListScript::markableTargetsList);
}

engine::Transform* MarkablePlaceListScript::GetMarkablePos(MapMarkablePlace place) const
{
    // The null test comes first because a slot of the editor-filled list may be empty.
    for (const auto& entry : markableTargetsList)
        if (entry && entry->markablePlaceIDEnum == place) return entry->transform();
    return nullptr;
}
