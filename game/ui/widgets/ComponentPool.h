/*
 * Keeps items made from a template in three lists: everything made, those handed out and those
 * waiting for reuse. The Ensure calls rebuild the active list from the oldest item onwards, while
 * TakeItem and the Release calls move single items between active and free. A rebuild forgets
 * earlier hand-outs, so an item got from TakeItem may be given a new role by it. Reused items stay
 * as they were left, so the caller has to show them again.
 */
#pragma once
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Reusable list entries of one kind made from a template. The pool never destroys and never shows
// an item: releasing hides it and keeps it for the next rebuild.
template <class T> class ComponentPool {
public:
    using ItemAction = std::function<void(int, T*)>;
    using HideAction = std::function<void(int, T*)>;
    using CreatedAction = std::function<void(T*)>;
    using DoneAction = std::function<void(int)>;

    // Makes the first loopItem items the active ones (creating what is missing) and releases the rest.
    void EnsureCount(int loopItem, const std::shared_ptr<engine::Template>& itemTemplate, engine::Transform* parent,
                     ItemAction itemAction = {}, HideAction onPooledItemToMuch = {}, CreatedAction onItemCreated = {});
    // Hands out the first free item, or a new one; it is put under parent and left as it was (hidden when reused).
    T* TakeItem(const std::shared_ptr<engine::Template>& itemTemplate, engine::Transform* parent, CreatedAction onItemCreated = {});
    // Hides the active item at index and frees it; out-of-range indices do nothing.
    void ReleaseAt(int index, HideAction onPooledItemToMuch = {});
    // Releases the given item when it is active.
    void Release(T* item, HideAction onPooledItemToMuch = {});
    // Releases every active item, the last one first.
    void ReleaseAll(HideAction onPooledItemToMuch = {});
    // The active item at index, or null.
    T* GetActiveItem(int index) const;
    // EnsureCount with one item per element, itemAction getting (element, item).
    template <class Range, class Action> void EnsureForEach(const Range& elements, const std::shared_ptr<engine::Template>& itemTemplate,
                                                            engine::Transform* parent, Action itemAction,
                                                            HideAction onPooledItemToMuch = {});
    // EnsureCount one item per wait of delay seconds of scaled time; start it on a behaviour.
    engine::Routine EnsureCountOverTime(int loopItem, std::shared_ptr<engine::Template> itemTemplate, engine::Transform* parent,
                                        double delay, ItemAction itemAction = {}, HideAction onPooledItemToMuch = {},
                                        DoneAction onInitializeDone = {});
    // EnsureCount one item per wait given by the caller; start it on a behaviour.
    engine::Routine EnsureCountOverTime(int loopItem, std::shared_ptr<engine::Template> itemTemplate, engine::Ref<engine::Transform> parent,
                                        engine::Wait::Awaiter delayInstruction, ItemAction itemAction = {},
                                        HideAction onPooledItemToMuch = {}, DoneAction onInitializeDone = {});

    // Every item the pool made, in creation order.
    std::vector<T*> allItems() const { return Live(allItems_); }
    // The handed-out items, in hand-out order.
    std::vector<T*> activeItems() const { return Live(activeItems_); }
    // The released items, the next to be reused first.
    std::vector<T*> freeItems() const { return Live(freeItems_); }

private:
    using List = std::vector<engine::Ref<T>>;

    T* CreateItem(const std::shared_ptr<engine::Template>& itemTemplate, engine::Transform* parent);
    void ReleaseSurplusAt(int index, const HideAction& onPooledItemToMuch);
    static void Hide(int index, T* item, const HideAction& onPooledItemToMuch);
    void BeginRebuild();
    static std::vector<T*> Live(const List& list);
    int allCount() const { return static_cast<int>(allItems_.size()); }

    // The indices of a rebuild are positions in this list, which is why an item keeps its place
    // from one rebuild to the next.
    List allItems_;
    // A position here is the index ReleaseAt and GetActiveItem take; it moves down by one when an
    // earlier item is released.
    List activeItems_;
    // Works as a queue: releases join at the back and TakeItem takes from the front.
    List freeItems_;
};

template <class T> void ComponentPool<T>::EnsureCount(int loopItem, const std::shared_ptr<engine::Template>& itemTemplate,
                                                      engine::Transform* parent, ItemAction itemAction, HideAction onPooledItemToMuch,
                                                      CreatedAction onItemCreated)
{
    BeginRebuild();
    // Covers both growing and shrinking. With 5 items made and loopItem 3, n is 5: items 0 to 2
    // become active, 3 and 4 are released. With 2 made and loopItem 4, n is 4 and two are created.
    const int n = std::max(allCount(), loopItem);
    for (int i = 0; i < n; ++i) {
        if (i < allCount() && i >= loopItem) {
            ReleaseSurplusAt(i, onPooledItemToMuch);
            continue;
        }
        T* item = nullptr;
        if (i < allCount()) {
            item = allItems_[i].get();
        } else {
            item = CreateItem(itemTemplate, parent);
            // Creation starts only past the last existing item, so stopping here leaves every
            // older item already in the active list.
            if (!item) return;
            // Runs once in an item's life and before its first itemAction, which suits one-time
            // setup such as adding listeners.
            if (onItemCreated) onItemCreated(item);
        }
        if (itemAction) itemAction(i, item);
        // The item joins after its action has run, so itemAction cannot yet find it through
        // GetActiveItem.
        activeItems_.push_back(item);
    }
}

template <class T>
T* ComponentPool<T>::TakeItem(const std::shared_ptr<engine::Template>& itemTemplate, engine::Transform* parent, CreatedAction onItemCreated)
{
    // Drops references that have gone null while waiting, because the item taken below is used
    // without another check.
    std::erase_if(freeItems_, [](const engine::Ref<T>& r) { return !r; });
    T* item = nullptr;
    if (freeItems_.empty()) {
        item = CreateItem(itemTemplate, parent);
        if (!item) return nullptr;
        if (onItemCreated) onItemCreated(item);
    } else {
        item = freeItems_.front().get();
        freeItems_.erase(freeItems_.begin());
    }
    activeItems_.push_back(item);
    // A reused item may have been handed out under another parent before, so it is moved on every
    // hand-out.
    item->transform()->SetParent(parent, true);
    return item;
}

template <class T> void ComponentPool<T>::ReleaseAt(int index, HideAction onPooledItemToMuch)
{
    if (index < 0 || index >= static_cast<int>(activeItems_.size())) return;
    // Holds its own reference, since the entry in activeItems_ is erased below.
    engine::Ref<T> item = activeItems_[index];
    // Hiding comes first so the callback gets the index while the item is still active. The
    // callback must not change the active list, because the same index is used for the erase.
    Hide(index, item.get(), onPooledItemToMuch);
    freeItems_.push_back(item);
    activeItems_.erase(activeItems_.begin() + index);
}

template <class T> void ComponentPool<T>::Release(T* item, HideAction onPooledItemToMuch)
{
    auto it = std::find(activeItems_.begin(), activeItems_.end(), item);
    if (item && it != activeItems_.end()) ReleaseAt(static_cast<int>(it - activeItems_.begin()), onPooledItemToMuch);
}

template <class T> void ComponentPool<T>::ReleaseAll(HideAction onPooledItemToMuch)
{
    // Going backwards removes only the last entry each time, so the remaining indices stay valid.
    // Releasing A, B, C frees them as C, B, A, and the next TakeItem hands out C.
    for (int i = static_cast<int>(activeItems_.size()) - 1; i >= 0; --i) ReleaseAt(i, onPooledItemToMuch);
}

template <class T> T* ComponentPool<T>::GetActiveItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(activeItems_.size())) return nullptr;
    // Can be null inside the range too, when the reference has gone null. Such entries still count
    // here but are left out of activeItems(), so the two can number items differently.
    return activeItems_[index].get();
}

template <class T> template <class Range, class Action>
void ComponentPool<T>::EnsureForEach(const Range& elements, const std::shared_ptr<engine::Template>& itemTemplate,
                                     engine::Transform* parent, Action itemAction, HideAction onPooledItemToMuch)
{
    BeginRebuild();
    int i = 0;
    for (const auto& element : elements) {
        // There is no created callback in this variant, so itemAction has to do the full setup for
        // new and reused items alike.
        T* item = i < allCount() ? allItems_[i].get() : CreateItem(itemTemplate, parent);
        if (!item) break;
        itemAction(element, item);
        activeItems_.push_back(item);
        ++i;
    }
    // i continues from the number of elements placed: 3 elements over 5 existing items release
    // items 3 and 4.
    for (; i < allCount(); ++i) ReleaseSurplusAt(i, onPooledItemToMuch);
}

template <class T> engine::Routine ComponentPool<T>::EnsureCountOverTime(int loopItem, std::shared_ptr<engine::Template> itemTemplate,
                                                                         engine::Transform* parent, double delay, ItemAction itemAction,
                                                                         HideAction onPooledItemToMuch, DoneAction onInitializeDone)
{
    // Wraps the parent in a Ref and the delay in an awaiter, then hands over to the overload that
    // holds the loop.
    return EnsureCountOverTime(loopItem, std::move(itemTemplate), engine::Ref<engine::Transform>(parent), engine::Wait::Seconds(delay),
                               std::move(itemAction), std::move(onPooledItemToMuch), std::move(onInitializeDone));
}

// The parameters are taken by value because they have to live in the routine across its waits. The
// parent is a Ref so that it is looked up again for each new item instead of being kept as a bare
// pointer.
template <class T> engine::Routine ComponentPool<T>::EnsureCountOverTime(int loopItem, std::shared_ptr<engine::Template> itemTemplate,
                                                                         engine::Ref<engine::Transform> parent,
                                                                         engine::Wait::Awaiter delayInstruction, ItemAction itemAction,
                                                                         HideAction onPooledItemToMuch, DoneAction onInitializeDone)
{
    BeginRebuild();
    int n = std::max(allCount(), loopItem);
    for (int i = 0; i < n; ++i) {
        T* item = nullptr;
        if (i >= allCount()) {
            item = CreateItem(itemTemplate, parent.get());
        } else if (i < loopItem) {
            item = allItems_[i].get();
        } else {
            // Surplus items are released without a wait, so shrinking the list adds no delay of
            // its own.
            ReleaseSurplusAt(i, onPooledItemToMuch);
            continue;
        }
        if (!item) {
            // A failed creation ends the loop, and the done callback then gets the number of items
            // placed so far.
            n = i;
            break;
        }
        if (itemAction) itemAction(i, item);
        activeItems_.push_back(item);
        // Waits after each placed item, the last one included, so onInitializeDone comes one delay
        // after it. During the waits the pool must stay alive and no other rebuild should run on
        // it, since this loop goes on filling the same lists.
        co_await delayInstruction;
    }
    // Without a failure n is the larger of the two counts, not the active one: 5 items made and
    // loopItem 3 report 5.
    if (onInitializeDone) onInitializeDone(n);
}

template <class T> T* ComponentPool<T>::CreateItem(const std::shared_ptr<engine::Template>& itemTemplate, engine::Transform* parent)
{
    const std::string kind = engine::TypeRegistry::NameOf<T>();
    if (!itemTemplate) {
        engine::Log::Error("ComponentPool<{}>: no item template to make an item from", kind);
        return nullptr;
    }
    engine::GameObject* made = itemTemplate->Instantiate(parent);
    T* item = made ? made->GetComponent<T>() : nullptr;
    if (!item) {
        engine::Log::Error("ComponentPool<{}>: template '{}' makes no {}", kind, itemTemplate->path(), kind);
        // The object lacks the wanted component and enters no list, so it is destroyed here
        // instead of being left under the parent.
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    allItems_.push_back(item);
    return item;
}

template <class T> void ComponentPool<T>::ReleaseSurplusAt(int index, const HideAction& onPooledItemToMuch)
{
    // Unlike ReleaseAt, the index counts in allItems_, and nothing is erased from activeItems_
    // because the rebuild has not put this item there.
    Hide(index, allItems_[index].get(), onPooledItemToMuch);
    freeItems_.push_back(allItems_[index]);
}

template <class T> void ComponentPool<T>::Hide(int index, T* item, const HideAction& onPooledItemToMuch)
{
    if (!item) return;
    // A given callback replaces the default hiding, so it has to deactivate the item itself if the
    // item should disappear.
    if (onPooledItemToMuch) onPooledItemToMuch(index, item);
    else item->gameObject()->SetActive(false);
}

template <class T> void ComponentPool<T>::BeginRebuild()
{
    // Pruning first closes the gaps, so the rebuild can index allItems_ without meeting null
    // references. Items behind a gap move down and may get a different index than before.
    std::erase_if(allItems_, [](const engine::Ref<T>& r) { return !r; });
    // Both lists can be emptied because the rebuild sorts the surviving items of allItems_ into
    // active or free again.
    activeItems_.clear();
    freeItems_.clear();
}

template <class T> std::vector<T*> ComponentPool<T>::Live(const List& list)
{
    // Builds a new list on each call, so callers may release items while looping over the result.
    std::vector<T*> out;
    for (const auto& r : list)
        if (T* t = r.get()) out.push_back(t);
    return out;
}
