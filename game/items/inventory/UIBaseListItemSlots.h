#pragma once
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/ItemChangeSource.h"

#include <vector>

// A group of slot buttons of kind U showing one item list, redrawn from that list's change events;
// T is the list kind itself (one per scene).
template <class T, class U> class UIBaseListItemSlots : public SceneInstance<T> {
public:
    // The slot buttons, in slot order.
    std::vector<engine::Ref<U>> listItemSlotPrefabs;

    // The item list shown, or null when there is none.
    virtual std::vector<ItemDataRuntime>* GetSlotItems() = 0;
    // Draws every button.
    virtual void Initialize() { RefreshItemSlotPrefab(-1); }
    // -1: button i shows item i (none past the list's end) and gets index i; else redraws that one button.
    virtual void RefreshItemSlotPrefab(int index = -1);
    // Runs when a slot of the list changed: redraws its button.
    virtual void OnSlotChanged(int slot, ItemChangeSource) { RefreshItemSlotPrefab(slot); }
    // Adds (true) or removes (false) the list's event listeners.
    virtual void SubscribeSlotEvents(bool subscribe) = 0;

    // Registers the list's fields on a slot-list type.
    template <class Type> static void DescribeList(Type& type)
    {
        type.Field("listItemSlotPrefabs", &UIBaseListItemSlots::listItemSlotPrefabs);
    }

protected:
    // Runs when the scene starts the list: subscribes, then draws once the game manager has loaded the saved state.
    void OnStart() override;
    // Runs when the list is destroyed: forgets the scene's instance and unsubscribes.
    void OnDestroyed() override;
    // The item at the index, or null past the list's end.
    const ItemDataRuntime* ItemAt(int index);
    // The button at the index, or null.
    U* ButtonAt(int index) const;
    // Number of buttons.
    int ButtonCount() const { return static_cast<int>(listItemSlotPrefabs.size()); }
    // Disconnects every listener the list holds.
    void Unfollow()
    {
        for (engine::Connection& c : listeners_) c.Disconnect();
        listeners_.clear();
    }

    // The listeners on the followed item list's events.
    std::vector<engine::Connection> listeners_;
};

template <class T, class U> void UIBaseListItemSlots<T, U>::RefreshItemSlotPrefab(int index)
{
    if (index >= 0) {
        if (U* button = ButtonAt(index)) button->SetData(ItemAt(index));
        return;
    }
    for (int i = 0; i < ButtonCount(); ++i) {
        U* button = ButtonAt(i);
        if (!button) continue;
        button->SetData(ItemAt(i));
        button->SetItemSlotIndex(i);
    }
}

template <class T, class U> void UIBaseListItemSlots<T, U>::OnStart()
{
    SubscribeSlotEvents(true);
    // Without a game manager there is no saved state to wait for.
    if (!GameManager::HasInstance()) return Initialize();
    engine::Ref<UIBaseListItemSlots> self(this);
    GameManager::WaitUntilInitialize([self] {
        if (self) self->Initialize();
    });
}

template <class T, class U> void UIBaseListItemSlots<T, U>::OnDestroyed()
{
    SceneInstance<T>::OnDestroyed();
    SubscribeSlotEvents(false);
}

template <class T, class U> const ItemDataRuntime* UIBaseListItemSlots<T, U>::ItemAt(int index)
{
    std::vector<ItemDataRuntime>* items = GetSlotItems();
    return items && index >= 0 && index < static_cast<int>(items->size()) ? &(*items)[index] : nullptr;
}

template <class T, class U> U* UIBaseListItemSlots<T, U>::ButtonAt(int index) const
{
    return index >= 0 && index < ButtonCount() ? listItemSlotPrefabs[index].get() : nullptr;
}
