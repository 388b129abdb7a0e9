/*
 * Tests a single item container, and swaps between two, by comparing slot contents and the changes
 * reported to a listener. Recorder turns each report into a short text, and both recorders write
 * to one event list, so the order across containers is visible. The bag and the hand share a
 * listener while the chest has another, and this decides whether a swap is reported as one move or
 * as two writes. Setup writes are reported as well, so tests clear the list before the step they
 * check.
 */
#include "game/items/inventory/ItemContainer.h"

#include "FeedLines.h"
#include "engine/core/Loop.h"
#include "game/core/DataManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/ItemContainerListener.h"
#include "game/museum/monsters/MonsterManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Writes every reported change as "name+slot/source", "name-slot/source" or "name:from>to".
class Recorder : public ItemContainerListener {
public:
    // Keeps a reference to the list and not a copy, so the list has to outlive the recorder. The
    // swap source is the value handed out when a swap with another owner's container needs one.
    Recorder(std::vector<std::string>& lines, ItemChangeSource swapSource) : lines_(lines), swapSource_(swapSource) {}
    void OnSlotAdded(ItemContainer& c, int slot, ItemChangeSource s) override { lines_.push_back(Name(c) + "+" + Slot(slot, s)); }
    void OnSlotDestroyed(ItemContainer& c, int slot, ItemChangeSource s) override { lines_.push_back(Name(c) + "-" + Slot(slot, s)); }
    void OnSlotsSwapped(ItemContainer& from, int fromSlot, ItemContainer& to, int toSlot) override
    {
        // A swap is reported once for both slots and without a source, for example "bag:3>hand:0".
        lines_.push_back(Name(from) + ":" + std::to_string(fromSlot) + ">" + Name(to) + ":" + std::to_string(toSlot));
    }
    ItemChangeSource SwapSource() const override { return swapSource_; }
    // The names the containers are written with.
    std::vector<std::pair<const ItemContainer*, std::string>> names;

private:
    std::string Name(const ItemContainer& c) const
    {
        // Containers are matched by address, so two with equal contents keep separate names. One
        // that was never listed shows up as "?" in the events, which makes the comparison fail
        // visibly.
        for (const auto& [container, name] : names)
            if (container == &c) return name;
        return "?";
    }
    // The source is written as its number: slot 1 changed with source 0 gives "1/0".
    static std::string Slot(int slot, ItemChangeSource s) { return std::to_string(slot) + "/" + std::to_string(static_cast<int>(s)); }

    std::vector<std::string>& lines_;
    ItemChangeSource swapSource_;
};

// A bag and a hand of one owner and a chest of another, each of four slots.
class ItemContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names refer to the fixture's own containers, which live as long as the recorders
        // that look them up.
        inventory.names = {{&bag, "bag"}, {&hand, "hand"}};
        chestOwner.names = {{&chest, "chest"}};
        for (ItemContainer* c : {&bag, &hand, &chest}) c->Build(4);
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    static ItemContainer::Item Item(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // The item IDs and property texts of the slots, "-" for empty ones.
    static std::vector<std::string> Contents(const ItemContainer& c)
    {
        std::vector<std::string> out;
        for (const ItemDataRuntime& s : c.Slots())
            out.push_back(s.IsEmpty() ? "-" : s.ItemData->ItemID() + (s.ItemProperties.empty() ? "" : "=" + s.ItemProperties));
        return out;
    }

    // The declaration order matters: members are built from top to bottom, the recorders refer to
    // this list and the containers point to the recorders. Destruction runs the other way, so
    // nothing outlives what it refers to.
    std::vector<std::string> events;
    Recorder inventory{events, ItemChangeSource::Inventory};
    Recorder chestOwner{events, ItemChangeSource::Chest};
    // Ownership is expressed through the listener alone: bag and hand are given the same one and
    // count as one owner, the chest does not.
    ItemContainer bag{&inventory}, hand{&inventory}, chest{&chestOwner};
};

TEST_F(ItemContainerTest, AddingFillsTheFirstFreeSlotsAndAFullContainerRefuses)
{
    // Leaves a gap at slot 1 and a free slot at 3, so the first add must use the gap and not
    // continue after the last item.
    bag.Write(0, Item("box"), "", ItemChangeSource::System);
    bag.Write(2, Item("box"), "", ItemChangeSource::System);
    events.clear();
    // The result is the number of items placed, not a slot. The event "bag+1/0" shows slot 1 and
    // source number 0, the value of Pickables.
    EXPECT_EQ(bag.Add(Item("jar-sealed"), "mossback|2", ItemChangeSource::Pickables, 1, false, false), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"bag+1/0"}));
    EXPECT_EQ(bag.Add(Item("lamp"), "", ItemChangeSource::System, 3, false, false), 1) << "one slot was left";
    EXPECT_EQ(Contents(bag), (std::vector<std::string>{"box", "jar-sealed=mossback|2", "box", "lamp"}));
    EXPECT_TRUE(bag.IsFull());
    events.clear();
    // A full container answers 0 and reports no change, so the caller has to deal with the item it
    // still holds.
    EXPECT_EQ(bag.Add(Item("chair"), "", ItemChangeSource::System, 1, false, false), 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bag.Count("box"), 2);
}

TEST_F(ItemContainerTest, AJarAddedWithNoticeNamesItsMonsterOnlyWhereTheContainerSaysSo)
{
    FeedLines feed;
    Registration<PlayerNotices>::Handle feedJoin(&feed);
    MonsterManager::Instance()->Initialize();
    // The last two arguments ask for a notice and allow it to name the monster. The bag's jar
    // gives the monster's name, the chest's jar gives the jar's name key, and the lamp asks for no
    // notice, so three adds produce two lines.
    bag.Add(Item("jar-sealed"), "emberling|3", ItemChangeSource::System, 1, true, true);
    chest.Add(Item("jar-sealed"), "emberling|3", ItemChangeSource::System, 1, true, false);
    bag.Add(Item("lamp"), "", ItemChangeSource::System, 1, false, true);
    feedJoin.Leave();
    EXPECT_EQ(feed.lines, (std::vector<std::string>{"/Emberling - Tier 3", "item-jar-sealed-name/"}));
}

TEST_F(ItemContainerTest, AJarWhosePropertyTextNamesNoMonsterIsAnnouncedAsTheJar)
{
    FeedLines feed;
    Registration<PlayerNotices>::Handle feedJoin(&feed);
    MonsterManager::Instance()->Initialize();
    // In order: no separator, a tier that is no number, an empty tier, tiers above and below the
    // range, no monster ID, neither part, and a number followed by another character. Each must
    // fall back to the jar's name.
    for (const char* text : {"emberling", "emberling|x", "emberling|", "emberling|9", "emberling|-1", "|2", "|", "emberling|2x"}) {
        feed.lines.clear();
        bag.Add(Item("jar-sealed"), text, ItemChangeSource::System, 1, true, true);
        EXPECT_EQ(feed.lines, std::vector<std::string>{"item-jar-sealed-name/"}) << text;
        // Frees slot 0 again for the next text. There are eight texts and four slots, so without
        // this the later jars would find no room.
        bag.Remove(0, ItemChangeSource::System);
    }
}

TEST_F(ItemContainerTest, RemovingByCountStopsAtTheFirstMissAndKeepsWhatWasRemoved)
{
    // Holds the slots before the call, the amount to remove, the expected result, the slots
    // afterwards and the events.
    struct Case {
        std::vector<std::string> held;
        int amount;
        bool result;
        std::vector<std::string> left, events;
    };
    // In the first case two of three lamps go, lowest slots first, and the lamp in slot 3 stays.
    // In the second only one of two exists: it is removed and reported, yet the result is false.
    // An amount of 0 also returns false and leaves a held lamp alone.
    const Case cases[] = {
        {{"lamp", "box", "lamp", "lamp"}, 2, true, {"-", "box", "-", "lamp"}, {"bag-0/1", "bag-2/1"}},
        {{"box", "lamp", "-", "-"}, 2, false, {"box", "-", "-", "-"}, {"bag-1/1"}},
        {{"lamp", "-", "-", "-"}, 0, false, {"lamp", "-", "-", "-"}, {}},
        {{"box", "-", "-", "-"}, 1, false, {"box", "-", "-", "-"}, {}},
    };
    for (const Case& c : cases) {
        // Rebuilding empties the four slots, so items left by the previous case do not count in
        // this one.
        bag.Build(4);
        for (int i = 0; i < 4; ++i)
            if (c.held[i] != "-") bag.Write(i, Item(c.held[i]), "", ItemChangeSource::System);
        events.clear();
        EXPECT_EQ(bag.RemoveCopies("lamp", c.amount, ItemChangeSource::System), c.result) << c.amount;
        EXPECT_EQ(Contents(bag), c.left) << c.amount;
        EXPECT_EQ(events, c.events) << c.amount;
    }
    // With four slots, 4 is the first index past the end; it and -1 are refused rather than read.
    EXPECT_FALSE(bag.Remove(4, ItemChangeSource::System));
    EXPECT_FALSE(bag.Remove(-1, ItemChangeSource::System));
}

TEST_F(ItemContainerTest, ASwapWithinOneOwnerIsAMoveAndAcrossOwnersAWriteOfBothSlots)
{
    // Holds the two slots to swap, the expected result, the contents of all three containers
    // afterwards and the events.
    struct Case {
        ItemContainer* from;
        int fromSlot;
        ItemContainer* to;
        int toSlot;
        bool swapped;
        std::vector<std::string> bag, hand, chest, events;
    };
    // The cases run in sequence on the same containers without a rebuild, so each expected state
    // starts from the one before it. Adding, removing or reordering a case changes what the later
    // ones must expect.
    const Case cases[] = {
        // Within the bag: a move of both slots.
        {&bag, 0, &bag, 3, true, {"-", "-", "-", "box"}, {"lamp", "-", "-", "-"}, {"chair", "-", "-", "-"}, {"bag:0>bag:3"}},
        // Bag to hand, one owner: still a move.
        {&bag, 3, &hand, 0, true, {"-", "-", "-", "lamp"}, {"box", "-", "-", "-"}, {"chair", "-", "-", "-"}, {"bag:3>hand:0"}},
        // Chest to bag: both slots written with the chest's source.
        {&chest, 0, &bag, 3, true, {"-", "-", "-", "chair"}, {"box", "-", "-", "-"}, {"lamp", "-", "-", "-"}, {"chest+0/3", "bag+3/3"}},
        // Hand to an empty chest slot: the item moves; both writes carry the hand's source.
        {&hand, 0, &chest, 2, true, {"-", "-", "-", "chair"}, {"-", "-", "-", "-"}, {"lamp", "-", "box", "-"}, {"hand+0/2", "chest+2/2"}},
        // Within the chest.
        {&chest, 2, &chest, 1, true, {"-", "-", "-", "chair"}, {"-", "-", "-", "-"}, {"lamp", "box", "-", "-"}, {"chest:2>chest:1"}},
        // A missing slot on either side refuses the swap and changes nothing.
        {&chest, 1, &bag, 4, false, {"-", "-", "-", "chair"}, {"-", "-", "-", "-"}, {"lamp", "box", "-", "-"}, {}},
        {&hand, -1, &chest, 0, false, {"-", "-", "-", "chair"}, {"-", "-", "-", "-"}, {"lamp", "box", "-", "-"}, {}},
    };
    // The state before the first case: one item in slot 0 of each container.
    bag.Write(0, Item("box"), "", ItemChangeSource::System);
    hand.Write(0, Item("lamp"), "", ItemChangeSource::System);
    chest.Write(0, Item("chair"), "", ItemChangeSource::System);
    for (const Case& c : cases) {
        events.clear();
        EXPECT_EQ(ItemContainer::Swap(*c.from, c.fromSlot, *c.to, c.toSlot), c.swapped) << c.events.size();
        // A refused swap lists no events, so the label must not read events[0] in that case.
        EXPECT_EQ(Contents(bag), c.bag) << (c.events.empty() ? "refused" : c.events[0]);
        EXPECT_EQ(Contents(hand), c.hand) << (c.events.empty() ? "refused" : c.events[0]);
        EXPECT_EQ(Contents(chest), c.chest) << (c.events.empty() ? "refused" : c.events[0]);
        EXPECT_EQ(events, c.events);
    }
    for (const ItemContainer* c : {&bag, &hand, &chest})
        for (int i = 0; i < c->Size(); ++i) EXPECT_EQ(c->Slots()[i].ItemSlot, i) << "every slot keeps its index";
}

TEST_F(ItemContainerTest, SortingKeepsTheOrderOfEqualSlotsAndRenumbers)
{
    // Enough slots that a sort which does not keep the order of equal slots shows it.
    chest.Build(40);
    std::vector<std::string> boxes;
    for (int i = 0; i < 40; ++i) {
        // Every third slot stays empty. Of 40 slots, 14 hold boxes (0, 3 up to 39), 13 hold jars
        // and 13 are empty.
        if (i % 3 == 2) continue;
        // A box carries its old slot number as property text. All boxes compare equal by type, so
        // the text is what reveals whether their order survived.
        chest.Write(i, Item(i % 3 ? "jar" : "box"), i % 3 ? "" : std::to_string(i), ItemChangeSource::System);
        if (i % 3 == 0) boxes.push_back("box=" + std::to_string(i));
    }
    events.clear();
    chest.Sort(ItemRuntimeComparer(ItemSortType::ItemType, true));
    const std::vector<std::string> sorted = Contents(chest);
    // The 14 boxes fill slots 0 to 13 and the 13 jars slots 14 to 26, which makes 27 the first
    // empty slot.
    EXPECT_EQ(std::vector<std::string>(sorted.begin(), sorted.begin() + 14), boxes) << "boxes first, in their old order";
    EXPECT_EQ(sorted[14], "jar");
    EXPECT_EQ(sorted[26], "jar");
    EXPECT_EQ(sorted[27], "-");
    for (int i = 0; i < 40; ++i) EXPECT_EQ(chest.Slots()[i].ItemSlot, i);
    // The end of the range is exclusive, so slots 13 to 15 are sorted, holding "box=39", "jar" and
    // "jar". With the flag false the jars come first and the box moves to slot 15, while "box=36"
    // in slot 12 stays.
    chest.Sort(ItemRuntimeComparer(ItemSortType::ItemType, false), 13, 16);
    EXPECT_EQ((std::vector<std::string>{Contents(chest)[13], Contents(chest)[14], Contents(chest)[15]}),
              (std::vector<std::string>{"jar", "jar", "box=39"}))
        << "only the range is sorted";
    EXPECT_EQ(Contents(chest)[12], "box=36");
    EXPECT_TRUE(events.empty()) << "sorting reports nothing";
}

} // namespace

// A record that cannot be placed must survive a load and a save, or an item unknown today would be
// lost from the player's data for good.
TEST_F(ItemContainerTest, SavedItemsThatDoNotFitAreSetAsideAndSavedBackUnchanged)
{
    using Record = ItemDataWithPropertiesSaveData;
    // The setAside list is given in the order expected both from SetAside() and at the front of
    // the saved records.
    struct Case {
        const char* what;
        std::vector<Record> saved;
        std::vector<std::string> contents;
        std::vector<Record> setAside;
    };
    // When two records claim slot 2, the later one is placed and the earlier one is set aside.
    // Slots 4 and -1 both lie outside a bag of four, and an unknown ID keeps its property text
    // "red" as well.
    const std::vector<Case> cases = {
        {"an unknown item id", {{"box", 0, ""}, {"gone-item", 1, "red"}}, {"box", "-", "-", "-"}, {{"gone-item", 1, "red"}}},
        {"a slot past the end", {{"lamp", 4, ""}, {"lamp", -1, ""}}, {"-", "-", "-", "-"}, {{"lamp", 4, ""}, {"lamp", -1, ""}}},
        {"two records in one slot",
         {{"box", 2, ""}, {"jar-sealed", 2, "mossback|2"}},
         {"-", "-", "jar-sealed=mossback|2", "-"},
         {{"box", 2, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with a rebuilt bag, so the records set aside by the previous case do
        // not appear in this one's list.
        bag.Build(4);
        bag.Load(c.saved, "bag");
        EXPECT_EQ(Contents(bag), c.contents);
        EXPECT_EQ(bag.SetAside(), c.setAside);
        // Builds the expected save: the set-aside records first, then those that were placed, in
        // their saved order. That equals slot order here because no case places more than one
        // record.
        std::vector<Record> expected = c.setAside;
        for (const Record& r : c.saved)
            if (std::find(c.setAside.begin(), c.setAside.end(), r) == c.setAside.end()) expected.push_back(r);
        EXPECT_EQ(bag.Save(), expected) << "every saved record is written back, the set-aside ones first";
    }
    bag.Build(4);
    // The unknown item is set aside and does not occupy slot 0, so the chair can be written there.
    // The save then holds two records for the same slot.
    bag.Load({{"gone-item", 0, ""}}, "bag");
    bag.Write(0, Item("chair"), "", ItemChangeSource::System);
    const std::vector<Record> saved = bag.Save();
    bag.Build(4);
    bag.Load(saved, "bag");
    EXPECT_EQ(Contents(bag), (std::vector<std::string>{"chair", "-", "-", "-"})) << "the slot's new item wins over the set-aside one";
    EXPECT_EQ(bag.SetAside(), (std::vector<Record>{{"gone-item", 0, ""}}));
    // A second round trip checks that the list is stable: the set-aside record is neither doubled
    // nor dropped, and it stays ahead of the chair.
    const std::vector<Record> savedAgain = bag.Save();
    bag.Build(4);
    bag.Load(savedAgain, "bag");
    EXPECT_EQ(bag.Save(), (std::vector<Record>{{"gone-item", 0, ""}, {"chair", 0, ""}})) << "saving and loading again changes nothing";
}
