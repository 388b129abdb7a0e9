/*
 * Drives the museum's display-case screen in a launched scene and checks what it does to the case
 * behind it, the inventory, the currency and the stored record. A test first prepares a case and
 * the slots, then opens the screen through the case itself, and from there calls screen methods or
 * presses its buttons. The helpers fetch the screen, the cases and the bag from shared instances
 * at each call, so a pointer taken through them belongs to the scene that was running then.
 * Expected monster values are computed from the scene's own value tables instead of being written
 * down as numbers.
 */
#include "MuseumSceneTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/DataManager.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/utility/TextFormat.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/casescreen/UIDisplayCaseScript.h"
#include "game/museum/dex/UIMonsterInfoScript.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "support/RewardFakes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The museum's case screen on its cases, with the bag and the hand of a fresh record.
class DisplayCaseScreenTest : public MuseumSceneTest {
protected:
    static UIDisplayCaseScript* Screen() { return UIDisplayCaseScript::Find(); }
    // An index past the last case throws from at(), so the test fails instead of reading beyond
    // the list. The returned pointer owns nothing.
    static DisplayCaseScript* Case(std::size_t index) { return DisplayCaseManager::Instance()->displayCases.at(index).get(); }
    static InventoryManager* Bag() { return InventoryManager::Instance(); }
    static std::shared_ptr<BuildSystem::BuildItem> Item(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    // The text becomes the item's property string. For a jar it names the monster and the tier, so
    // "frostfin|2" is a frostfin of tier 2.
    static void Put(const std::string& itemID, int slot, const std::string& text, InventoryType inventory = InventoryType::GlobalBag)
    {
        Bag()->AddItemToSlot(Item(itemID), slot, text, inventory);
    }
    // Fills every free slot of the bag and the hand with a box.
    static void FillInventory()
    {
        // The loop has no step of its own: CheckAnyInventorySlotEmpty puts the free slot it found
        // into slot, Put fills that slot, and the next check moves on until none is free. Slots
        // that are already taken keep their item, so a jar placed beforehand survives.
        for (InventoryType inventory : {InventoryType::GlobalBag, InventoryType::Hand})
            for (int slot = 0; Bag()->CheckAnyInventorySlotEmpty(slot, inventory);) Put("box", slot, {}, inventory);
    }
    // The runtime item is dereferenced at once, so the slot has to exist. An empty slot is
    // recognised by IsEmpty(), not by a null pointer.
    static const ItemDataRuntime& Slot(int slot, InventoryType inventory = InventoryType::GlobalBag)
    {
        return *Bag()->GetItemRuntime(slot, inventory);
    }
    // Opens the screen on the case the way the case's trigger does.
    static UIDisplayCaseScript* Open(DisplayCaseScript* displayCase)
    {
        displayCase->Interact();
        Frames(1);
        return Screen();
    }
    // A null part counts as hidden, so a missing one fails an EXPECT_TRUE instead of crashing the
    // test.
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    // The visible jar entries as "monster@slot".
    static std::vector<std::string> ShownEntries(UIDisplayCaseScript* screen)
    {
        // Each text also ends with the inventory, as in "frostfin@4 bag", because the same slot
        // number exists in the bag and in the hand. The order of jarEntries is kept, so comparing
        // the result checks the order of the list too.
        std::vector<std::string> shown;
        for (UIReplaceMonsterPrefab* entry : screen->jarEntries())
            if (entry->gameObject()->activeSelf())
                shown.push_back(entry->monsterCaptured.MonsterID() + "@" + std::to_string(entry->itemIndex) +
                                (entry->inventoryType == InventoryType::Hand ? " hand" : " bag"));
        return shown;
    }
    // Returns the first visible entry with this monster, or null when the list shows none. Entries
    // that are switched off are passed over, since the screen also holds entries it does not
    // display.
    static UIReplaceMonsterPrefab* EntryOf(UIDisplayCaseScript* screen, const std::string& monsterID)
    {
        for (UIReplaceMonsterPrefab* entry : screen->jarEntries())
            if (entry->gameObject()->activeSelf() && entry->monsterCaptured.MonsterID() == monsterID) return entry;
        return nullptr;
    }
    // MonsterData() is dereferenced without a check, so the id must be that of a registered
    // monster.
    static float ValueOf(const std::string& monsterID, int tier)
    {
        return DisplayCaseManager::Instance()->monsterValueData->GetMonsterValue(*MonsterCaptured(monsterID).MonsterData(), tier);
    }
};

TEST_F(DisplayCaseScreenTest, TheCaseOpensItsScreenWithItsMonsterItsOwnedSkinsAndItsDescription)
{
    DisplayCaseScript* shown = Case(1);
    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 2));
    shown->SetDisplayText("A fiery friend");
    // The skin is added to the owned list without being chosen, which gives the gold frame tile
    // its "choose" state below while the default stays chosen.
    shown->unlockedExteriorSkins.push_back("exterior-gold-frame");

    UIDisplayCaseScript* screen = Open(shown);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameUIScreensManager::Instance()->currOpenedScreen(), screen);
    EXPECT_EQ(screen->_currentDisplayCase.get(), shown);
    EXPECT_TRUE(Shown(screen->removeBtn));
    // This pointer is used again after the second case is opened, so the test also relies on one
    // screen object serving all the cases.
    UIMonsterInfoScript* info = screen->_monsterInfoScript.get();
    EXPECT_FALSE(Shown(info->_blocker));
    EXPECT_EQ(info->_monsterTier->text(), "II");
    EXPECT_EQ(info->_monsterGenerateLp->text(), TextFormat::Format(static_cast<double>(ValueOf("emberling", 2))));
    EXPECT_EQ(screen->_descriptionText->text(), "A fiery friend");
    EXPECT_EQ(screen->_inputField->text(), "A fiery friend");

    // Owned and chosen, owned only, not owned: the default, the gold frame, the marble pillars.
    const std::vector<UIDisplayCaseSkinPrefab*> exterior = screen->exteriorTiles();
    // The number of tiles is asserted first because the lines below index the list directly.
    ASSERT_EQ(exterior.size(), DisplayCaseManager::Instance()->listExteriorData.size());
    // Joins the names of all states that are visible at once. A tile showing two of them would
    // read "buychoose" and match none of the expected texts, so each comparison also proves that
    // the other states are hidden.
    const auto look = [](UIDisplayCaseSkinPrefab* tile) {
        return std::string(Shown(tile->unlockBtn.get()) ? "buy" : "") + (Shown(tile->chooseBtn.get()) ? "choose" : "") +
               (Shown(tile->chosenBtn) ? "chosen" : "");
    };
    EXPECT_EQ(exterior[0]->dataSkin->ItemID(), "default-exterior");
    EXPECT_EQ(look(exterior[0]), "chosen");
    EXPECT_EQ(look(exterior[1]), "choose");
    EXPECT_EQ(look(exterior[2]), "buy");
    // No interior skin was added to this case, so every tile after the default is still for sale.
    for (std::size_t i = 1; i < screen->interiorTiles().size(); ++i) EXPECT_EQ(look(screen->interiorTiles()[i]), "buy") << i;
    EXPECT_EQ(look(screen->interiorTiles()[0]), "chosen");

    // Skins and monsters are the case's own: the next case shows its own.
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    // These frames give the closing screen time to finish before the next case opens it again.
    Frames(30);
    Open(Case(2));
    EXPECT_FALSE(Shown(screen->removeBtn));
    EXPECT_TRUE(Shown(info->_blocker));
    EXPECT_EQ(info->_monsterTier->text(), "-");
    // The same tile read "choose" for the case before, because ownership is kept per case and not
    // for the whole museum.
    EXPECT_EQ(look(screen->exteriorTiles()[1]), "buy");
    EXPECT_EQ(screen->_inputField->text(), "");
}

TEST_F(DisplayCaseScreenTest, TakingTheMonsterOutGivesItBackInItsJarOrInAnEmptyJarWhenTheCaseNamesNone)
{
    struct Row {
        const char* jarInCase;
        const char* jarBack;
    };
    for (const Row& row : {Row{"jar-sealed", "jar-sealed"}, Row{"", "jar"}}) {
        DisplayCaseScript* shown = Case(0);
        shown->ExhibitMonster(row.jarInCase, MonsterCaptured("emberling", 1));
        UIDisplayCaseScript* screen = Open(shown);
        screen->RemoveMonster();

        // An assertion that ends the test, because the next lines read the item data of this slot.
        ASSERT_FALSE(Slot(0).IsEmpty()) << row.jarInCase;
        EXPECT_EQ(Slot(0).ItemData->ItemID(), row.jarBack);
        EXPECT_EQ(Slot(0).ItemProperties, "emberling|1");
        EXPECT_TRUE(shown->monsterCaptured.IsEmpty());
        EXPECT_EQ(shown->jarPrefabID, "");
        EXPECT_EQ(shown->monsterModel(), nullptr);
        EXPECT_FLOAT_EQ(shown->monsterValue, 0.0f);
        EXPECT_FALSE(Shown(screen->removeBtn));
        EXPECT_TRUE(Shown(screen->_monsterInfoScript->_blocker));
        // Both rows use the same case and expect the jar in slot 0, so the slot has to be emptied
        // before the next row.
        Bag()->DestroyItem(0);
        GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
        Frames(30);
    }
}

TEST_F(DisplayCaseScreenTest, WithAFullBagAndHandTheMonsterStaysInItsCase)
{
    RecordedNotices notices;
    // The handle is declared after the recorder and is therefore destroyed first, while the object
    // it points to still exists.
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    DisplayCaseScript* shown = Case(0);
    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 1));
    FillInventory();
    UIDisplayCaseScript* screen = Open(shown);

    screen->RemoveMonster();
    EXPECT_EQ(notices.banners, std::vector<std::string>{"popup-inventory-full@3"});
    // A refused removal must leave no trace: monster, jar, model and button are all checked, so a
    // removal that clears the case before looking for room would fail here.
    EXPECT_EQ(shown->monsterCaptured.MonsterID(), "emberling");
    EXPECT_EQ(shown->jarPrefabID, "jar-sealed");
    EXPECT_NE(shown->monsterModel(), nullptr);
    EXPECT_TRUE(Shown(screen->removeBtn));
}

TEST_F(DisplayCaseScreenTest, TheReplaceListHoldsTheJarsWithAMonsterOfTheBagThenOfTheHand)
{
    // The hand is filled first but listed last, so the order comes from the inventories and not
    // from the order of the calls.
    Put("jar", 0, "mossback|1", InventoryType::Hand);
    Put("jar-sealed", 4, "frostfin|2");
    // The next four items must not show up: a box is no jar, the jar in slot 6 has no text,
    // "broken" has no tier, and the tier of "emberling|x" is not a number.
    Put("box", 5, {});
    Put("jar", 6, {});
    Put("jar", 7, "broken");
    Put("jar", 9, "emberling|x");
    Put("jar", 10, "emberling|3");
    UIDisplayCaseScript* screen = Open(Case(0));

    screen->ShowReplaceUI();
    EXPECT_EQ(ShownEntries(screen), (std::vector<std::string>{"frostfin@4 bag", "emberling@10 bag", "mossback@0 hand"}));
    // Three visible entries plus the two jars with unreadable text, "broken" and "emberling|x",
    // make five. The box and the jar without text take no entry.
    EXPECT_EQ(screen->jarEntries().size(), 5u) << "a jar whose text has no tier is taken but not shown";
    EXPECT_TRUE(Shown(screen->_replaceAnim.get()));
    EXPECT_TRUE(Shown(screen->_replaceCurrentMonsterInfo->_blocker)) << "the case is empty";

    // Clicking an entry picks it; rebuilding the list reuses the entries.
    UIReplaceMonsterPrefab* frostfin = EntryOf(screen, "frostfin");
    ASSERT_NE(frostfin, nullptr);
    ASSERT_TRUE(frostfin->Button()->Press());
    EXPECT_EQ(screen->selectedEntry(), frostfin);
    EXPECT_FALSE(Shown(screen->_replaceSelectedMonsterInfo->_blocker));
    EXPECT_EQ(frostfin->_tierText->text(), "II");
    Bag()->DestroyItem(10);
    screen->FillReplaceList();
    EXPECT_EQ(ShownEntries(screen), (std::vector<std::string>{"frostfin@4 bag", "mossback@0 hand"}));
    // Without the jar of slot 10 two visible entries and the two unreadable jars remain, so the
    // count follows the present contents and not the longest list so far.
    EXPECT_EQ(screen->jarEntries().size(), 4u);
}

TEST_F(DisplayCaseScreenTest, ReplacingPutsThePickedMonsterInAndTheOldOneBackAndTheModelShowsOnClosingThePopup)
{
    DisplayCaseScript* shown = Case(0);
    shown->ExhibitMonster("jar", MonsterCaptured("emberling", 1));
    Put("jar-sealed", 3, "frostfin|2");
    UIDisplayCaseScript* screen = Open(shown);
    screen->ShowReplaceUI();
    screen->ReplaceMonster();
    EXPECT_EQ(shown->monsterCaptured.MonsterID(), "emberling") << "nothing is picked yet";

    screen->SelectMonster(EntryOf(screen, "frostfin"));
    screen->ReplaceMonster();
    EXPECT_EQ(shown->jarPrefabID, "jar-sealed");
    EXPECT_EQ(shown->monsterCaptured.MonsterID(), "frostfin");
    EXPECT_EQ(shown->monsterCaptured.Tier(), 2);
    EXPECT_TRUE(Slot(3).IsEmpty()) << "the picked jar leaves the bag";
    // The old monster goes into the first free slot, 0, and not into slot 3, which the picked jar
    // has just left.
    EXPECT_EQ(Slot(0).ItemData->ItemID(), "jar");
    EXPECT_EQ(Slot(0).ItemProperties, "emberling|1");
    EXPECT_EQ(screen->selectedEntry(), nullptr);
    // The replacement refills the list by itself: the monster just taken out can be picked at
    // once, and the one put in is gone.
    EXPECT_EQ(ShownEntries(screen), std::vector<std::string>{"emberling@0 bag"});
    EXPECT_EQ(shown->monsterModel(), nullptr) << "until the popup closes the case shows no model";
    EXPECT_FLOAT_EQ(shown->monsterValue, 0.0f);

    screen->CloseReplaceUI();
    EXPECT_NE(shown->monsterModel(), nullptr);
    EXPECT_FLOAT_EQ(shown->monsterValue, ValueOf("frostfin", 2));
    // The 1 is the base ticket price, to which the values of the cases are added.
    EXPECT_FLOAT_EQ(DisplayCaseManager::Instance()->TotalAllDisplayCasesValues, 1.0f + ValueOf("frostfin", 2));
    EXPECT_TRUE(Shown(screen->removeBtn));
    EXPECT_FALSE(Shown(screen->_monsterInfoScript->_blocker));
}

TEST_F(DisplayCaseScreenTest, WithAFullInventoryOnlyAMonsterGoingBackIsRefused)
{
    struct Row {
        const char* what;
        const char* inCase;
        std::vector<std::string> banners;
        const char* afterwards;
    };
    const Row rows[] = {
        {"a case with a monster keeps it and the jar stays", "emberling", {"popup-inventory-full@3"}, "emberling"},
        {"an empty case takes the jar's monster", "", {}, "frostfin"},
    };
    for (const Row& row : rows) {
        // The scene starts anew for each row, so the case and the screen are fetched after this
        // call and not carried over from the row before.
        Launch();
        RecordedNotices notices;
        Registration<PlayerNotices>::Handle noticesJoin(&notices);
        DisplayCaseScript* shown = Case(0);
        // Dereferencing the text tests its first character, so a row with an empty name leaves the
        // case empty.
        if (*row.inCase) shown->ExhibitMonster("jar", MonsterCaptured(row.inCase, 1));
        // The jar has to be placed before the inventory is filled, or slot 3 would already hold a
        // box.
        Put("jar-sealed", 3, "frostfin|2");
        FillInventory();
        UIDisplayCaseScript* screen = Open(shown);
        screen->ShowReplaceUI();
        screen->SelectMonster(EntryOf(screen, "frostfin"));
        screen->ReplaceMonster();
        // With a monster in the case the exchange is refused although the picked jar would free
        // slot 3, so that slot does not count as room. With an empty case nothing goes back and no
        // free slot is needed.
        EXPECT_EQ(notices.banners, row.banners) << row.what;
        EXPECT_EQ(shown->monsterCaptured.MonsterID(), row.afterwards) << row.what;
        EXPECT_EQ(Slot(3).IsEmpty(), !*row.inCase) << row.what;
    }
}

TEST_F(DisplayCaseScreenTest, BuyingASkinPaysItsPriceSavesAtOnceAndKeepsTheChoiceUntilItIsChosen)
{
    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    GameManager::Instance()->AddCurrency(CurrencyType::Lp, 1000.0f, false);
    DisplayCaseScript* shown = Case(0);
    UIDisplayCaseScript* screen = Open(shown);
    // Tile i stands for entry i of this catalogue. The assertion on entry 1 below guards that
    // pairing before the button is pressed.
    const auto& catalogue = DisplayCaseManager::Instance()->listExteriorData;
    UIDisplayCaseSkinPrefab* gold = screen->exteriorTiles()[1];
    ASSERT_EQ(catalogue[1]->ItemID(), "exterior-gold-frame");

    ASSERT_TRUE(gold->unlockBtn->Press());
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetCurrency(CurrencyType::Lp), 400.0f);
    EXPECT_EQ(shown->unlockedExteriorSkins, (std::vector<std::string>{"default-exterior", "exterior-gold-frame"}));
    // Buying only adds the skin to the owned list. The case keeps its look until the skin is
    // chosen in a second step.
    EXPECT_EQ(shown->currentExteriorID, "default-exterior");
    EXPECT_FALSE(gold->locked);
    EXPECT_TRUE(Shown(gold->chooseBtn.get()));
    EXPECT_FALSE(Shown(gold->chosenBtn));
    // The test never calls a save itself, so finding the skin in the stored record shows that the
    // purchase wrote it.
    EXPECT_EQ(StoredRecord().displayCaseDataList.at(0).unlockedExteriorSkins.back(), "exterior-gold-frame")
        << "the bought skin is in the record with the money paid for it";
    EXPECT_TRUE(notices.banners.empty());

    // Owned already, or too dear: refused, and nothing is paid.
    screen->BuySkinExterior(catalogue[1], 1);
    // This works only while the third skin costs more than the 400 that are left.
    screen->BuySkinExterior(catalogue[2], 2);
    // Both refusals give the same banner, so the banner does not tell an owned skin from one that
    // is too dear.
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-no-money@3", "popup-no-money@3"}));
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetCurrency(CurrencyType::Lp), 400.0f);
    EXPECT_EQ(shown->unlockedExteriorSkins.size(), 2u);

    ASSERT_TRUE(gold->chooseBtn->Press());
    EXPECT_EQ(shown->currentExteriorID, "exterior-gold-frame");
    ASSERT_NE(shown->exteriorSkin(), nullptr);
    // Choosing through the screen also rebuilds the skin object, whereas ChooseExteriorSkin on the
    // case alone does not.
    EXPECT_EQ(shown->exteriorSkin()->name(), "Gold Frame Skin");
    EXPECT_TRUE(Shown(gold->chosenBtn));
    EXPECT_TRUE(Shown(screen->exteriorTiles()[0]->chooseBtn.get()));
    EXPECT_FALSE(Shown(screen->exteriorTiles()[0]->chosenBtn));
    screen->SelectSkinExterior(catalogue[2], 2);
    EXPECT_EQ(shown->currentExteriorID, "exterior-gold-frame") << "a skin the case does not own is not chosen";
}

TEST_F(DisplayCaseScreenTest, ATabShowsItsPageAloneAndTheTypedDescriptionGoesToTheCase)
{
    DisplayCaseScript* shown = Case(0);
    UIDisplayCaseScript* screen = Open(shown);
    screen->SwitchTab(2);
    // Walks all pages, so a page left open by mistake fails just as a missing one does.
    for (std::size_t i = 0; i < screen->_scrollRect.size(); ++i) EXPECT_EQ(Shown(screen->_scrollRect[i]), i == 2) << i;
    screen->_inputField->SetText("Look closely");
    // Hands the typed text over. The case's string, the label on the case and the screen's own
    // label must all agree afterwards.
    screen->SetDisplayDescription();
    EXPECT_EQ(shown->descriptionString, "Look closely");
    EXPECT_EQ(shown->_displayText->text(), "Look closely");
    EXPECT_EQ(screen->_descriptionText->text(), "Look closely");
}

} // namespace
