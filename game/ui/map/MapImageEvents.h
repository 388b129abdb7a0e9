#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/PointerClickHandler.h"

class MapScreenScript;

// Hands the map image's pointer events to the map screen: a click sets the marker, a drag pans.
class MapImageEvents : public engine::Behaviour,
                       public engine::PointerClickHandler,
                       public engine::BeginDragHandler,
                       public engine::DragHandler,
                       public engine::EndDragHandler {
public:
    // Adds the type to the content registry.
    static void Register();

    // The map screen that receives the events.
    engine::Ref<MapScreenScript> mapScreen;

    // Runs on a click on the image.
    void OnPointerClick(const engine::PointerEventData& event) override;
    // Runs when a drag on the image begins.
    void OnBeginDrag(const engine::PointerEventData& event) override;
    // Runs on each pointer move of the drag.
    void OnDrag(const engine::PointerEventData& event) override;
    // Runs when the drag ends.
    void OnEndDrag(const engine::PointerEventData& event) override;
};
