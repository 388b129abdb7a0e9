/*
 * Connects the build menu, the item list and the placer. OnStart instantiates the menu, finds the
 * component that implements IItemSelectionUI and fills it, and a choice made by index goes through
 * UseItem to the placer. open_ records whether the menu is shown, and each change to it passes
 * through SetOpen, which also holds or releases the cursor and look locks and raises OnMenuToggle.
 * active_ gates the keys in OnUpdate; Toggle and UseItem work regardless of it.
 */
#include "game/items/build/ObjectSelector.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "game/core/GameInputManager.h"
#include "game/data/BuildItemContainer.h"
#include "game/items/build/IItemSelectionUI.h"
#include "game/items/build/ObjectPlacer.h"

namespace BuildSystem {

void ObjectSelector::Register()
{
    // Toggle is overloaded, so the cast picks the version that takes a bool.
    engine::TypeRegistry::Component<ObjectSelector>("BuildSystem::ObjectSelector")
        .Field("buildObjectList", &ObjectSelector::buildObjectList)
        .Field("BuilderMenuPrefab", &ObjectSelector::BuilderMenuPrefab)
        .Field("CollapseMenuKey", &ObjectSelector::CollapseMenuKey)
        .Field("OnMenuToggle", &ObjectSelector::OnMenuToggle)
        .Field("OnMenuCollapse", &ObjectSelector::OnMenuCollapse)
        .Field("OnItemSelect", &ObjectSelector::OnItemSelect)
        .Method("Toggle", static_cast<void (ObjectSelector::*)(bool)>(&ObjectSelector::Toggle))
        .Method("Enable", &ObjectSelector::Enable)
        .Method("UseItem", &ObjectSelector::UseItem)
        .Method("CastOnCollapseEvent", &ObjectSelector::CastOnCollapseEvent);
}

void ObjectSelector::OnStart()
{
    placer_ = GetComponent<ObjectPlacer>();
    // Read once at start. Without a placer menuKey_ stays empty, and OnUpdate then skips the menu
    // key.
    if (placer_) menuKey_ = placer_->ToggleKey();
    if (!BuilderMenuPrefab) {
        engine::Log::Error("Missing BuilderMenuPrefab, please assign it!");
        return;
    }
    if (!buildObjectList) {
        engine::Log::Error("Missing buildObjectList, please assign it!");
        return;
    }
    engine::GameObject* made = BuilderMenuPrefab->Instantiate(nullptr);
    IItemSelectionUI* ui = nullptr;
    if (made)
        for (engine::Component* c : made->GetComponentsInChildren<engine::Component>(true))
            if ((ui = dynamic_cast<IItemSelectionUI*>(c))) {
                // Kept as a Component reference, which menu() casts back to the interface on each
                // call. The search ends at the first match.
                menu_ = c;
                break;
            }
    if (!ui) {
        engine::Log::Error("Please make sure that the UI prefab has one script that implements: IItemSlectionUI interface");
        return;
    }
    ui->Populatemenu(*buildObjectList, *this);
    // front() on an empty vector is undefined, hence the check for items first.
    if (!buildObjectList->HasItems()) engine::Log::Warning("Please add some some Items to list");
    else if (placer_) placer_->SetObjectToPlace(buildObjectList->items.front(), nullptr);
}

void ObjectSelector::OnUpdate()
{
    if (!active_) return;
    if (!menuKey_.empty() && engine::InputSystem::GetKeyDown(menuKey_)) {
        // The key shows or hides the screen; closing it ends the placement of an item chosen in it,
        // while a held object's placement stays as it is.
        if (IItemSelectionUI* ui = Menu()) ui->ToggleMenu();
        // open_ flips even when the menu is missing, so the locks and the event still follow the
        // key. The next line reads the new value, and opening this way does not toggle the placer
        // on as Toggle(true) does.
        SetOpen(!open_);
        if (!open_ && placer_ && placer_->canPlace() && !placer_->placesHeldObject()) placer_->Toggle(false);
    }
    // Collapsing leaves open_ and the locks as they are; the menu still counts as open.
    if (open_ && engine::InputSystem::GetKeyDown(CollapseMenuKey))
        if (IItemSelectionUI* ui = Menu()) ui->CollapseMenu();
}

IItemSelectionUI* ObjectSelector::menu() const { return menu_ ? dynamic_cast<IItemSelectionUI*>(menu_.get()) : nullptr; }

IItemSelectionUI* ObjectSelector::Menu() const
{
    IItemSelectionUI* ui = menu();
    if (!ui) engine::Log::Warning("Missing UI for ObjectSelector!");
    return ui;
}

void ObjectSelector::Toggle(bool open)
{
    if (IItemSelectionUI* ui = Menu()) ui->ToggleMenu(open);
    if (placer_) placer_->Toggle(open);
    // Comes last, so listeners of OnMenuToggle run after the menu and the placer have been
    // switched.
    SetOpen(open);
}

void ObjectSelector::SetOpen(bool open)
{
    open_ = open;
    for (InputLock lock : {InputLock::Cursor, InputLock::Look}) {
        // Both calls pass this as the holder, so Release names the same holder that Hold did.
        if (open) GameInputManager::Instance()->Hold(lock, this);
        else if (GameInputManager::HasInstance()) GameInputManager::Instance()->Release(lock, this);
    }
    OnMenuToggle.Invoke(open);
}

void ObjectSelector::OnDestroyed()
{
    if (!GameInputManager::HasInstance()) return;
    for (InputLock lock : {InputLock::Cursor, InputLock::Look}) GameInputManager::Instance()->Release(lock, this);
}

void ObjectSelector::Toggle() { Toggle(!open_); }

void ObjectSelector::Enable(bool active)
{
    active_ = active;
    // Closes the menu even when active is true, so enabling starts from a closed menu with
    // placement off.
    Toggle(false);
    if (placer_) placer_->Enable(active);
}

void ObjectSelector::UseItem(int index)
{
    // A missing list counts as 0 items, so every index is refused. With 3 items, indexes 0 to 2
    // pass and 3 is logged as an error.
    const int count = buildObjectList ? static_cast<int>(buildObjectList->items.size()) : 0;
    if (index < 0 || index >= count) {
        engine::Log::Error("No item for index: {}", index);
        return;
    }
    if (placer_) placer_->SetObjectToPlaceAndCreateGhost(buildObjectList->items[static_cast<std::size_t>(index)]);
    OnItemSelect.Invoke(index);
}

void ObjectSelector::CastOnCollapseEvent(bool collapsed) { OnMenuCollapse.Invoke(collapsed); }

} // namespace BuildSystem
