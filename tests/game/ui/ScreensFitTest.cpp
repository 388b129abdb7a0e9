/*
 * Opens the game's screens in the museum, the city and the main menu at several window sizes and
 * checks their layout through the UI inspector. A test loads a scene, then either hands Check a
 * list of cases to open, inspect and close in order, or opens screens itself and compares the
 * rectangles of named elements. Elements are given by short names, which are turned into full
 * scene paths at the moment of the check, so they must be active by then. Cases in one list share
 * the loaded scene, and some build on the screen that the case before left open.
 */
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiInspector.h"
#include "game/core/DataManager.h"
#include "game/data/CurrencyType.h"
#include "game/items/build/ObjectSelector.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/battle/ui/UIBattleMonster.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/casescreen/UIDisplayCaseScript.h"
#include "game/player/interaction/OnTriggerInteractPopUp.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/rewards/RedeemCodeScript.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/MainMenuManager.h"
#include "game/ui/screens/SceneLoadManager.h"
#include "game/ui/screens/SettingsScript.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "game/ui/widgets/MoneyHUDDisplayScript.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

// The game's scenes on the game's content at one window size: each screen and window the player can
// open keeps every visible element inside the screen.
class ScreensFitTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    // One thing the player opens, an element it shows, and how it closes again.
    struct Case {
        // Only used in failure messages, to tell which case of the list went wrong.
        std::string name;
        // May run frames of its own when a later step needs something that appears with a delay.
        std::function<void()> open;
        std::string shows; // a name, then a path below it
        // Does nothing where the next case continues on the same screen; that later case then
        // closes both.
        std::function<void()> close;
    };

    // The window size is set before any scene is loaded, so the layout is built at the size under
    // test.
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        engine::Screen::SetSize(GetParam().x, GetParam().y);
    }
    void TearDown() override
    {
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
        engine::Preferences::Close();
        // Quality settings are engine-wide like the time scale, so a change made through the
        // settings screen must not reach the next window size.
        engine::QualitySettings::Reset();
    }
    static void Seconds(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }
    // A failed ASSERT here ends only this helper and not the test, which is why each test asserts
    // its managers right after the call.
    static void Load(const std::string& scene)
    {
        ASSERT_NE(engine::SceneManager::LoadScene(scene), nullptr);
        Seconds(1.5f);
    }
    // The path of names from the object's scene root, as the inspector takes it.
    static std::string PathOf(const engine::GameObject* object)
    {
        // Built from the object upwards, each parent put in front: "No", then "Panel/No", then
        // "Yes No Window/Panel/No", until an object has no parent.
        std::string path = object->name();
        for (const engine::GameObject* o = object->parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
        return path;
    }
    // The path of the active object of the name, and of what follows it ("Yes No Window/Panel/No").
    static std::string Named(const std::string& name)
    {
        const std::string first = name.substr(0, name.find('/'));
        engine::GameObject* object = engine::GameObject::Find(first);
        EXPECT_NE(object, nullptr) << first;
        return object ? PathOf(object) + name.substr(first.size()) : name;
    }
    // One line per shown element (on the screen or off it) whose rectangle leaves the screen.
    static std::string Outside()
    {
        // Reads ShownElements rather than VisibleElements, since an element lying wholly off the
        // screen is just what has to be reported.
        const glm::vec2 screen = engine::Screen::size();
        // Half a pixel of tolerance for rounding in the layout: in a window 800 wide a right edge
        // at 800.4 passes and one at 800.6 is listed.
        constexpr float slack = 0.5f;
        std::string lines;
        for (const engine::UiElementInfo& e : engine::UiInspector::ShownElements()) {
            const engine::Rect& r = e.screenRect;
            if (r.xMin() < -slack || r.yMin() < -slack || r.xMax() > screen.x + slack || r.yMax() > screen.y + slack)
                lines += fmt::format("{} [{}] from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})\n", e.path, e.type, r.xMin(), r.yMin(), r.xMax(),
                                     r.yMax());
        }
        // Holds every offender and not just the first, so one failed comparison prints them all
        // with their rectangles.
        return lines;
    }
    // True when the element at the path is on the screen.
    static bool Visible(const std::string& path)
    {
        const auto visible = engine::UiInspector::VisibleElements();
        return std::any_of(visible.begin(), visible.end(), [&](const engine::UiElementInfo& e) { return e.path == path; });
    }
    // Each element lies clear of the others named with it; "Hotbar" names its eight slots.
    static void ClearOf(const char* element, const std::vector<std::string>& clearOf)
    {
        // The comparisons are strict, so elements that only touch are clear of each other: one
        // ending at x 100 and one starting at x 100 don't overlap.
        const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
        };
        const engine::Rect rect = RectOf(element);
        for (const std::string& name : HotbarNamed(clearOf)) EXPECT_FALSE(overlap(rect, RectOf(name))) << element << " lies under " << name;
    }
    // The screen rectangle of the shown element of the name.
    static engine::Rect RectOf(const std::string& name)
    {
        const auto shown = engine::UiInspector::VisibleElements();
        const std::string path = Named(name);
        const auto found = std::find_if(shown.begin(), shown.end(), [&](const engine::UiElementInfo& e) { return e.path == path; });
        EXPECT_NE(found, shown.end()) << path << " is not shown";
        return found != shown.end() ? found->screenRect : engine::Rect{};
    }
    // The names with "Hotbar" replaced by its eight slots.
    static std::vector<std::string> HotbarNamed(const std::vector<std::string>& names)
    {
        std::vector<std::string> out;
        for (const std::string& name : names)
            if (name != "Hotbar") out.push_back(name);
            else
                for (int i = 1; i <= 8; ++i) out.push_back(fmt::format("Hotbar/Hand Slot {}", i));
        return out;
    }
    // True when the pointer at the middle of the element of the name reaches it or something below it.
    static bool TakesThePointer(const std::string& name)
    {
        engine::GameObject* object = engine::UiInspector::Find(Named(name));
        if (!object) return false;
        // The raycast returns what lies on top at that point. A label inside a button still counts
        // as the button, while a panel drawn over it gives false, as does hitting nothing.
        engine::GameObject* top = engine::EventSystem::Raycast(RectOf(name).center());
        return top && top->transform()->IsChildOf(object->transform());
    }
    // Opens each case in turn, checks it and closes it.
    // The first case's screen, the case showing an Emberling and the bag holding a Frostfin's jar.
    static UIDisplayCaseScript* OpenCase()
    {
        DisplayCaseScript* shown = DisplayCaseManager::Instance()->displayCases.front().get();
        shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 1));
        InventoryManager::Instance()->AddItemToSlot(DataManager::Instance()->GetBuildItemData("jar-sealed"), 0, "frostfin|2");
        shown->Interact();
        return UIDisplayCaseScript::Find();
    }
    // The cases run strictly in list order and nothing is reset between them except by their own
    // close step.
    static void Check(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            c.open();
            // Opening animations need time to end, as an element still sliding in could be
            // reported as outside.
            Seconds(1.0f);
            // Named is called after open and the wait because the object may not be active any
            // earlier. The failure message lists what is on the screen instead.
            EXPECT_TRUE(Visible(Named(c.shows))) << c.name << " shows no " << c.shows << "; it shows\n" << engine::UiInspector::Describe();
            // Covers everything shown at this moment, including the HUD and any screen left open
            // below, not just the case's own window.
            EXPECT_EQ(Outside(), "") << c.name;
            c.close();
            // Lets the closing screen go, so that its elements aren't counted in the next case.
            Seconds(1.0f);
        }
    }
};

TEST_P(ScreensFitTest, EveryScreenAndWindowInTheMuseumStaysInside)
{
    Load("Museum");
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    UIUtilityManager* utility = UIUtilityManager::Instance();
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(utility, nullptr);
    const auto closeScreen = [screens] { screens->CloseCurrOpenedScreen(); };
    const auto nothing = [] {};
    auto* selector = engine::Object::FindObjectOfType<BuildSystem::ObjectSelector>();
    auto* chest = engine::GameObject::Find("Storage Chest")->GetComponentInChildren<Chest>();
    auto* sign = engine::Object::FindObjectOfType<OnTriggerInteractPopUp>();
    // These two screens haven't been opened yet, so their lookups pass true, unlike the three
    // above.
    auto* settings = engine::Object::FindObjectOfType<SettingsScript>(true);
    auto* redeem = engine::Object::FindObjectOfType<RedeemCodeScript>(true);
    ASSERT_TRUE(selector && chest && sign && settings && redeem);
    // The order matters in two places. The legend is pressed on the map that the case before left
    // open, and its close step ends both. The settings, the redeem screen and the refusal are
    // stacked on the pause panel, and only the last of them closes the whole stack.
    Check({
        {"the HUD", nothing, "Pause Button", nothing},
        {"the inventory", [screens] { screens->OpenInventoryScreen(); }, "Sort By Rarity", closeScreen},
        {"the chest view", [chest] { chest->OpenChest(); }, "Chest Slot 1", closeScreen},
        {"the map", [screens] { screens->OpenMapScreen(); }, "Center On Player", nothing},
        {"the map's legend", [] { ASSERT_TRUE(engine::UiInspector::Press(Named("Legend Button"))); }, "Elsewhere", closeScreen},
        {"the achievements", [screens] { screens->OpenAchievementScreen(); },
         "Achievement Screen/Panel/View/Cards/achievement-buyitem-1/Progress", closeScreen},
        {"the monster dex", [screens] { screens->OpenMonsterDexScreen(); }, "Monster Dex Screen/Panel/View/Tiles/emberling", closeScreen},
        {"the dex's summon place",
         [screens] {
             // The location button can be found only once the dex is up, hence the wait inside the
             // open step; Check then waits again for the popup.
             screens->OpenMonsterDexScreen();
             Seconds(1.0f);
             ASSERT_TRUE(engine::UiInspector::Press(Named("Monster Dex Screen/Panel/Info/Summon/Location Button")));
         },
         "Location Popup/Panel/Close",
         [closeScreen] {
             // The popup lies over the dex, so it goes first and the dex after it.
             ASSERT_TRUE(engine::UiInspector::Press(Named("Location Popup/Panel/Close")));
             closeScreen();
         }},
        {"the display case screen", [] { OpenCase()->SwitchTab(0); },
         "Display Case Screen/Panel/Exterior Page/Tiles/exterior-gold-frame/Buy", closeScreen},
        {"the case's description", [] { OpenCase()->SwitchTab(2); }, "Display Case Screen/Panel/Description Page/Save Description",
         closeScreen},
        {"the case's jars", [] { OpenCase()->ShowReplaceUI(); }, "Replace Popup/Panel/Jars/Entries/frostfin",
         [closeScreen] {
             UIDisplayCaseScript::Find()->CloseReplaceUI();
             closeScreen();
         }},
        {"the pause panel", [screens] { screens->OpenPauseScreen(); }, "Main Menu", closeScreen},
        {"the settings over the pause panel",
         [screens] {
             // Leaves two screens open, the settings over the pause panel, for the two cases that
             // follow.
             screens->OpenPauseScreen();
             screens->OpenSettingsScreen();
         },
         "Redeem Button", nothing},
        {"the redeem screen", [settings] { settings->OpenRedeemMenu(); }, "Redeem Screen/Panel/Code Input", nothing},
        {"the redeem refusal",
         [redeem] {
             // The text is set directly and submitted, and the refusal then shows in the result
             // popup.
             redeem->inputCode->SetText("NO-SUCH-CODE");
             redeem->OnClickSubmitCode();
         },
         "Result Popup/Panel/OK",
         [screens, settings, redeem] {
             // Undoes three cases from the top down: the result popup, the redeem menu, then one
             // call each for the settings and the pause panel.
             redeem->resultPanel->CloseMenu();
             settings->CloseRedeemMenu();
             screens->CloseCurrOpenedScreen();
             screens->CloseCurrOpenedScreen();
         }},
        {"the build menu", [selector] { selector->Toggle(true); }, "Builder Collapse Button", [selector] { selector->Toggle(false); }},
        {"the sign's paged window", [sign] { sign->Execute(); }, "Next", [utility] { utility->ClosePopUpWindow(); }},
        {"the yes/no window", [utility] { utility->ShowPopUpWindow2Btns("general_ok", {}, "general_ok"); }, "Yes No Window/Panel/No",
         [utility] { utility->ClosePopUpWindow2Btns(); }},
        {"the loading screen", [] { SceneLoadManager::Instance()->ShowLoadingScreen(false, true, {}, {}); }, "Tip",
         [] { SceneLoadManager::Instance()->HideLoadingScreen({}, {}); }},
        {"the dialogue box with four answers",
         [] {
             DialogueSceneInstance* box = DialogueSceneInstance::Instance();
             // The options are handed over before the line is queued. The case looks for Answer 4,
             // so the last of the four must have found its place.
             box->ShowDialogueOptions(
                 {{"museum-room-confirm-no", ""}, {"museum-room-already-open", ""}, {"general_ok", ""}, {"main_menu_yes", ""}});
             DialogueData line(std::make_shared<NPCIconData>());
             line.NPCData->nameStringID = "npc-course-guide-name";
             line.dialogueStringID = "museum-room-not-ready";
             box->AddQueueDialogue(line);
         },
         "Dialogue Box/Window/Answers/Answer 4", [] { DialogueSceneInstance::Instance()->NextDialogue(); }},
        {"the claim screen, revealed",
         [screens] {
             screens->OpenRewardScreen({{RewardType::Lp, 1500.0f, ""},
                                        {RewardType::Crsytal, 5.0f, ""},
                                        {RewardType::Item, 3.0f, "box"},
                                        {RewardType::Item, 1.0f, "jar-sealed"},
                                        {RewardType::Item, 2.0f, "vase"}},
                                       {}, false);
             // The claim button is looked for only after the rewards are revealed; with the second
             // in Check that makes four seconds.
             Seconds(3.0f);
         },
         "Claim Reward Screen/Container/Claim Button",
         [] { ASSERT_TRUE(engine::UiInspector::Press(Named("Claim Reward Screen/Container/Claim Button"))); }},
    });
}

TEST_P(ScreensFitTest, TheBattleScreensInTheTownStayInside)
{
    Load("City");
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    auto* battle = engine::Object::FindObjectOfType<UIBattleMonster>(true);
    ASSERT_TRUE(screens && battle);
    const auto jar = DataManager::Instance()->GetBuildItemData("jar");
    // Fills slots 0 to 3 with "glacierhorn|1" to "glacierhorn|4" and slot 4 with "voidmoth|5", so
    // that the level screen has monsters to pick from.
    for (int slot = 0; slot < 5; ++slot)
        InventoryManager::Instance()->AddItemToSlot(jar, slot, slot == 4 ? "voidmoth|5" : "glacierhorn|" + std::to_string(slot + 1),
                                                    InventoryType::GlobalBag);
    // The level screen belongs to the battle screen, so it is closed before the screen that holds
    // it.
    const auto closeBoth = [screens, battle] {
        battle->CloseLevelSelectScreen();
        screens->CloseCurrOpenedScreen();
    };
    Check({
        {"the battle cups", [screens] { screens->OpenBattleMonsterScreen(); }, "Battle Screen/Panel/View/Cups/battle-cup-champion/Name",
         [screens] { screens->CloseCurrOpenedScreen(); }},
        {"the levels of a cup with a line-up",
         [screens, battle] {
             screens->OpenBattleMonsterScreen();
             battle->OpenLevelSelectScreen("battle-cup-veteran");
             // The tiles are read anew before each press, so a press acts on whichever is first by
             // then. After three presses the line-up must contain "glacierhorn|3".
             for (int i = 0; i < 3; ++i) UIBattleMonster::ShownTiles(battle->monsterSelectionInventoryParent.get()).front()->btn->Press();
         },
         "Battle Screen/Level Screen/Panel/Line-Up Area/Line-Up/glacierhorn|3", closeBoth},
    });
}

TEST_P(ScreensFitTest, EveryScreenAndWindowOfTheMainMenuStaysInside)
{
    Load("MainMenu");
    MainMenuManager* menu = MainMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    const auto nothing = [] {};
    // The language window is expected without any action, straight after loading, and has to be
    // confirmed before the menu below it is checked. The settings stay open for the dropdown case,
    // which closes them.
    Check({
        {"the first start's language window", nothing, "Language Dropdown", [menu] { menu->ConfirmLanguage(); }},
        {"the main menu", nothing, "Exit Button", nothing},
        {"the settings", [menu] { menu->OpenSettings(); }, "Close Button", nothing},
        {"the settings' lowest list", [] { ASSERT_TRUE(engine::UiInspector::Press(Named("Post-processing Dropdown"))); },
         "Post-processing Dropdown",
         [] {
             // The open list goes first, by a press on the blocker, and only then the settings
             // window.
             ASSERT_TRUE(engine::UiInspector::Press(Named("Blocker")));
             ASSERT_TRUE(engine::UiInspector::Press(Named("Close Button")));
         }},
        {"the exit window", [menu] { menu->OpenExitPopUp(); }, "Exit Popup/Panel/No", [menu] { menu->CloseExitPopUp(); }},
        {"the reset window", [menu] { menu->OpenResetAccountPopUp(); }, "Confirmation Input", [menu] { menu->CloseResetAccountPopUp(); }},
    });
}

TEST_P(ScreensFitTest, TheSortButtonsAndTheMoneyDisplayLieClearOfTheHudAroundThem)
{
    Load("Museum");
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(screens->moneyDisplayHUD.get(), nullptr);
    // Opened directly with both currencies, since the rectangle checks below need both rows on the
    // screen.
    screens->moneyDisplayHUD->AnimOpen({CurrencyType::Lp, CurrencyType::Crystal});
    Seconds(1.0f);
    // ClearOf compares the first element with each of the others but not those others among
    // themselves, so every pair that matters is spelled out.
    ClearOf("Lp Row", {"Pause Button", "Inventory Button", "Map Button"});
    ClearOf("Crystal Row", {"Map Button", "Lp Row"});
    ClearOf("Popularity Display", {"Dex Button", "Achievement Button", "Pause Button", "Lp Row", "Crystal Row"});
    EXPECT_EQ(Outside(), "") << "with the money display";
    screens->OpenInventoryScreen();
    Seconds(1.0f);
    // Each of the three buttons is compared with all eight slots, 24 comparisons in total.
    for (const char* sort : {"Sort By Type", "Sort By Name", "Sort By Rarity"}) ClearOf(sort, {"Hotbar"});
    ClearOf("Sort Caption", {"Hotbar", "Sort By Type"});
    EXPECT_EQ(Outside(), "") << "with the inventory";
}

TEST_P(ScreensFitTest, TheBuildPanelAndTheMapLieClearOfTheHotbar)
{
    Load("Museum");
    GameUIScreensManager* screens = GameUIScreensManager::Instance();
    auto* selector = engine::Object::FindObjectOfType<BuildSystem::ObjectSelector>();
    ASSERT_TRUE(screens && selector);
    selector->Toggle(true);
    Seconds(1.0f);
    ClearOf("Builder Panel", {"Hotbar"});
    EXPECT_EQ(Outside(), "") << "with the build menu";
    // The build menu is closed and given a second to go, so that the map is measured without it.
    selector->Toggle(false);
    Seconds(1.0f);

    screens->OpenMapScreen();
    Seconds(1.0f);
    EXPECT_EQ(Outside(), "") << "with the map";
    // Lying inside the screen isn't enough for a control: something drawn over it would take the
    // click, so the pointer test is made at its middle. "Close" is written with its path because
    // other windows have a button of that name.
    for (const char* control : {"Map Screen/Map Panel/Close", "Map Screen/Map Panel/Center On Player", "Legend Button", "Zoom Slider"})
        EXPECT_TRUE(TakesThePointer(control)) << control << " does not take the pointer; it shows\n" << engine::UiInspector::Describe();
    // The reverse check: at the middle of each slot the pointer must reach something other than
    // the slot.
    for (const std::string& slot : HotbarNamed({"Hotbar"})) EXPECT_FALSE(TakesThePointer(slot)) << slot << " shows over the map";
}

// One 4:3 size and three 16:9 sizes, so the five tests run 20 times. The last argument names each
// run after its size, such as 800x600, which keeps the names distinct and readable in the results.
INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreensFitTest,
                         ::testing::Values(glm::ivec2(800, 600), glm::ivec2(1280, 720), glm::ivec2(1600, 900), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
