/*
 * Drives the inventory, chest and hotbar screens in the loaded test course, with the real scene
 * objects in place of fakes. Tests change the item lists through InventoryManager or Chest, or act
 * on the UI by clicks, drags and button presses, then check the lists, the buttons and the screen
 * state against each other. Opening and closing take several frames, so the helpers run some
 * before returning. A button's index is its place on the page shown, while a slot's index counts
 * through the whole list; the two differ on later bag pages.
 */
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInspector.h"
#include "game/core/DataManager.h"
#include "game/core/GameInputManager.h"
#include "game/items/inventory/BagItemSlotButtonScript.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/ChestSceneInstance.h"
#include "game/items/inventory/HotbarButtonScript.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/inventory/InventoryUIScript.h"
#include "game/items/inventory/UIBagItemSlots.h"
#include "game/items/inventory/UIChestItemSlots.h"
#include "game/items/inventory/UIHandItemSlots.h"
#include "game/items/inventory/UISwapItemSlot.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/interaction/InteractionButtonManager.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Item = std::shared_ptr<BuildSystem::BuildItem>;

// The test course with its inventory, screens and chests, as the game loads it.
class InventoryScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The content root has to be known before the scene files can be found and loaded.
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("TestCourse"), nullptr);
        // Half a second of frames lets the scene's objects start before they are looked up.
        Run(30);
        inventory = InventoryManager::Instance();
        screens = GameUIScreensManager::Instance();
        // The argument includes inactive objects, which is needed because the screen is closed at
        // this point.
        screen = engine::Object::FindObjectOfType<InventoryUIScript>(true);
        ASSERT_NE(screen, nullptr);
        bag = screen->UIBagItem();
        chestSlots = screen->UIChestItem();
        hand = engine::Object::FindObjectOfType<UIHandItemSlots>(true);
        ASSERT_TRUE(bag && chestSlots && hand);
        chest = engine::GameObject::Find("Chest Near Start")->GetComponent<Chest>();
    }
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
    static void Run(int frames) { engine::Loop::RunFrames(frames, 1.0f / 60.0f); }
    static Item ItemOf(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // Walks from the object up to its root and puts each parent's name in front, so a button B in
    // a list L under a root R gives "R/L/B". UiInspector finds its targets by such paths.
    static std::string PathOf(const engine::Component* c)
    {
        std::string path = c->gameObject()->name();
        for (const engine::GameObject* o = c->gameObject()->parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
        return path;
    }
    // Needs both conditions, since an active image without a sprite shows no item.
    static bool IconShown(const BaseItemSlotButtonScript* button)
    {
        return button->ItemImage()->gameObject()->activeSelf() && !button->ItemImage()->sprite().empty();
    }
    // Runs a third of a second so that the opening is over before a test looks at the screen.
    void OpenInventory()
    {
        screens->OpenInventoryScreen();
        Run(20);
    }
    // Goes through Execute, as the interaction button does, so selecting the chest and opening the
    // screen are both covered.
    void OpenChest()
    {
        chest->Execute();
        Run(20);
    }
    // Counts buttons on the visible page: on the second page button 5 stands for slot 30.
    BaseItemSlotButtonScript* BagButton(int i) const { return bag->listItemSlotPrefabs[i].get(); }
    BaseItemSlotButtonScript* ChestButton(int i) const { return chestSlots->listItemSlotPrefabs[i].get(); }
    BaseItemSlotButtonScript* HandButton(int i) const { return hand->listItemSlotPrefabs[i].get(); }
    // Counts slots through the whole bag, whichever page is shown.
    std::string BagID(int slot) const { return IDOf(inventory->ListGlobalBagItem.Slots()[slot]); }
    std::string HandID(int slot) const { return IDOf(inventory->ListHandItem()[slot]); }
    std::string ChestID(int slot) const { return IDOf(chest->ListChestItem()[slot]); }
    // An empty slot gives an empty string, so expected contents can be written as plain lists of
    // strings.
    static std::string IDOf(const ItemDataRuntime& slot) { return slot.IsEmpty() ? "" : slot.ItemData->ItemID(); }
    void PutInBag(const std::string& id, int slot, const std::string& properties = {})
    {
        inventory->AddItemToSlot(ItemOf(id), slot, properties, InventoryType::GlobalBag);
    }

    InventoryManager* inventory = nullptr;
    GameUIScreensManager* screens = nullptr;
    InventoryUIScript* screen = nullptr;
    UIBagItemSlots* bag = nullptr;
    UIChestItemSlots* chestSlots = nullptr;
    UIHandItemSlots* hand = nullptr;
    Chest* chest = nullptr;
};

TEST_F(InventoryScreenTest, TheBagOpensInPagesWithOneTabEachAndATabMoreWhenItGrows)
{
    // A page holds 25 slots, so slot 30 is the sixth on the second page.
    PutInBag("lamp", 30);
    OpenInventory();
    EXPECT_EQ(screens->currOpenedScreen(), screen);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameInputManager::Instance()->IsInUIPanel());
    EXPECT_EQ(screen->CurrWindow(), 0);
    EXPECT_TRUE(bag->_leftTabGroup->activeInHierarchy() && bag->_sortingGroupGO->activeInHierarchy() &&
                bag->_currencyGroupGO->activeInHierarchy());
    EXPECT_FALSE(bag->_topTabGroup->activeSelf());
    EXPECT_FALSE(screen->_chestParent->activeSelf());

    // Lists the tab texts in order and marks with a star the tab that cannot be pressed, which is
    // the current one.
    auto labels = [](ComponentPool<InventoryTab>& tabs) {
        std::vector<std::string> out;
        for (InventoryTab* tab : tabs.activeItems()) out.push_back(tab->TextTMP()->text() + (tab->Button()->interactable() ? "" : "*"));
        return out;
    };
    EXPECT_EQ(labels(bag->LeftTabs()), (std::vector<std::string>{"1*", "2"}));
    EXPECT_EQ(labels(bag->TopTabs()), (std::vector<std::string>{"1*", "2"}));
    EXPECT_FALSE(IconShown(BagButton(5))) << "slot 30 lies on the second page";

    // Ten more slots take the bag past 50, the most that two pages can hold, so a third tab has to
    // appear.
    inventory->AddSlotAmount(10);
    Run(1);
    EXPECT_EQ(labels(bag->LeftTabs()), (std::vector<std::string>{"1*", "2", "3"}));
    // Clicks at the tab's position instead of calling its handler, so the tab must also be
    // reachable by the pointer.
    engine::EventSystem::Click(glm::vec2(bag->LeftTabs().GetActiveItem(1)->Button()->rectTransform()->worldPosition()));
    EXPECT_EQ(bag->CurrTab(), 1);
    EXPECT_EQ(labels(bag->LeftTabs()), (std::vector<std::string>{"1", "2*", "3"}));
    EXPECT_EQ(BagButton(5)->ItemSlotIndex(), 30);
    EXPECT_TRUE(IconShown(BagButton(5)));
    // Slot 3 is on the first page, while the button with index 3 now stands for slot 28 and must
    // stay empty.
    PutInBag("box", 3);
    EXPECT_EQ(BagButton(3)->ItemSlotIndex(), 28) << "a change off the page redraws nothing";
    EXPECT_FALSE(IconShown(BagButton(3)));
}

TEST_F(InventoryScreenTest, SortingSortsThePageShownOnly)
{
    const std::vector<std::string> firstPage = {"box", "lamp", "chair"};
    for (int i = 0; i < 3; ++i) PutInBag(firstPage[i], i);
    // Leaves gaps at slots 26 and 28, so the sort has to close up the items as well as order them.
    PutInBag("box", 25);
    PutInBag("wall-picture", 27);
    PutInBag("chair", 29);
    OpenInventory();
    bag->ChangeTab(1);
    bag->SortItem(ItemSortType::ItemName);
    // The first page was not in sorted order either, so finding it unchanged shows that the sort
    // stopped at the page's edge.
    EXPECT_EQ((std::vector<std::string>{BagID(0), BagID(1), BagID(2)}), firstPage);
    EXPECT_EQ((std::vector<std::string>{BagID(25), BagID(26), BagID(27), BagID(28)}),
              (std::vector<std::string>{"wall-picture", "chair", "box", ""}));
    // Buttons 0 to 2 now show slots 25 to 27, and button 3 shows slot 28, which is empty after the
    // sort.
    EXPECT_TRUE(IconShown(BagButton(0)) && IconShown(BagButton(2)));
    EXPECT_FALSE(IconShown(BagButton(3)));
}

TEST_F(InventoryScreenTest, EachSortButtonSortsByItsOwnKind)
{
    const std::vector<std::string> start = {"jar", "box", "wall-picture", "lamp", "chair"};
    // Writes the five items to slots 0 to 4 ahead of each sort, so the direct call and the button
    // press start from the same order.
    auto arrange = [&] {
        for (int i = 0; i < static_cast<int>(start.size()); ++i) PutInBag(start[i], i);
    };
    auto page = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < static_cast<int>(start.size()); ++i) ids.push_back(BagID(i));
        return ids;
    };
    struct Case {
        const char* button;
        ItemSortType kind;
    };
    OpenInventory();
    for (Case c : {Case{"Sort By Type", ItemSortType::ItemType}, Case{"Sort By Name", ItemSortType::ItemName},
                   Case{"Sort By Rarity", ItemSortType::ItemRarity}}) {
        arrange();
        bag->SortItem(c.kind);
        // The result of the direct call serves as the reference, so the test needs no knowledge of
        // the items' types, names or rarities.
        const std::vector<std::string> expected = page();
        arrange();
        std::vector<std::string> warnings;
        const int listener = engine::Log::AddListener(engine::Log::Level::Warning,
                                                      [&](engine::Log::Level, const std::string& line) { warnings.push_back(line); });
        const bool pressed = engine::UiInspector::Press(PathOf(bag) + "/Sorting/" + c.button);
        // Removed before the ASSERT below, because a failed ASSERT leaves the test at once and the
        // listener would keep a reference to the destroyed warnings list.
        engine::Log::RemoveListener(listener);
        ASSERT_TRUE(pressed) << c.button;
        EXPECT_EQ(page(), expected) << c.button;
        EXPECT_TRUE(warnings.empty()) << c.button << ": " << (warnings.empty() ? "" : warnings.front());
    }
}

TEST_F(InventoryScreenTest, DraggingSwapsSlotsAcrossTheBagTheHandAndTheChest)
{
    std::vector<std::string> events;
    // Makes a listener that notes list, slot and source in one string: "bag+1/3" is a write to bag
    // slot 1 with source number 3. The inner function copies the prefix, since the parameter is
    // gone by the time an event fires, but refers to the shared events list.
    auto record = [&events](std::string what) {
        return [&events, what](int slot, ItemChangeSource source) {
            events.push_back(what + std::to_string(slot) + "/" + std::to_string(static_cast<int>(source)));
        };
    };
    inventory->onListGlobalBagItemAdded.AddListener(record("bag+"));
    inventory->onListHandItemAdded_.AddListener(record("hand+"));
    // The chest's event also passes the chest itself, so a wrapper drops that argument before
    // recording.
    chest->onListChestItemAdded.AddListener(
        [record = record("chest+")](Chest*, int slot, ItemChangeSource source) { record(slot, source); });
    PutInBag("box", 0);
    PutInBag("lamp", 1);
    chest->AddItemToSlot(ItemOf("chair"), 0, "");
    OpenChest();
    ASSERT_EQ(screen->CurrWindow(), 1);
    // Filling the slots above has already raised events, which must not count towards the first
    // case.
    events.clear();

    struct Case {
        BaseItemSlotButtonScript* from;
        BaseItemSlotButtonScript* to;
        std::vector<std::string> bag, hand, chest, events;
    };
    // Every case starts from what the one before it left, so the order cannot change. The lists
    // give the contents after the drag. Where events are expected, the slot dragged from is
    // written first; the move from bag to hand and the swap within the chest raise none of the
    // recorded events.
    const Case cases[] = {
        // A bag item onto an empty hand slot moves there.
        {BagButton(0), HandButton(2), {"", "lamp"}, {"", "", "box"}, {"chair", ""}, {}},
        // A chest item onto a filled bag slot: both written, with source Chest.
        {ChestButton(0), BagButton(1), {"", "chair"}, {"", "", "box"}, {"lamp", ""}, {"chest+0/3", "bag+1/3"}},
        // A bag item onto an empty chest slot moves; both writes carry source Inventory.
        {BagButton(1), ChestButton(1), {"", ""}, {"", "", "box"}, {"lamp", "chair"}, {"bag+1/2", "chest+1/2"}},
        // Within the chest the two slots swap.
        {ChestButton(1), ChestButton(0), {"", ""}, {"", "", "box"}, {"chair", "lamp"}, {}},
        // A hand item onto a filled chest slot swaps the two.
        {HandButton(2), ChestButton(1), {"", ""}, {"", "", "lamp"}, {"chair", "box"}, {"hand+2/2", "chest+1/2"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // Drags by path through the event system; a path that cannot be dragged ends the test
        // here, because later cases would start from the wrong contents.
        ASSERT_TRUE(engine::UiInspector::Drag(PathOf(c.from), PathOf(c.to)));
        EXPECT_EQ((std::vector<std::string>{BagID(0), BagID(1)}), c.bag) << c.from->name() << " -> " << c.to->name();
        EXPECT_EQ((std::vector<std::string>{HandID(0), HandID(1), HandID(2)}), c.hand) << c.from->name() << " -> " << c.to->name();
        EXPECT_EQ((std::vector<std::string>{ChestID(0), ChestID(1)}), c.chest) << c.from->name() << " -> " << c.to->name();
        EXPECT_EQ(events, c.events) << c.from->name() << " -> " << c.to->name();
        // Compares the icon with the data the button holds, so a list that changed without a
        // redraw is caught.
        EXPECT_EQ(IconShown(c.from), !c.from->IsRuntimeItemDataNull()) << "the lists redraw both slots";
        EXPECT_EQ(IconShown(c.to), !c.to->IsRuntimeItemDataNull());
    }
    // The chest view has more buttons than this chest has slots, so button 15 exists but stands
    // for no slot.
    ASSERT_EQ(chest->MaxSlotAmount(), 10);
    engine::UiInspector::Drag(PathOf(HandButton(2)), PathOf(ChestButton(15)));
    EXPECT_EQ(HandID(2), "lamp") << "a button past the chest's slots takes nothing, so nothing is lost";
    EXPECT_TRUE(IconShown(HandButton(2)));
}

TEST_F(InventoryScreenTest, ADropOutsideEverySlotOnTheSourceOrFromAnEmptySlotChangesNothing)
{
    PutInBag("box", 0);
    OpenInventory();
    UISwapItemSlot* swap = UISwapItemSlot::Instance();
    engine::Image* picture = swap->itemImgDragged.get();

    // This point on the screen lies outside every slot.
    engine::UiInspector::Drag(PathOf(BagButton(0)), glm::vec2(960, 1040));
    engine::UiInspector::Drag(PathOf(BagButton(0)), PathOf(BagButton(0)));
    // Slot 4 is empty, so there is nothing to pick up and the box in slot 0 must not be replaced
    // by nothing.
    engine::UiInspector::Drag(PathOf(BagButton(4)), PathOf(BagButton(0)));
    // Blocks the source first. It is allowed again before the target is blocked, so each drag is
    // refused for one reason only.
    BagButton(0)->isDraggable = false;
    engine::UiInspector::Drag(PathOf(BagButton(0)), PathOf(BagButton(1)));
    BagButton(0)->isDraggable = true;
    BagButton(2)->isDraggable = false;
    engine::UiInspector::Drag(PathOf(BagButton(0)), PathOf(BagButton(2)));

    // Slots 1 and 2 are included because they were the targets of the two blocked drags.
    EXPECT_EQ((std::vector<std::string>{BagID(0), BagID(1), BagID(2), BagID(4)}), (std::vector<std::string>{"box", "", "", ""}));
    EXPECT_TRUE(IconShown(BagButton(0))) << "the source shows its icon again";
    EXPECT_FALSE(picture->gameObject()->activeSelf());
    // A refused drag must still end: a state or a dragged slot left behind would carry over into
    // the next one.
    EXPECT_EQ(swap->DragState(), UISwapItemSlot::kIdle);
    EXPECT_EQ(swap->DraggedSlot(), nullptr);
}

TEST_F(InventoryScreenTest, TheDraggedPictureFollowsThePointerAndIgnoresHits)
{
    PutInBag("box", 0);
    OpenInventory();
    engine::Image* picture = UISwapItemSlot::Instance()->itemImgDragged.get();
    const glm::vec2 from = glm::vec2(BagButton(0)->ItemImage()->rectTransform()->worldPosition());
    // The button is pressed and moved but not yet released, which keeps the drag going while the
    // picture is checked.
    engine::EventSystem::MouseDown(from);
    engine::EventSystem::MouseMove(from + glm::vec2(300, -200));
    EXPECT_TRUE(picture->gameObject()->activeSelf());
    EXPECT_EQ(picture->sprite(), ItemOf("box")->ItemSprite());
    // The picture lies under the pointer, so if it took hits, the slot beneath it could not be
    // found on release.
    EXPECT_FALSE(picture->raycastTarget());
    EXPECT_FALSE(BagButton(0)->ItemImage()->gameObject()->activeSelf()) << "the source hides its icon while dragged";
    // The picture moves by the same 300 and -200 as the pointer; the small margin is for float
    // rounding.
    EXPECT_NEAR(picture->rectTransform()->worldPosition().x, from.x + 300, 1e-3f);
    EXPECT_NEAR(picture->rectTransform()->worldPosition().y, from.y - 200, 1e-3f);
    engine::EventSystem::MouseUp(from + glm::vec2(300, -200));
    EXPECT_FALSE(picture->gameObject()->activeSelf());
}

TEST_F(InventoryScreenTest, AJarSlotShowsItsMonsterAndTier)
{
    struct Case {
        std::string item, properties, sprite, tier;
    };
    // The properties hold a monster ID and a tier, parted by a bar: "mossback|3" gives Mossback's
    // sprite and "III". A tier of 7 shows a dash, and one that is not a number shows nothing. An
    // unknown monster keeps the jar's own sprite but still shows its tier. For the plain box the
    // properties are ignored.
    const Case cases[] = {
        {"jar-sealed", "mossback|3", "Sprites/Monsters/Mossback", "III"},
        {"jar-sealed", "mossback|7", "Sprites/Monsters/Mossback", "-"},
        {"jar-sealed", "mossback|x", "Sprites/Monsters/Mossback", ""},
        {"jar-sealed", "nobody|2", "Sprites/Items/Sealed Jar", "II"},
        {"jar", "", "Sprites/Items/Jar", ""},
        {"box", "mossback|3", "Sprites/Items/Box", ""},
    };
    BaseItemSlotButtonScript* button = BagButton(0);
    for (const Case& c : cases) {
        // Only the button is under test, so the slot is made here and never enters the inventory.
        const ItemDataRuntime slot(ItemOf(c.item), 0, c.properties);
        button->SetData(&slot);
        EXPECT_EQ(button->ItemImage()->sprite().path(), c.sprite) << c.item << " " << c.properties;
        EXPECT_EQ(button->MonsterTierText()->text(), c.tier) << c.item << " " << c.properties;
        // Uses activeSelf, which ignores the parents, because the screen stays closed throughout
        // this test.
        EXPECT_EQ(button->MonsterTierText()->gameObject()->activeSelf(), !c.tier.empty()) << c.item << " " << c.properties;
    }
    // Null stands for a slot without an item and must hide the icon left by the last case.
    button->SetData(nullptr);
    EXPECT_FALSE(button->ItemImage()->gameObject()->activeSelf());
}

TEST_F(InventoryScreenTest, AChestOpensOnlyWhenNoScreenIsOpenAndClosesBeforeTheScreen)
{
    chest->AddItemToSlot(ItemOf("lamp"), 0, "");
    // Called without going through a chest, so the registry has no selection and the screen must
    // not open.
    screens->OpenChestScreen();
    EXPECT_EQ(screens->currOpenedScreen(), nullptr) << "no chest is selected";
    OpenInventory();
    // The chest is used while the bag is open, and the window must not switch under the player.
    chest->Execute();
    Run(5);
    EXPECT_EQ(screen->CurrWindow(), 0) << "the open inventory stays on the bag";
    // The bag has to be fully closed first, since a chest opens only when no screen is open.
    screens->CloseCurrOpenedScreen();
    Run(20);

    OpenChest();
    ChestSceneInstance* registry = ChestSceneInstance::Instance();
    EXPECT_EQ(registry->CurrChessSelected(), chest);
    EXPECT_EQ(screen->CurrWindow(), 1);
    EXPECT_TRUE(chestSlots->subscribed());
    EXPECT_TRUE(IconShown(ChestButton(0)));
    // The chest window moves the title and the bag aside to make room. The left tabs, the sorting
    // and the currency give way to the tabs at the top.
    EXPECT_EQ(bag->_inventoryTitle->anchoredPosition().x, -780.0f);
    EXPECT_EQ(screen->_inventoryParent->anchoredPosition(), glm::vec2(-230, 0));
    EXPECT_FALSE(bag->_leftTabGroup->activeSelf() || bag->_sortingGroupGO->activeSelf() || bag->_currencyGroupGO->activeSelf());
    EXPECT_TRUE(bag->_topTabGroup->activeSelf());

    screen->CloseUI();
    // Checked before any frame runs: the selection and the subscription end at once, while the
    // view itself still needs time to close.
    EXPECT_EQ(registry->CurrChessSelected(), nullptr);
    EXPECT_FALSE(chestSlots->subscribed());
    // The chest itself still takes the box; only the closed view no longer redraws.
    chest->AddItemToSlot(ItemOf("box"), 1, "");
    EXPECT_FALSE(IconShown(ChestButton(1))) << "a closed chest is no longer followed";
    Run(20);
    // Opening the screen stopped the game's time, so closing it has to bring the scale back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Opens as the plain bag again to show that the chest layout was undone and did not stick to
    // the shared screen.
    OpenInventory();
    EXPECT_EQ(screen->CurrWindow(), 0);
    EXPECT_EQ(screen->_inventoryParent->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_FALSE(screen->_chestParent->activeSelf());
}

TEST_F(InventoryScreenTest, AChestReopenedWhileItsViewClosesKeepsRedrawingItsSlots)
{
    OpenChest();
    screen->CloseUI();
    // Three frames are too few for the closing to finish, which the next check makes sure of.
    Run(3);
    ASSERT_TRUE(screen->gameObject()->activeSelf()) << "the view is still closing";
    // Opens the same chest again in the middle of that closing. What remains of the closing must
    // not end the new subscription or hide the screen.
    OpenChest();
    ASSERT_EQ(screen->CurrWindow(), 1);
    chest->AddItemToSlot(ItemOf("box"), 1, "");
    EXPECT_TRUE(IconShown(ChestButton(1)));
    // Gives a late end of the first closing time to do harm, then changes another slot to see that
    // the view still follows the chest.
    Run(20);
    chest->AddItemToSlot(ItemOf("lamp"), 2, "");
    EXPECT_TRUE(IconShown(ChestButton(2)));
    EXPECT_EQ(screens->currOpenedScreen(), screen);
}

TEST_F(InventoryScreenTest, AChestLookedAtIsUsedThroughItsInteractionButton)
{
    Run(40);
    PlayerScript* facade = PlayerScript::Instance();
    engine::Transform* eye = facade->playerCamera->transform();
    // Places the chest two units in front of the camera, along its line of sight.
    chest->transform()->SetPosition(eye->position() + eye->forward() * 2.0f);
    // The chest was moved directly, so physics has to take over the new position before the
    // player's look can find it. The frame that follows lets the interaction script list it.
    engine::Physics::SyncTransforms();
    Run(1);
    ASSERT_TRUE(facade->playerInteractScript->IsListed(chest));
    engine::Button* button = nullptr;
    // Looks up the button by the chest it triggers, because the chest need not be the only thing
    // listed.
    for (auto& shown : InteractionButtonManager::Instance()->activeButtons)
        if (shown.triggerEvent.get() == chest) button = shown.interactionButton.get();
    ASSERT_NE(button, nullptr);
    // Raises the click event itself, so the test does not depend on where the button is drawn.
    button->onClick.Invoke();
    Run(20);
    EXPECT_EQ(screens->currOpenedScreen(), screen);
    EXPECT_EQ(screen->CurrWindow(), 1);
    EXPECT_EQ(ChestSceneInstance::Instance()->CurrChessSelected(), chest);
}

TEST_F(InventoryScreenTest, TheHotbarFollowsTheHandAndMarksTheSelectedSlot)
{
    // The hotbar is on show without any screen open, so a change to the hand must redraw its
    // button straight away.
    inventory->AddItemToSlot(ItemOf("chair"), 4, "", InventoryType::Hand);
    auto* slot = static_cast<HotbarButtonScript*>(HandButton(4));
    EXPECT_TRUE(IconShown(slot));
    EXPECT_EQ(slot->ItemImage()->color(), glm::vec4(1.0f));
    inventory->DestroyItem(4, InventoryType::Hand);
    EXPECT_FALSE(IconShown(slot));

    // Collects every marked slot among the eight, so a mark left on the old slot fails the test
    // just as a missing one does.
    auto selected = [this] {
        std::vector<int> on;
        for (int i = 0; i < 8; ++i)
            if (static_cast<HotbarButtonScript*>(HandButton(i))->selectedImg->activeSelf()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(selected(), std::vector<int>{0}) << "the hand's selected slot is marked from the start";
    auto* held = engine::Object::FindObjectOfType<PickupPlaceScript>();
    held->TrySwitchItem(4);
    // Switching the held item takes time, so the mark is checked after half a second.
    Run(30);
    EXPECT_EQ(selected(), std::vector<int>{4});
}

} // namespace
