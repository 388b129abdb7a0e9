/*
 * Plays one long session through a real window, from the language popup to an object built in the
 * museum, using keys, clicks, drags and mouse moves. The test is a list of named steps run in
 * order; each goes on from the place, screens and items the one before it left, so a step cannot
 * be moved or dropped alone. The walking and looking helpers steer by feedback: they send input,
 * read the position or the crosshair, and stop once the goal or a limit is reached.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameLanguage.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/items/build/ObjectPlacer.h"
#include "game/items/build/ObjectSelector.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/controller/Player.h"
#include "game/player/held/PickablesScript.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/MainMenuManager.h"
#include "game/ui/screens/SceneLoadManager.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/MoneyHUDDisplayScript.h"
#include "support/RealWindow.h"
#include "support/TempDir.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

const std::string kScreens = "DontDestroy (Singleton)/GameUIScreensManager/";
const std::string kInventory = kScreens + "Inventory Screen/Panel/";
const std::string kPopup = "DontDestroy (Singleton)/UIUtilityManager/Popup Window/Panel/";

// A new player's whole first session in a 1280x720 window, played with SDL key and mouse events only:
// the player walks with W, A, S and D (facing north, as the museum starts) and looks with the mouse.
class WholeFirstSessionWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!support::RealWindow::DisplayAvailable()) GTEST_SKIP() << "no display (set DISPLAY, e.g. under xvfb-run)";
        ASSERT_TRUE(window.Open(1280, 720));
        // The preferences live in the test's own temporary folder and are filled before the menu
        // loads, so the game finds this record at its start.
        ASSERT_TRUE(engine::Preferences::Open(folder.Path("prefs.sqlite")));
        // No place in the museum pays Lp yet: the new player's record starts with the donation's price and more.
        engine::Preferences::SetString(OfflineDataManager::kRecordKey, R"({"money": 40})");
        // Writes the record to the file, which the step with the pause panel's Save later compares
        // with what that button writes.
        ASSERT_TRUE(engine::Preferences::Save());
        ASSERT_TRUE(window.Load("MainMenu"));
    }
    void TearDown() override
    {
        window.Close();
        engine::QualitySettings::Reset();
    }

    static IUIScreen* Open() { return GameUIScreensManager::Instance()->currOpenedScreen(); }
    static IUIScreen* Screen(const char* key) { return UIScreenRegistry::Find(key); }
    static bool Locked() { return engine::Cursor::lockState() == engine::Cursor::LockMode::Locked; }
    // A scene counts as reached only when loading has ended and the player has control; the steps
    // send input soon after.
    static bool InPlay(const char* scene)
    {
        return engine::SceneManager::GetActiveScene()->name() == scene && !SceneLoadManager::Instance()->IsInLoading() &&
               Trekkor::Player::canControl();
    }
    static bool LoadingScreenUp() { return SceneLoadManager::Instance()->canvasObject->activeInHierarchy(); }
    static glm::vec3 Where() { return Trekkor::Player::instance()->transform()->position(); }
    // A path that names nothing answers false just like a hidden object, so a check for false
    // means something only for a path that was seen shown before.
    static bool Shown(const std::string& path)
    {
        engine::GameObject* object = engine::UiInspector::Find(path);
        return object && object->activeInHierarchy();
    }
    // The slot counts from 0 while the objects' names count from 1: BagID(0) reads "Bag Slot 1".
    // An empty slot gives an empty string.
    static std::string BagID(int slot)
    {
        const auto& bag = *InventoryManager::Instance()->GetListInventory(InventoryType::GlobalBag);
        return bag[slot].ItemData ? bag[slot].ItemData->ItemID() : std::string();
    }
    // Reads the game's own sign that something can be picked up: the crosshair turns pure green.
    // The comparison is exact, so another shade would need a change here.
    static bool CrosshairOnSomething()
    {
        engine::GameObject* crosshair = engine::GameObject::Find("Crosshair");
        return crosshair && crosshair->GetComponent<engine::Image>()->color() == glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
    }
    // Walks along one axis (0: x with A and D, 2: z with S and W) until the player is within 0.2 m of the coordinate.
    void WalkAxis(int axis, float target)
    {
        // Each attempt is one press of a key picked by the sign of the remaining distance, so an
        // overshoot is mended by the opposite key in the next attempt. The last attempt is not
        // followed by another check of the distance, so the walk must arrive within eleven
        // presses.
        for (int attempt = 0; attempt < 12; ++attempt) {
            const float error = target - Where()[axis];
            if (std::abs(error) < 0.2f) return;
            const SDL_Scancode key =
                axis == 0 ? (error > 0 ? SDL_SCANCODE_D : SDL_SCANCODE_A) : (error > 0 ? SDL_SCANCODE_W : SDL_SCANCODE_S);
            window.Key(key, true);
            // The limit of 600 frames ends the press when something blocks the way and the
            // distance stops shrinking.
            for (int frame = 0; frame < 600; ++frame) {
                window.Frames(1);
                // The distance left in the direction of the press. It turns negative once the
                // player has passed the target, which also ends the press.
                const float left = (target - Where()[axis]) * (error > 0 ? 1.0f : -1.0f);
                // Lets go early, since the player may still move after the release: 0.45 m before
                // the target on a stretch of over 1 m, else 0.1 m. From x = 0 to 4, D is released
                // past 3.55; if the player rests at 3.7, the next press ends past 3.9, within the
                // 0.2 m allowed.
                if (left < (std::abs(error) > 1.0f ? 0.45f : 0.1f)) break;
            }
            window.Key(key, false);
            // Lets the player come to rest, so that the next attempt measures a settled position.
            window.Frames(20);
        }
        // Not a fatal failure: the caller carries on from wherever the player stopped, and later
        // checks may then fail as a result.
        ADD_FAILURE() << "the player did not reach " << target << " on axis " << axis << ": at " << Where()[axis];
    }
    // Walks to the ground point, first along z, then along x.
    void WalkTo(float x, float z)
    {
        // The path is an L whose order matters around obstacles: from (-1.6, -5.2) to (-2.0, 4.8)
        // the player goes 10 m north before the 0.4 m west.
        WalkAxis(2, z);
        WalkAxis(0, x);
    }
    // Looks down in small mouse moves until the crosshair marks something to pick up; the pixels moved, or -1.
    int LookDownUntilTargeted()
    {
        // Moves 4 pixels a round and gives up after 600. The crosshair is read before the first
        // move, so a target already marked gives 0, and the two frames let it follow the new aim
        // before the next reading.
        for (int moved = 0; moved < 600; moved += 4) {
            if (CrosshairOnSomething()) return moved;
            window.Look(0, 4);
            window.Frames(2);
        }
        return -1;
    }
    // Looks down at a pickable ahead, picks it up with F and looks up again.
    void PickUpAhead()
    {
        const int moved = LookDownUntilTargeted();
        // A failed ASSERT returns from this helper only. The rest of the calling step still runs,
        // and the loop over the steps then stops the session.
        ASSERT_GE(moved, 0) << "nothing to pick up ahead of " << Where().x << ", " << Where().z;
        window.Tap(SDL_SCANCODE_F);
        window.Frames(40);
        // Undoes exactly the pixels moved down, so the next search starts from the same view and
        // the walks keep their heading.
        window.Look(0, -moved);
        window.Frames(20);
    }

    // Declared before the window and so destroyed after it: the folder with the preferences file
    // outlives the window.
    support::TempDir folder;
    support::RealWindow window;
};

TEST_F(WholeFirstSessionWindowTest, ANewPlayersFirstSessionRunsFromTheLanguageChoiceToTheBuildMenu)
{
    // Used in the first step only, since Play then leaves the scene this menu belongs to.
    MainMenuManager* menu = MainMenuManager::Instance();
    // The steps return void because the ASSERT macros leave a function with a plain return.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"the first-start language popup: a language clicked and confirmed",
         [&] {
             // The popup opens some frames after the scene loads, and the clicks below need it on
             // screen.
             ASSERT_TRUE(window.FramesUntil([&] { return menu->popUpSelectLanguage->gameObject()->activeInHierarchy(); }, 2.0f));
             window.Frames(30);
             window.Click("Popup Canvas/Language Popup/Panel/Language Dropdown");
             engine::GameObject* list = engine::UiInspector::Find("Popup Canvas/Dropdown List");
             ASSERT_NE(list, nullptr) << "the click opens the list";
             std::string option;
             // The row's name goes on after "Item 1:", so it is found by its prefix, and its full
             // name then completes the path to click.
             for (engine::Transform* child : list->transform()->children())
                 if (child->gameObject()->name().starts_with("Item 1:")) option = child->gameObject()->name();
             ASSERT_FALSE(option.empty());
             window.Click("Popup Canvas/Dropdown List/" + option);
             window.Click("Popup Canvas/Language Popup/Panel/Confirm");
             EXPECT_EQ(engine::Preferences::GetInt(MainMenuManager::kLanguageChosenKey, -1), 1);
             EXPECT_EQ(LanguageLibraryManager::LanguageInUse(), GameLanguage::Indonesia);
             window.Frames(30);
             EXPECT_FALSE(menu->popUpSelectLanguage->gameObject()->activeInHierarchy());
         }},
        {"Play and the arrival in the museum",
         [&] {
             window.Click("Main Menu Canvas/Play Button");
             ASSERT_TRUE(window.FramesUntil([] { return InPlay("Museum"); }, 10.0f));
             EXPECT_TRUE(Locked());
             window.Frames(30);
         }},
        {"Escape, the pause panel's Save",
         [&] {
             window.Tap(SDL_SCANCODE_ESCAPE);
             ASSERT_EQ(Open(), Screen(UIScreenKey::Pause));
             window.Frames(30);
             // Read once before and once after the click. The museum's part must be missing first,
             // or finding it afterwards would not show that Save wrote it.
             const std::string before = engine::Preferences::SavedString(OfflineDataManager::kRecordKey);
             window.Click(kScreens + "Pause Panel/Panel/Save");
             // Gives the save time to reach the file before it is read again.
             window.Frames(180);
             const std::string after = engine::Preferences::SavedString(OfflineDataManager::kRecordKey);
             const std::string museumParts = R"("sceneName":"Museum")";
             EXPECT_EQ(before.find(museumParts), std::string::npos) << "the file holds the record from the main menu";
             EXPECT_NE(after.find(museumParts), std::string::npos) << "Save writes the museum's parts of the record into the file";
             EXPECT_EQ(Open(), Screen(UIScreenKey::Pause));
         }},
        {"the pause panel's Settings: a slider dragged by its handle, closed back to the pause panel",
         [&] {
             window.Click(kScreens + "Pause Panel/Panel/Settings");
             ASSERT_EQ(Open(), Screen(UIScreenKey::Settings));
             window.Frames(30);
             const std::string slider = kScreens + "Settings Screen/Sensitivity/Sensitivity Slider";
             auto* sensitivity = engine::UiInspector::Find(slider)->GetComponent<engine::Slider>();
             const float before = sensitivity->value();
             const std::string handle = slider + "/Handle";
             // Drags 400 pixels to the right of the handle's middle. The check asks only for a
             // rise, not for a certain value, so it needs a slider that starts below its maximum.
             window.Drag(handle, support::RealWindow::Middle(handle) + glm::vec2(400.0f, 0.0f));
             EXPECT_GT(sensitivity->value(), before) << "dragged to the right by its handle";
             window.Click(kScreens + "Settings Screen/Close Button");
             window.Frames(30);
             // Settings was opened from the pause panel and must lead back to it, not into play;
             // the next step clicks a button of that panel.
             EXPECT_EQ(Open(), Screen(UIScreenKey::Pause));
         }},
        {"the pause panel's Main Menu, and Play again",
         [&] {
             window.Click(kScreens + "Pause Panel/Panel/Main Menu");
             ASSERT_TRUE(window.FramesUntil([] { return engine::SceneManager::GetActiveScene()->name() == "MainMenu"; }, 10.0f));
             // The scene's name can change while the loading screen still covers the menu, so the
             // click on Play waits for the button to be shown and that screen to be gone.
             ASSERT_TRUE(window.FramesUntil([] { return Shown("Main Menu Canvas/Play Button") && !LoadingScreenUp(); }, 10.0f));
             // The menu was reached from the pause panel, and a time scale left over from it would
             // slow or stop the menu.
             EXPECT_EQ(engine::Time::timeScale(), 1.0f);
             window.Frames(30);
             window.Click("Main Menu Canvas/Play Button");
             ASSERT_TRUE(window.FramesUntil([] { return InPlay("Museum"); }, 10.0f));
             EXPECT_EQ(Open(), nullptr);
             EXPECT_TRUE(Locked());
             window.Frames(30);
         }},
        {"a box and a jar picked up with F",
         [&] {
             // These points are chosen so that the box, and later the jar, lies ahead of a player
             // facing north. They depend on the museum's layout and must change with it.
             WalkTo(-1.6f, -5.2f);
             PickUpAhead();
             // Switches to the second hand slot between the two pickups, so the jar goes there and
             // the box keeps the first; the drags in the next step rely on this.
             window.Tap(SDL_SCANCODE_2);
             window.Frames(20);
             WalkTo(-2.0f, 4.8f);
             PickUpAhead();
             EXPECT_TRUE(Shown(kScreens + "Hotbar/Hand Slot 1/Icon"));
             EXPECT_TRUE(Shown(kScreens + "Hotbar/Hand Slot 2/Icon"));
         }},
        {"the inventory opened with I, the items dragged into the bag and sorted",
         [&] {
             window.Tap(SDL_SCANCODE_I);
             ASSERT_EQ(Open(), Screen(UIScreenKey::Inventory));
             window.Frames(30);
             // The jar goes into the first bag slot and the box into the second, the reverse of
             // the sorted order. Put in the other way round, they would not show whether the sort
             // did anything.
             window.Drag(kScreens + "Hotbar/Hand Slot 2", kInventory + "Bag/Slots/Bag Slot 1");
             window.Drag(kScreens + "Hotbar/Hand Slot 1", kInventory + "Bag/Slots/Bag Slot 2");
             ASSERT_EQ(BagID(0), "jar");
             ASSERT_EQ(BagID(1), "box");
             window.Click(kInventory + "Bag/Sorting/Sort By Type");
             EXPECT_EQ(BagID(0), "box") << "the sort changes the order";
             EXPECT_EQ(BagID(1), "jar");
             // The bag must be closed again, since the next step presses M in play.
             window.Tap(SDL_SCANCODE_ESCAPE);
             EXPECT_EQ(Open(), nullptr);
             window.Frames(30);
         }},
        {"the map opened with M and closed",
         [&] {
             window.Tap(SDL_SCANCODE_M);
             // Fatal, because the cast in the next check is dereferenced and needs the map screen
             // to be the open one.
             ASSERT_EQ(Open(), Screen(UIScreenKey::Map));
             EXPECT_TRUE(dynamic_cast<MapScreenScript*>(Open())->isMapOpen);
             window.Frames(30);
             window.Click(kScreens + "Map Screen/Map Panel/Close");
             EXPECT_EQ(Open(), nullptr) << "its Close button is inside the window";
             window.Frames(30);
             EXPECT_TRUE(Locked());
         }},
        {"the desk's sign read to its last page with E, Next and OK",
         [&] {
             WalkTo(-3.9f, -1.0f);
             window.Frames(10);
             window.Tap(SDL_SCANCODE_E);
             window.Frames(30);
             // This also shows that the path to the OK button is right, which gives the later
             // check that it is hidden its meaning.
             ASSERT_TRUE(Shown(kPopup + "OK")) << "E shows the sign";
             UIUtilityManager* ui = UIUtilityManager::Instance();
             ASSERT_GT(ui->popUpPageLength(), 1) << "the sign has pages to turn";
             // Pages count from 0, so a sign of three pages takes two clicks, from 0 to 2. The
             // ASSERT inside also keeps the loop finite: if Next did nothing, the index would
             // never reach the end.
             while (ui->currPopUpPageIdx() < ui->popUpPageLength() - 1) {
                 const int page = ui->currPopUpPageIdx();
                 window.Click(kPopup + "Page Buttons/Next");
                 ASSERT_EQ(ui->currPopUpPageIdx(), page + 1) << "Next turns the page";
             }
             window.Click(kPopup + "OK");
             window.Frames(30);
             EXPECT_FALSE(Shown(kPopup + "OK"));
             EXPECT_TRUE(Locked());
         }},
        {"the donation box paid with E, the balance shown",
         [&] {
             WalkTo(4.0f, -1.0f);
             window.Frames(10);
             // The 40 comes from the record written in SetUp, and it must have lasted through the
             // save, the return to the menu and the second Play. Only then does 40 - 10 = 30 below
             // measure the donation alone.
             ASSERT_EQ(GameManager::Instance()->moneyLp(), 40.0f);
             window.Tap(SDL_SCANCODE_E);
             window.Frames(30);
             EXPECT_EQ(GameManager::Instance()->moneyLp(), 30.0f) << "the donation takes 10 Lp";
             MoneyHUDDisplayScript* hud = GameUIScreensManager::Instance()->moneyDisplayHUD.get();
             ASSERT_TRUE(hud && hud->moneyText);
             EXPECT_TRUE(hud->moneyText->gameObject()->activeInHierarchy()) << "the HUD shows the balance";
             // Looks only for the digits, so the label may put a unit or other text around them.
             EXPECT_NE(hud->moneyText->text().find("30"), std::string::npos) << "the HUD reads 30 Lp: " << hud->moneyText->text();
         }},
        {"the build menu: B, an item clicked, F builds it where its ghost was",
         [&] {
             // Walks by way of (9, 0) and then along x alone, so the last stretch to x = 18 runs
             // near z = 0.
             WalkTo(9.0f, 0.0f);
             WalkAxis(0, 18.0f);
             // Tilts the view down until its direction falls 0.45 per unit, about 27 degrees below
             // level, so that the aim meets the floor. At most 200 rounds of 2 pixels; reaching
             // that limit reports nothing here. The aim has to be set before B, because the open
             // menu holds the mouse look.
             for (int i = 0; i < 200 && engine::Camera::main()->transform()->forward().y > -0.45f; ++i) {
                 window.Look(0, 2);
                 window.Frames(2);
             }
             window.Frames(30);
             window.Tap(SDL_SCANCODE_B);
             auto* selector = Trekkor::Player::instance()->GetComponent<BuildSystem::ObjectSelector>();
             ASSERT_TRUE(selector && selector->isOpen());
             window.Frames(30);
             window.Click("Builder Menu/Builder Panel/Builder Buttons/Builder Button");
             auto* placer = Trekkor::Player::instance()->GetComponent<BuildSystem::ObjectPlacer>();
             window.Frames(10);
             ASSERT_TRUE(placer && placer->ghost()) << "the click shows the item's ghost";
             // Both values are taken before F: the ghost's place is copied because the ghost may
             // move or vanish once the object is built, and the count is what the new one is
             // compared with.
             const glm::vec3 ghost = placer->ghost()->position();
             const std::size_t before = engine::Object::FindObjectsOfType<PickablesScript>().size();
             window.Tap(SDL_SCANCODE_F);
             window.Frames(10);
             const auto pickables = engine::Object::FindObjectsOfType<PickablesScript>();
             EXPECT_EQ(pickables.size(), before + 1) << "F builds one object";
             // The ghost stands on the floor; the object's origin is its middle, above the same ground point.
             bool atTheGhost = false;
             // Nothing tells which entry is the new object, so one match anywhere is enough. The
             // distance uses x and z only, within 0.05, and the height need only be above the
             // ghost's.
             for (PickablesScript* p : pickables) {
                 const glm::vec3 at = p->transform()->position();
                 atTheGhost = atTheGhost || (glm::distance(glm::vec2(at.x, at.z), glm::vec2(ghost.x, ghost.z)) < 0.05f && at.y > ghost.y);
             }
             EXPECT_TRUE(atTheGhost) << "built where the ghost was";
         }},
    };
    for (const auto& [name, step] : steps) {
        // Adds the step's name to each failure reported inside it, including those from the
        // helpers.
        SCOPED_TRACE(name);
        step();
        // A fatal failure inside a step leaves only that step's function, so it is asked for here;
        // later steps would start from a state that was never reached. Failures that are not fatal
        // let the session go on.
        if (HasFatalFailure()) return;
    }
}

} // namespace
