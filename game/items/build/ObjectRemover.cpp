/*
 * In remove mode, a ray from the camera picks a target each frame, and that target wears an
 * Outline component while it is pointed at. highlighted_ joins the two halves: OnUpdate fills or
 * empties it through Highlight and ClearHighlight, and RemoveHighlighted consumes it when the
 * delete key goes down. Removal detaches the object, destroys it and saves the inventory if it was
 * one of the placed objects. Activate switches the mode and can shut the placer and selector found
 * on the same object at start.
 */
#include "game/items/build/ObjectRemover.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameInputManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/items/build/CameraRay.h"
#include "game/items/build/ObjectPlacer.h"
#include "game/items/build/ObjectSelector.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PlacedObjectStorage.h"

#include <algorithm>

namespace BuildSystem {

void ObjectRemover::Register()
{
    engine::TypeRegistry::Component<ObjectRemover>("BuildSystem::ObjectRemover")
        .Field("cam", &ObjectRemover::cam)
        .Field("hitLayers", &ObjectRemover::hitLayers)
        .Field("ignoredTags", &ObjectRemover::ignoredTags)
        .Field("maxHitDistance", &ObjectRemover::maxHitDistance)
        .Field("removeInScreenCenter", &ObjectRemover::removeInScreenCenter)
        .Field("shouldDisablePlacer", &ObjectRemover::shouldDisablePlacer)
        .Field("useCustomOutlineColor", &ObjectRemover::useCustomOutlineColor)
        .Field("outlineColor", &ObjectRemover::outlineColor)
        .Field("Toggle_Key", &ObjectRemover::Toggle_Key)
        .Field("Delete_key", &ObjectRemover::Delete_key)
        .Method("Activate", &ObjectRemover::Activate)
        .Method("AddIgnoreTag", &ObjectRemover::AddIgnoreTag)
        .Method("RemoveIgnoreTag", &ObjectRemover::RemoveIgnoreTag)
        .Method("ResetIgnoreTags", &ObjectRemover::ResetIgnoreTags)
        .Method("RemoveHighlighted", &ObjectRemover::RemoveHighlighted);
}

void ObjectRemover::OnStart()
{
    if (!cam) cam = engine::Camera::main();
    if (!cam) engine::Log::Error("Missing Camera, please add one");
    else if (!cam->GetComponent<engine::OutlineEffect>()) cam->gameObject()->AddComponent<engine::OutlineEffect>();
    // Has to come after the effect check above: SetOutlineColor writes into the camera's
    // OutlineEffect, which may have been added just now. Without a camera it logs a warning and
    // changes nothing.
    if (useCustomOutlineColor) SetOutlineColor(outlineColor);
    placer_ = GetComponent<ObjectPlacer>();
    selector_ = GetComponent<ObjectSelector>();
}

void ObjectRemover::OnUpdate()
{
    // Read before the active_ test; after it, the key could switch the mode off but not on.
    if (engine::InputSystem::GetKeyDown(Toggle_Key)) Activate(!active_);
    if (!active_) return;
    const CameraRay ray = CameraRay::From(cam.get(), removeInScreenCenter);
    engine::RaycastHit hit;
    // A zero direction counts as no ray, and so as no target. The cast turns a hitLayers of -1
    // into 0xFFFFFFFF, a mask with every bit set.
    if (ray.direction == glm::vec3(0.0f) ||
        !engine::Physics::Raycast(ray.origin, ray.direction, hit, maxHitDistance, static_cast<std::uint32_t>(hitLayers)) ||
        !hit.transform()) {
        ClearHighlight();
    } else {
        engine::GameObject* object = hit.transform()->gameObject();
        // An ignored object is not a target: the old outline goes, so the delete key cannot remove
        // something the player no longer points at.
        if (Ignored(*object)) ClearHighlight();
        else if (object != highlighted_.get()) Highlight(object);
    }
    // A screen, a popup or a dialogue over the world keeps the delete key from it, and a mouse press on the UI is the UI's.
    const bool mayAct = !GameInputManager::HasInstance() || GameInputManager::Instance()->MayPlayerAct();
    // Runs after the ray test, so it acts on this frame's target. Without a GameInputManager
    // mayAct is true.
    if (mayAct && engine::InputSystem::GetKeyDown(Delete_key) && !PressedOnUi(Delete_key)) RemoveHighlighted();
}

bool ObjectRemover::PressedOnUi(std::string_view key)
{
    // The whole key path is compared, so a keyboard path matches none of the three and the UI does
    // not hold it back.
    if (key == "<Mouse>/leftButton") return engine::EventSystem::pressedOnUi(engine::PointerButton::Left);
    if (key == "<Mouse>/rightButton") return engine::EventSystem::pressedOnUi(engine::PointerButton::Right);
    if (key == "<Mouse>/middleButton") return engine::EventSystem::pressedOnUi(engine::PointerButton::Middle);
    return false;
}

void ObjectRemover::Activate(bool on)
{
    active_ = on;
    if (!on) {
        ClearHighlight();
        return;
    }
    // Leaving the mode has already returned above, so the placer and selector are not switched
    // back on by it.
    if (!shouldDisablePlacer) return;
    if (placer_) placer_->Toggle(false);
    // The selector's Toggle also toggles its own placer off and raises OnMenuToggle with false,
    // even when the menu was closed already.
    if (selector_) selector_->Toggle(false);
}

void ObjectRemover::SetOutlineColor(glm::vec4 color)
{
    auto* effect = cam ? cam->GetComponent<engine::OutlineEffect>() : nullptr;
    if (!effect) {
        engine::Log::Warning("Unable to change outline color, missing component");
        return;
    }
    effect->lineColor0 = color;
}

void ObjectRemover::AddIgnoreTag(const std::string& tag) { ignoredTags.push_back(tag); }

void ObjectRemover::RemoveIgnoreTag(const std::string& tag)
{
    // With the tags a, b, a, removing a leaves b, a, so objects tagged a stay ignored until it is
    // removed again.
    auto it = std::find(ignoredTags.begin(), ignoredTags.end(), tag);
    if (it != ignoredTags.end()) ignoredTags.erase(it);
}

bool ObjectRemover::Ignored(const engine::GameObject& object) const
{
    return std::find(ignoredTags.begin(), ignoredTags.end(), object.tag()) != ignoredTags.end();
}

void ObjectRemover::Highlight(engine::GameObject* object)
{
    // The old outline goes first, because highlighted_ remembers a single object and the previous
    // one would otherwise keep its outline.
    ClearHighlight();
    object->AddComponent<engine::Outline>();
    highlighted_ = object;
}

void ObjectRemover::ClearHighlight()
{
    if (highlighted_)
        if (auto* outline = highlighted_->GetComponent<engine::Outline>()) engine::Object::Destroy(outline);
    highlighted_.Reset();
}

void ObjectRemover::RemoveHighlighted()
{
    if (!highlighted_) return;
    engine::GameObject* object = highlighted_.get();
    // Emptied before the object is destroyed, so highlighted() no longer hands it out; the local
    // pointer carries it through the steps below. The outline needs no separate removal, as it
    // belongs to the object.
    highlighted_.Reset();
    engine::Log::Debug("Removed {}", object->name());
    // Out of the placed objects first, and their saved list rewritten, so the object never comes back.
    const bool placed = PlacedObjectStorage::HasInstance() && PlacedObjectStorage::Instance()->objectParent &&
                        object->transform()->IsChildOf(PlacedObjectStorage::Instance()->objectParent.get());
    if (auto* pickable = object->GetComponent<PickablesScript>()) pickable->ReportRemoved();
    // placed is worked out before this line because IsChildOf would be false once the parent is
    // gone. Detaching also takes the object out from under objectParent before the save below.
    object->transform()->SetParent(nullptr, true);
    engine::Object::Destroy(object);
    if (placed && OfflineDataManager::Instance()) OfflineDataManager::Instance()->SaveInventory(false, false);
}

} // namespace BuildSystem
