/*
 * Forwards the image's pointer events to mapScreen and drops them when none is set. Beginning and
 * ending a drag switch the screen's dragging flag on and off around the moves, while clicks and
 * moves pass on the whole event.
 */
#include "game/ui/map/MapImageEvents.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/map/MapScreenScript.h"

void MapImageEvents::Register()
{
    engine::TypeRegistry::Component<MapImageEvents>("MapImageEvents").Field("mapScreen", &MapImageEvents::mapScreen);
}

void MapImageEvents::OnPointerClick(const engine::PointerEventData& event)
{
    if (mapScreen) mapScreen->ClickOnMap(event);
}

void MapImageEvents::OnBeginDrag(const engine::PointerEventData&)
{
    if (mapScreen) mapScreen->SetIsDragging(true);
}

void MapImageEvents::OnDrag(const engine::PointerEventData& event)
{
    if (mapScreen) mapScreen->MoveMap(event);
}

void MapImageEvents::OnEndDrag(const engine::PointerEventData&)
{
    if (mapScreen) mapScreen->SetIsDragging(false);
}
