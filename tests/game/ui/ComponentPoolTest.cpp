/*
 * Checks ComponentPool by following its three lists: all items in creation order, the active ones
 * and the free ones. EnsureCount and EnsureForEach bring the active list to a wanted size,
 * TakeItem adds one item, and the release methods move items to the free list, whose order decides
 * what is reused next. Items come from a small template built in memory and registered by name. A
 * fixture begins with an empty pool, and the engine loop is shut down after each test.
 */
#include "game/ui/widgets/ComponentPool.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Has no behaviour of its own; it gives the pool a component type to look for on each instance.
class PoolItem : public engine::Behaviour {};

// Only hosts the timed routine. It is added directly in code and not through a template, so it
// needs no registration.
class PoolOwner : public engine::Behaviour {};

// The test's own types, registered once per process.
void RegisterTestTypes()
{
    static bool registered = false;
    // SetUp calls this before each test, so later calls have to return without registering the
    // name again.
    if (registered) return;
    registered = true;
    // The name has to match the "type" entry in the template's JSON, which is how an instance gets
    // its PoolItem.
    engine::TypeRegistry::Component<PoolItem>("PoolItem");
}

using Pool = ComponentPool<PoolItem>;
using Calls = std::vector<std::pair<int, PoolItem*>>;

class ComponentPoolTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTypes(); }
    void TearDown() override { engine::Loop::Shutdown(); }

    // A pool of count items, all active.
    void Fill(int count) { pool.EnsureCount(count, itemTemplate, parent); }
    // The returned action holds a reference to calls, so the vector must outlive the pool call it
    // is passed to.
    Pool::HideAction Record(Calls& calls)
    {
        return [&calls](int i, PoolItem* item) { calls.emplace_back(i, item); };
    }

    // The height of 5 is there to be checked: an item placed under the list has to keep the
    // template's local position.
    std::shared_ptr<engine::Template> itemTemplate = std::make_shared<engine::Template>(
        "UI/PoolItem", "UI/PoolItem.json",
        nlohmann::json{{"name", "Item"}, {"transform", {{"position", {0, 5, 0}}}}, {"components", {{{"type", "PoolItem"}}}}});
    engine::Transform* parent = engine::GameObject::Create("List")->transform();
    Pool pool;
};

// The fill action receives indices 0 to 2, and the create action sees the items in the same order
// as allItems.
TEST_F(ComponentPoolTest, EnsureCountOnEmptyPoolCreatesUnderParent)
{
    std::vector<PoolItem*> created;
    std::vector<int> filled;
    pool.EnsureCount(
        3, itemTemplate, parent, [&](int i, PoolItem*) { filled.push_back(i); }, {}, [&](PoolItem* item) { created.push_back(item); });
    EXPECT_EQ(created, pool.allItems());
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(pool.activeItems().size(), 3u);
    for (PoolItem* item : created) {
        EXPECT_EQ(item->transform()->parent(), parent);
        EXPECT_EQ(item->transform()->localPosition().y, 5.0f);
    }
}

// Going from 5 to 3 keeps the first three and frees the last two in order. Item 0 is moved away
// first, because items that stay active must keep their current parent.
TEST_F(ComponentPoolTest, ShrinkingReusesInPlaceAndHidesTheSurplus)
{
    Fill(5);
    auto all = pool.allItems();
    engine::Transform* elsewhere = engine::GameObject::Create("Elsewhere")->transform();
    all[0]->transform()->SetParent(elsewhere);
    int created = 0;
    pool.EnsureCount(3, itemTemplate, parent, {}, {}, [&](PoolItem*) { ++created; });
    EXPECT_EQ(created, 0);
    EXPECT_EQ(pool.activeItems(), (std::vector<PoolItem*>{all[0], all[1], all[2]}));
    EXPECT_EQ(pool.freeItems(), (std::vector<PoolItem*>{all[3], all[4]}));
    EXPECT_EQ(all[0]->transform()->parent(), elsewhere);
    EXPECT_FALSE(all[3]->gameObject()->activeSelf());
    EXPECT_FALSE(all[4]->gameObject()->activeSelf());
    EXPECT_TRUE(all[2]->gameObject()->activeSelf());
}

// A negative count acts as zero, both on a pool that has no items and on a full one. The second
// pass reuses the pool the first one emptied, so Fill has to bring it back from all hidden.
TEST_F(ComponentPoolTest, ZeroOrNegativeCountHidesEverything)
{
    for (int count : {0, -2}) {
        Pool fresh;
        fresh.EnsureCount(count, itemTemplate, parent);
        EXPECT_TRUE(fresh.allItems().empty());
        Fill(5);
        pool.EnsureCount(count, itemTemplate, parent);
        EXPECT_TRUE(pool.activeItems().empty());
        EXPECT_EQ(pool.freeItems(), pool.allItems());
        for (PoolItem* item : pool.allItems()) EXPECT_FALSE(item->gameObject()->activeSelf());
    }
}

// A hide action gets the index and item of each surplus entry, here 3 and 4. The pool then leaves
// the object active, so hiding it becomes the action's job.
TEST_F(ComponentPoolTest, HideCallbackReplacesDeactivation)
{
    Fill(5);
    Calls hidden;
    pool.EnsureCount(3, itemTemplate, parent, {}, Record(hidden));
    auto all = pool.allItems();
    EXPECT_EQ(hidden, (Calls{{3, all[3]}, {4, all[4]}}));
    EXPECT_TRUE(all[3]->gameObject()->activeSelf());
}

// The free list is taken from the front: item 3, then item 4, and only then is a sixth made and
// put last among the active ones.
TEST_F(ComponentPoolTest, TakeItemReusesTheFirstFreeThenCreates)
{
    Fill(5);
    auto all = pool.allItems();
    pool.EnsureCount(3, itemTemplate, parent);
    engine::Transform* other = engine::GameObject::Create("Other")->transform();
    PoolItem* first = pool.TakeItem(itemTemplate, other);
    EXPECT_EQ(first, all[3]);
    EXPECT_EQ(first->transform()->parent(), other);
    // A reused item gets the new parent but stays inactive; whoever takes it has to activate it.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool.TakeItem(itemTemplate, other), all[4]);
    int created = 0;
    PoolItem* fresh = pool.TakeItem(itemTemplate, other, [&](PoolItem*) { ++created; });
    EXPECT_EQ(created, 1);
    EXPECT_EQ(pool.allItems().size(), 6u);
    EXPECT_EQ(pool.activeItems().back(), fresh);
    EXPECT_EQ(fresh->transform()->parent(), other);
}

// Releasing from index 2 down to 0 leaves the free list as 2, 1, 0. TakeItem takes from the front,
// so the last item comes back first.
TEST_F(ComponentPoolTest, ReleaseAllGoesBackwardsSoTheLastIsReusedFirst)
{
    Fill(3);
    auto all = pool.allItems();
    Calls hidden;
    pool.ReleaseAll(Record(hidden));
    EXPECT_EQ(hidden, (Calls{{2, all[2]}, {1, all[1]}, {0, all[0]}}));
    EXPECT_EQ(pool.TakeItem(itemTemplate, parent), all[2]);
}

// Once item 1 is released, the active list closes up to items 0 and 2, so index 1 means item 2 and
// index 2 is out of range. Releases of a bad index, a free item or null must not reach the hide
// action.
TEST_F(ComponentPoolTest, ReleasesOutOfRangeOrOfInactiveItemsChangeNothing)
{
    Fill(3);
    auto all = pool.allItems();
    pool.ReleaseAt(1);
    Calls hidden;
    pool.ReleaseAt(-1, Record(hidden));
    pool.ReleaseAt(2, Record(hidden));
    pool.Release(all[1], Record(hidden));
    pool.Release(nullptr, Record(hidden));
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(pool.activeItems(), (std::vector<PoolItem*>{all[0], all[2]}));
    EXPECT_EQ(pool.GetActiveItem(1), all[2]);
    EXPECT_EQ(pool.GetActiveItem(2), nullptr);
    EXPECT_EQ(pool.GetActiveItem(-1), nullptr);
    pool.Release(all[2]);
    // A released item goes to the end of the free list, behind the one freed earlier.
    EXPECT_EQ(pool.freeItems(), (std::vector<PoolItem*>{all[1], all[2]}));
}

// Two names use the first two of four items and free the rest. Five numbers then take those back
// and need one new item; the element type may differ between calls because the pool keeps only the
// items.
TEST_F(ComponentPoolTest, EnsureForEachFollowsTheCollection)
{
    Fill(4);
    auto all = pool.allItems();
    std::vector<std::string> names{"a", "b"};
    std::vector<std::string> seen;
    pool.EnsureForEach(names, itemTemplate, parent, [&](const std::string& s, PoolItem* item) {
        seen.push_back(s);
        item->SetName(s);
    });
    EXPECT_EQ(seen, names);
    EXPECT_EQ(all[1]->name(), "b");
    EXPECT_EQ(pool.freeItems(), (std::vector<PoolItem*>{all[2], all[3]}));
    std::vector<int> more{1, 2, 3, 4, 5};
    pool.EnsureForEach(more, itemTemplate, parent, [](int, PoolItem*) {});
    EXPECT_EQ(pool.activeItems().size(), 5u);
    EXPECT_TRUE(pool.freeItems().empty());
}

// The first item is filled without a wait and the second after 0.5 s, so 20 frames (0.33 s) show
// one and 40 frames (0.67 s) show two. Surplus items are hidden only after the second wait, near 1
// s, which the 70th frame (1.17 s) is past.
TEST_F(ComponentPoolTest, EnsureCountOverTimeShowsOneItemPerWait)
{
    Fill(4);
    auto* owner = parent->gameObject()->AddComponent<PoolOwner>();
    std::vector<int> filled;
    Calls hidden;
    // Stays at -1 until the routine ends. It then receives 4, the number of items in the pool and
    // not the 2 asked for.
    int done = -1;
    owner->StartRoutine(pool.EnsureCountOverTime(
        2, itemTemplate, parent, 0.5, [&](int i, PoolItem*) { filled.push_back(i); }, Record(hidden), [&](int n) { done = n; }));
    engine::Loop::RunFrames(20, 1.0f / 60.0f);
    EXPECT_EQ(filled, (std::vector<int>{0}));
    engine::Loop::RunFrames(20, 1.0f / 60.0f);
    EXPECT_EQ(filled, (std::vector<int>{0, 1}));
    EXPECT_TRUE(hidden.empty());
    EXPECT_EQ(done, -1);
    engine::Loop::RunFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_EQ(done, 4);
    EXPECT_EQ(pool.activeItems().size(), 2u);
}

// Both mistakes log an error and leave the pool empty: a template whose instance lacks the
// component gives null from TakeItem, and a null template makes EnsureCount create nothing.
TEST_F(ComponentPoolTest, TemplateWithoutTheComponentIsReportedAndMakesNothing)
{
    LogCapture log;
    auto bare = std::make_shared<engine::Template>("UI/Bare", "UI/Bare.json", nlohmann::json{{"name", "Bare"}});
    EXPECT_EQ(pool.TakeItem(bare, parent), nullptr);
    pool.EnsureCount(2, nullptr, parent);
    EXPECT_TRUE(pool.allItems().empty());
    EXPECT_TRUE(log.HasError("UI/Bare"));
    EXPECT_TRUE(log.HasError("no item template"));
}

} // namespace
