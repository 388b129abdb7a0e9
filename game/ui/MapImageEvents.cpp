/*
 * Forwards pointer events on the map image to the bound map screen: clicks and drag moves pass the
 * event on, while the start and end of a drag only switch its dragging flag. Without a bound
 * screen, events are ignored.
 */
#include "game/ui/MapImageEvents.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/MapScreenScript.h"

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
