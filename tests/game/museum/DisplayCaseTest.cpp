/*
 * Checks display cases on two levels: cases built in code with small value tables, where prices
 * can be worked out by hand, and the real museum scene with its own data. In both, exhibiting a
 * monster sets the case's value, and the manager adds the values of the active cases to a base of
 * 1 to get the ticket price. Loading copies stored records into the cases and fills in default
 * skins, while saving writes the cases back as a new list. The tests built in code set the
 * manager's tables and catalogues first, because the values and skins of the cases come from them.
 */
#include "../core/StoreTest.h"
#include "MuseumSceneTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/SavedModel.h"
#include "game/interface/TutorialState.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/cases/OnTriggerInteractDisplay.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/museum/pedestrians/Waypoint.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/screens/IUIScreen.h"
#include "game/ui/screens/UIScreenKey.h"
#include "support/RewardFakes.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Value tables of the worked example: Common 100 (tier 1 ×1, tier 2 ×1.5, no tier 3), Fire 10 (a
// later Fire row is ignored), Beast 5, no origin rows.
std::shared_ptr<DisplayCaseMonsterValueData> ExampleTables()
{
    auto tables = std::make_shared<DisplayCaseMonsterValueData>();
    tables->rarityValues = {{ItemRarity::Common, 100.0f, {{1, 1.0f}, {2, 1.5f}}}};
    // The second Fire row makes the lookup rule visible. With it in place of the first, the worked
    // example would give (100 + 99 + 5) × 1.5 = 306, and with both summed 321, instead of 172.5.
    tables->elementValues = {{MonsterElement::Fire, 10.0f}, {MonsterElement::Fire, 99.0f}};
    tables->factionValues = {{MonsterFaction::Beast, 5.0f}};
    return tables;
}

std::shared_ptr<MonsterDataItem> Monster(ItemRarity rarity, MonsterElement element, MonsterFaction faction)
{
    auto monster = std::make_shared<MonsterDataItem>();
    monster->itemRarity = rarity;
    monster->_element = element;
    // The origin is set although the example tables have no origin rows, so it must add nothing to
    // any value computed from them.
    monster->_origin = MonsterOrigin::OrientHill;
    monster->_faction = faction;
    return monster;
}

// A display screen that counts its opens.
class CountingScreen : public engine::Behaviour, public IUIScreen {
public:
    // Counting is enough to tell whether a trigger opened the screen, with no real screen in the
    // test.
    void OpenMenu() override { ++opened; }
    void CloseMenu() override {}
    void CloseUI() override {}
    int opened = 0;
};

// A tutorial state that says what it is told.
class SetTutorial : public TutorialState {
public:
    // The field is read at each question, so a test can end the tutorial while this state stays
    // registered.
    bool IsInTutorial() const override { return inTutorial; }
    bool inTutorial = false;
};

// Cases and a manager made in code, with the example tables and the content's skins and monsters.
class DisplayCaseTest : public StoreTest {
protected:
    // The monsters are registered before each test, since a case shows a model only for a
    // registered id such as "emberling".
    void SetUp() override { MonsterManager::Instance()->Initialize(); }

    DisplayCaseManager* Manager()
    {
        // The manager is a shared instance. Its tables and catalogues are assigned, not appended
        // to, so calling this again gives the same contents. Call it before exhibiting anything,
        // so that the values come from the example tables.
        DisplayCaseManager* manager = DisplayCaseManager::Instance();
        manager->monsterValueData = ExampleTables();
        manager->listExteriorData = {Skin<DisplayCaseExteriorData>("default-exterior", "Glass Case"),
                                     Skin<DisplayCaseExteriorData>("exterior-gold-frame", "Gold Frame")};
        manager->listInteriorData = {Skin<DisplayCaseInteriorData>("default-interior", "Wooden Plinth")};
        return manager;
    }
    // The id is what cases and records refer to, while the file name completes the path of the
    // template. For the gold frame the path ends in "Skin Templates/Gold Frame".
    template <class T> static std::shared_ptr<T> Skin(const std::string& id, const std::string& file)
    {
        auto skin = std::make_shared<T>();
        skin->itemID = id;
        skin->Path = "Museum/Display Cases/Skin Templates/" + file;
        return skin;
    }
    // Adds the case to the end of the manager's list, so the order of these calls is the order of
    // the cases. The case has no spawn point, labels or waypoints unless a test sets them, so its
    // code has to work without them.
    static DisplayCaseScript* AddCase(DisplayCaseManager* manager, const std::string& id)
    {
        auto* made = engine::GameObject::Create(id)->AddComponent<DisplayCaseScript>();
        made->displayCaseID = id;
        manager->displayCases.emplace_back(made);
        return made;
    }
};

TEST_F(DisplayCaseTest, TheValueIsTheTierMultiplierTimesTheSummedRowsAndMissingRowsCountNothing)
{
    struct Case {
        const char* what;
        ItemRarity rarity;
        MonsterElement element;
        MonsterFaction faction;
        int tier;
        float value;
    };
    // The multiplier applies to the whole sum and not to the rarity alone: (100 + 10 + 5) × 1.5 =
    // 172.5, where scaling only the 100 would give 165. Without an element row the sum is (100 +
    // 5) × 1.5 = 157.5.
    const Case cases[] = {
        {"the worked example", ItemRarity::Common, MonsterElement::Fire, MonsterFaction::Beast, 2, 172.5f},
        {"tier 1", ItemRarity::Common, MonsterElement::Fire, MonsterFaction::Beast, 1, 115.0f},
        {"a tier without a row drops the rarity value", ItemRarity::Common, MonsterElement::Fire, MonsterFaction::Beast, 3, 15.0f},
        {"a rarity without a row", ItemRarity::Rare, MonsterElement::Fire, MonsterFaction::Beast, 2, 15.0f},
        {"an element without a row", ItemRarity::Common, MonsterElement::Water, MonsterFaction::Beast, 2, 157.5f},
        {"nothing but the rarity", ItemRarity::Common, MonsterElement::Ice, MonsterFaction::Spirit, 2, 150.0f},
    };
    const auto tables = ExampleTables();
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(tables->GetMonsterValue(*Monster(c.rarity, c.element, c.faction), c.tier), c.value) << c.what;
    // The pair holds the rarity value and the multiplier. A missing tier gives 0 and 1, not 0 and
    // 0, so the other rows still count unscaled: (0 + 10 + 5) × 1 = 15.
    EXPECT_EQ(tables->GetRarityTierValue(ItemRarity::Common, 3), (std::pair{0.0f, 1.0f}));
}

TEST_F(DisplayCaseTest, TheTicketPriceAddsTheActiveCasesAndFollowsACaseSwitchedOffAndOn)
{
    DisplayCaseManager* manager = Manager();
    DisplayCaseScript* empty = AddCase(manager, "display-case-1");
    DisplayCaseScript* shown = AddCase(manager, "display-case-2");
    // Nothing has been exhibited yet, so the total is computed explicitly here. The later steps
    // expect it to follow the cases without another call.
    manager->RefreshAllDisplayCasesValues();
    EXPECT_FLOAT_EQ(manager->GetTicketPrice(true), 1.0f) << "no exhibit: the base price is 1";

    // Emberling: Common, Fire, OrientHill, Beast.
    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 2));
    EXPECT_FLOAT_EQ(shown->monsterValue, 172.5f);
    // The base of 1 plus 172.5. The argument makes no difference to the result at this point.
    EXPECT_FLOAT_EQ(manager->GetTicketPrice(true), 173.5f);
    EXPECT_FLOAT_EQ(manager->GetTicketPrice(false), 173.5f);

    // Only the object is switched, and no refresh is called, so the case itself has to report the
    // change to the manager.
    shown->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(manager->TotalAllDisplayCasesValues, 1.0f) << "a case switched off leaves the price";
    empty->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(manager->TotalAllDisplayCasesValues, 1.0f) << "no active case";
    shown->gameObject()->SetActive(true);
    // The full 172.5 returns without exhibiting the monster again, so a case that is switched off
    // must keep its value.
    EXPECT_FLOAT_EQ(manager->TotalAllDisplayCasesValues, 173.5f) << "switched on again, it counts again";
}

TEST_F(DisplayCaseTest, ExhibitingReplacesTheModelAndRemovingTheModelTwiceChangesNothing)
{
    DisplayCaseManager* manager = Manager();
    DisplayCaseScript* shown = AddCase(manager, "display-case-1");
    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 1));
    // The old model is kept by pointer so that it can be asked afterwards whether it was
    // destroyed. A changed pointer in the case alone would not reveal a model left behind in the
    // scene.
    engine::GameObject* first = shown->monsterModel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), shown->transform()) << "without a spawn point the case holds the model";
    shown->ExhibitMonster("jar", MonsterCaptured("emberling", 2));
    EXPECT_TRUE(first->destroyed()) << "the old model goes";
    ASSERT_NE(shown->monsterModel(), nullptr);
    EXPECT_EQ(shown->jarPrefabID, "jar");
    // Only the new value counts: 1 + 172.5. If the 115 of the tier 1 exhibit were still included,
    // the total would be 288.5.
    EXPECT_FLOAT_EQ(manager->TotalAllDisplayCasesValues, 173.5f);

    shown->RemoveMonsterModel();
    EXPECT_FLOAT_EQ(shown->monsterValue, 0.0f);
    // A value planted by hand, because a second removal that reset it to 0 could not be noticed if
    // it were 0 already.
    shown->monsterValue = 40.0f;
    shown->RemoveMonsterModel();
    EXPECT_FLOAT_EQ(shown->monsterValue, 40.0f) << "no model shown: the value stays";
}

TEST_F(DisplayCaseTest, TheIdleWaypointsAreStopPlacesOnlyWhileAMonsterIsShown)
{
    DisplayCaseManager* manager = Manager();
    DisplayCaseScript* shown = AddCase(manager, "display-case-1");
    std::vector<PedestrianSystem::Waypoint*> spots;
    for (int i = 0; i < 2; ++i) {
        spots.push_back(engine::GameObject::Create("Spot")->AddComponent<PedestrianSystem::Waypoint>());
        // True means that the waypoint is passed by, so the spots start as no stop places and the
        // first exhibit has to change them.
        spots.back()->isSkipIdlePos = true;
        shown->idleWaypoints.emplace_back(spots.back());
    }
    // A null entry in the list must be skipped, not dereferenced, each time the waypoints are
    // switched.
    shown->idleWaypoints.emplace_back(nullptr);
    const auto off = [&] { return std::vector<bool>{spots[0]->isSkipIdlePos, spots[1]->isSkipIdlePos}; };

    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 1));
    EXPECT_EQ(off(), std::vector<bool>({false, false})) << "a shown monster switches the stop places on";
    shown->RemoveMonsterModel();
    EXPECT_EQ(off(), std::vector<bool>({true, true}));
    // The two spots are now set differently, so switching both on or both off would show up in the
    // next check.
    spots[0]->isSkipIdlePos = false;
    shown->ExhibitMonster("jar", MonsterCaptured("no-such-monster", 1));
    EXPECT_EQ(off(), std::vector<bool>({false, true})) << "an unregistered monster leaves them as they are";
    // An empty exhibit is not treated like an unknown monster: the empty one switches the spots
    // off, the unknown one leaves them alone.
    shown->ExhibitMonster("", MonsterCaptured());
    EXPECT_EQ(off(), std::vector<bool>({true, true})) << "an empty case switches them off";
}

TEST_F(DisplayCaseTest, LoadTakesTheFirstRecordOfEachCaseAndGivesEveryCaseTheDefaultSkins)
{
    DisplayCaseManager* manager = Manager();
    DisplayCaseScript* saved = AddCase(manager, "display-case-1");
    DisplayCaseScript* unsaved = AddCase(manager, "display-case-2");
    DisplayCaseScript* unknownMonster = AddCase(manager, "display-case-3");
    // The three cases cover a case with a record, one with values from the scene only, and one
    // whose monster is not registered and which carries a value of 50.
    unsaved->descriptionString = "From the scene";
    unsaved->jarPrefabID = "jar";
    unknownMonster->monsterCaptured = MonsterCaptured("nobody", 1);
    unknownMonster->monsterValue = 50.0f;
    auto* label = engine::GameObject::Create("Description")->AddComponent<engine::Label>();
    saved->_displayText = label;

    SavedModel model;
    // The fields are case id, jar, description, monster, tier, chosen exterior, chosen interior,
    // owned exteriors and owned interiors. The first record fits no case and must be ignored, and
    // the third repeats an id, so it must lose to the second.
    model.displayCaseDataList = {
        {"display-case-9", "jar", "Not a case here", "mossback", 1, "", "", {}, {}},
        {"display-case-1", "jar-sealed", "My emberling", "emberling", 2, "exterior-gold-frame", "", {"exterior-gold-frame"}, {}},
        {"display-case-1", "jar", "A later copy", "frostfin", 5, "", "", {}, {}},
    };
    manager->LoadFrom(model);

    EXPECT_EQ(saved->descriptionString, "My emberling");
    EXPECT_EQ(label->text(), "My emberling");
    EXPECT_EQ(saved->jarPrefabID, "jar-sealed");
    EXPECT_EQ(saved->monsterCaptured.MonsterID(), "emberling");
    EXPECT_EQ(saved->monsterCaptured.Tier(), 2);
    EXPECT_NE(saved->monsterModel(), nullptr);
    EXPECT_EQ(saved->currentExteriorID, "exterior-gold-frame");
    EXPECT_EQ(saved->currentInteriorID, "default-interior") << "an empty choice becomes the default";
    // The default is appended after the stored skins, and only because the record lacked it. The
    // order of the owned list therefore depends on what was stored.
    EXPECT_EQ(saved->unlockedExteriorSkins, (std::vector<std::string>{"exterior-gold-frame", "default-exterior"}));
    EXPECT_EQ(saved->unlockedInteriorSkins, (std::vector<std::string>{"default-interior"}));
    ASSERT_NE(saved->exteriorSkin(), nullptr);
    EXPECT_EQ(saved->exteriorSkin()->name(), "Gold Frame Skin");
    ASSERT_NE(saved->interiorSkin(), nullptr);
    EXPECT_EQ(saved->interiorSkin()->name(), "Wooden Plinth Skin");

    EXPECT_EQ(unsaved->descriptionString, "From the scene") << "a case without a record keeps its scene values";
    EXPECT_EQ(unsaved->jarPrefabID, "jar");
    EXPECT_EQ(unsaved->currentExteriorID, "default-exterior");
    EXPECT_EQ(unsaved->unlockedInteriorSkins, (std::vector<std::string>{"default-interior"}));
    EXPECT_NE(unsaved->exteriorSkin(), nullptr);

    EXPECT_EQ(unknownMonster->monsterModel(), nullptr) << "an unregistered monster shows no model";
    EXPECT_FLOAT_EQ(unknownMonster->monsterValue, 50.0f) << "and leaves the value as it was";
    // The 50 of the unregistered monster is part of the total, 223.5, since the total adds the
    // values the cases hold and does not ask whether a model is shown.
    EXPECT_FLOAT_EQ(manager->TotalAllDisplayCasesValues, 1.0f + 172.5f + 50.0f);

    engine::GameObject* shownModel = saved->monsterModel();
    model.displayCaseDataList = {{"display-case-1", "jar", "Loaded again", "frostfin", 5, "", "", {}, {}}};
    // The manager loads only once. Calling this again with a newer record is ignored, so it cannot
    // serve to refresh cases that are already loaded.
    manager->LoadFrom(model);
    EXPECT_EQ(saved->monsterCaptured.MonsterID(), "emberling") << "a second load does nothing";
    // The same pointer as before shows that the model was not even rebuilt.
    EXPECT_EQ(saved->monsterModel(), shownModel);
}

TEST_F(DisplayCaseTest, ASkinWithoutATemplateShowsNoSkinObject)
{
    DisplayCaseManager* manager = Manager();
    DisplayCaseScript* shown = AddCase(manager, "display-case-1");
    shown->currentExteriorID = "exterior-never-sold";
    // Comes after the catalogues are set and before the first template is looked up by its id.
    manager->Initialize();
    EXPECT_EQ(manager->GetExteriorPrefab("exterior-never-sold"), nullptr);
    EXPECT_EQ(manager->GetInteriorPrefab("default-exterior"), nullptr) << "the catalogues are apart";
    shown->ChangeExteriorSkin();
    EXPECT_EQ(shown->exteriorSkin(), nullptr);
    // Choosing only notes the id, and ChangeExteriorSkin builds the object from it. Code that
    // wants the new look to appear has to call both, in this order.
    shown->ChooseExteriorSkin("exterior-gold-frame");
    EXPECT_EQ(shown->exteriorSkin(), nullptr) << "choosing rebuilds nothing";
    shown->ChangeExteriorSkin();
    EXPECT_NE(shown->exteriorSkin(), nullptr);
}

TEST_F(DisplayCaseTest, SaveWritesOneRecordPerCaseInCaseOrderInPlaceOfTheOldList)
{
    DisplayCaseManager* manager = Manager();
    // The case with the higher id is added first, so the result tells the order of the manager's
    // list from an order sorted by id.
    DisplayCaseScript* second = AddCase(manager, "display-case-2");
    DisplayCaseScript* first = AddCase(manager, "display-case-1");
    second->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 3));
    second->descriptionString = "Warm";
    second->currentExteriorID = "exterior-gold-frame";
    second->unlockedExteriorSkins = {"default-exterior", "exterior-gold-frame"};

    SavedModel model;
    // This old record belongs to no present case. It must vanish, because saving replaces the list
    // instead of merging into it.
    model.displayCaseDataList = {{"display-case-7", "jar", "", "mossback", 1, "", "", {}, {}}};
    manager->CollectInto(model);
    // Changed after the records were collected: the record must hold its own copy of the owned
    // skins, so the marble pillars must not appear in the comparison below.
    second->unlockedExteriorSkins.push_back("exterior-marble-pillars");

    ASSERT_EQ(model.displayCaseDataList.size(), 2u);
    // Whole records are compared, so each field counts. The list of owned interiors stays empty
    // because collecting adds no defaults, which is left to loading.
    EXPECT_EQ(model.displayCaseDataList[0], (SaveDisplayCaseData{"display-case-2",
                                                                 "jar-sealed",
                                                                 "Warm",
                                                                 "emberling",
                                                                 3,
                                                                 "exterior-gold-frame",
                                                                 "",
                                                                 {"default-exterior", "exterior-gold-frame"},
                                                                 {}}));
    EXPECT_EQ(model.displayCaseDataList[1].displaycaseID, first->displayCaseID);
    // A case without a monster still gets a record, so its description and skins are kept as well.
    EXPECT_TRUE(model.displayCaseDataList[1].monsterID.empty());
}

TEST_F(DisplayCaseTest, TheTriggerOpensTheCaseScreenButDuringTheTutorialOnlyShowsTheBanner)
{
    DisplayCaseManager* manager = Manager();
    DisplayCaseScript* shown = AddCase(manager, "display-case-1");
    auto* screen = engine::GameObject::Create("Display Screen")->AddComponent<CountingScreen>();
    // The trigger names no screen object; it reaches the screen through this key.
    screen->screenKey = UIScreenKey::Display;
    auto* trigger = shown->gameObject()->AddComponent<OnTriggerInteractDisplay>();
    trigger->displayScript = shown;
    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    SetTutorial tutorial;
    Registration<TutorialState>::Handle tutorialJoin(&tutorial);

    tutorial.inTutorial = true;
    // Execute is called directly, so the test needs no player walking into the trigger.
    trigger->Execute();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"finish-tutorial-first@3"}));
    EXPECT_EQ(screen->opened, 0);

    tutorial.inTutorial = false;
    trigger->Execute();
    EXPECT_EQ(screen->opened, 1);
    // Still the one banner from the tutorial step: opening the screen shows none.
    EXPECT_EQ(notices.banners.size(), 1u);
}

// The real museum, loaded with a fresh record.
class MuseumCasesTest : public MuseumSceneTest {
protected:
    // Uses EXPECT and returns null when there are no cases, because GoogleTest's ASSERT macros
    // need a function that returns void. Callers therefore assert the pointer themselves before
    // using it.
    static DisplayCaseScript* CaseOne()
    {
        DisplayCaseManager* manager = DisplayCaseManager::Instance();
        EXPECT_FALSE(manager->displayCases.empty());
        return manager->displayCases.empty() ? nullptr : manager->displayCases.front().get();
    }
    // Reads the finished text of the label, with the translated wording and the number format
    // already applied.
    static std::string ValueText(DisplayCaseScript* shown) { return shown->_valueText->label()->text(); }
};

TEST_F(MuseumCasesTest, SixCasesWithUniqueIdsAndSkinCataloguesWhoseEveryEntryHasATemplate)
{
    DisplayCaseManager* manager = DisplayCaseManager::Instance();
    ASSERT_EQ(manager->displayCases.size(), 6u);
    std::set<std::string> ids;
    for (const auto& shown : manager->displayCases) {
        ASSERT_TRUE(shown);
        ids.insert(shown->displayCaseID);
        EXPECT_NE(shown->exteriorSkin(), nullptr) << shown->displayCaseID;
        EXPECT_NE(shown->interiorSkin(), nullptr) << shown->displayCaseID;
        EXPECT_EQ(ValueText(shown.get()), "") << "an empty case shows no value";
    }
    // A set drops repeated ids, so together with the count of six above this proves that no two
    // cases share one.
    EXPECT_EQ(ids, (std::set<std::string>{"display-case-1", "display-case-2", "display-case-3", "display-case-4", "display-case-5",
                                          "display-case-6"}));
    // One check serves both catalogues, with the lookup passed in as prefabOf. An ASSERT that
    // fails in here leaves only the lambda, so the checks after the call still run.
    auto check = [](const auto& catalogue, const char* fallback, auto prefabOf) {
        std::set<std::string> skins;
        for (const auto& skin : catalogue) {
            ASSERT_TRUE(skin);
            // insert reports false in second when the id is already in the set, which is how a
            // duplicate is found.
            EXPECT_TRUE(skins.insert(skin->ItemID()).second) << skin->ItemID() << " is listed twice";
            EXPECT_NE(prefabOf(skin->ItemID()), nullptr) << skin->ItemID();
            EXPECT_FALSE(skin->ItemNameID().empty()) << skin->ItemID();
        }
        EXPECT_GE(skins.size(), 3u) << "the default and two to buy";
        EXPECT_TRUE(skins.count(fallback));
    };
    check(manager->listExteriorData, "default-exterior", [&](const std::string& id) { return manager->GetExteriorPrefab(id); });
    check(manager->listInteriorData, "default-interior", [&](const std::string& id) { return manager->GetInteriorPrefab(id); });
    EXPECT_FLOAT_EQ(manager->GetTicketPrice(true), 1.0f);
}

TEST_F(MuseumCasesTest, AnExhibitedMonsterStandsAtItsDisplayPositionAndTheValueLabelShowsItsPrice)
{
    DisplayCaseScript* shown = CaseOne();
    ASSERT_NE(shown, nullptr);
    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 2));
    engine::GameObject* model = shown->monsterModel();
    ASSERT_NE(model, nullptr);
    // In the scene a spawn point is set, so the model hangs under it and not under the case
    // itself.
    EXPECT_EQ(model->transform()->parent(), shown->_monsterSpawnPos.get());
    // The position is compared in the local space of the spawn point, so it does not depend on
    // where the case stands in the museum.
    const glm::vec3 at = model->transform()->localPosition();
    const glm::vec3 wanted = shown->monsterCaptured.MonsterData()->DisplayCasePosition();
    EXPECT_FLOAT_EQ(at.y, wanted.y);
    EXPECT_FLOAT_EQ(at.x, wanted.x);
    // Common 100, Fire 30, OrientHill 20, Beast 20, tier 2 ×1.5.
    EXPECT_FLOAT_EQ(shown->monsterValue, 255.0f);
    // (100 + 30 + 20 + 20) × 1.5 = 255. The price below is one more because of the base.
    EXPECT_EQ(ValueText(shown), "Value: Lp255");
    EXPECT_FLOAT_EQ(DisplayCaseManager::Instance()->GetTicketPrice(true), 256.0f);

    // Uncommon 250, Grass 30, EnchantedForest 40, Spirit 40, tier 5 ×5: thousands grouped with '.'.
    shown->ExhibitMonster("jar", MonsterCaptured("mossback", 5));
    // (250 + 30 + 40 + 40) × 5 = 1800.
    EXPECT_FLOAT_EQ(shown->monsterValue, 1800.0f);
    EXPECT_EQ(ValueText(shown), "Value: Lp1.800");
}

TEST_F(MuseumCasesTest, AStoredMonsterAndTheSkinsComeBackAfterARestart)
{
    DisplayCaseScript* shown = CaseOne();
    ASSERT_NE(shown, nullptr);
    shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 1));
    shown->SetDisplayText("First find");
    // Owning and choosing are written straight into the case, without a purchase, so this test
    // depends on neither money nor the screen.
    shown->unlockedInteriorSkins.push_back("interior-velvet-floor");
    shown->currentInteriorID = "interior-velvet-floor";
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    // Asserted before front() is used, since calling front() on an empty list is undefined.
    ASSERT_FALSE(StoredRecord().displayCaseDataList.empty());
    EXPECT_EQ(StoredRecord().displayCaseDataList.front().monsterID, "emberling");

    Launch();
    // The case has to be fetched again, because the old pointer belongs to the scene before the
    // restart.
    shown = CaseOne();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->monsterCaptured.MonsterID(), "emberling");
    EXPECT_EQ(shown->jarPrefabID, "jar-sealed");
    EXPECT_NE(shown->monsterModel(), nullptr);
    EXPECT_EQ(shown->_displayText->text(), "First find");
    // Tier 1 leaves the sum of 100 + 30 + 20 + 20 unscaled. The value is not read back from the
    // field set before the restart but follows from the stored monster and tier.
    EXPECT_EQ(ValueText(shown), "Value: Lp170");
    ASSERT_NE(shown->interiorSkin(), nullptr);
    EXPECT_EQ(shown->interiorSkin()->name(), "Velvet Floor Skin");
    // The default stands first because the case already owned it when the velvet floor was added,
    // and loading does not append it a second time.
    EXPECT_EQ(shown->unlockedInteriorSkins, (std::vector<std::string>{"default-interior", "interior-velvet-floor"}));
    EXPECT_FLOAT_EQ(DisplayCaseManager::Instance()->GetTicketPrice(false), 171.0f);
}

} // namespace
