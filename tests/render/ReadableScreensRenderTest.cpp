#include "GlTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PngFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInspector.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/build/ObjectSelector.h"
#include "game/items/inventory/Chest.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/minigames/battle/ui/UIBattleMonster.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/casescreen/UIDisplayCaseScript.h"
#include "game/museum/dex/UIMonsterDexScript.h"
#include "game/museum/lootbox/LootboxController.h"
#include "game/player/interaction/OnTriggerInteractPopUp.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/quests/cutscene/NPCRepeatableDialogScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/MainMenuManager.h"
#include "game/ui/screens/SceneLoadManager.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

namespace {

// One screen or window a player meets: the scene it is met in, how it is opened and the objects
// whose texts and controls are checked (a name, then a path below it).
struct Shown {
    std::string name;
    std::string scene;
    std::function<void()> open;
    std::vector<std::string> roots;
};

// The path of names from the object's scene root, as the inspector takes it.
std::string PathOf(const engine::GameObject* object)
{
    std::string path = object->name();
    for (const engine::GameObject* o = object->parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
    return path;
}

// The path of the active object of the name, and of what follows it ("Yes No Window/Panel/No"); empty when absent.
std::string Named(const std::string& name)
{
    const std::string first = name.substr(0, name.find('/'));
    engine::GameObject* object = engine::GameObject::Find(first);
    return object ? PathOf(object) + name.substr(first.size()) : std::string();
}

void Seconds(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }

void Press(const std::string& name) { ASSERT_TRUE(engine::UiInspector::Press(Named(name))) << name; }

UIUtilityManager& Utility() { return *UIUtilityManager::Instance(); }

GameUIScreensManager& Screens() { return *GameUIScreensManager::Instance(); }

// The sign's paged window turned to a page (0 the first).
std::function<void()> SignAtPage(int page)
{
    return [page] {
        engine::Object::FindObjectOfType<OnTriggerInteractPopUp>()->Execute();
        Seconds(1.0f);
        for (int i = 0; i < page; ++i) Press("Popup Window/Panel/Page Buttons/Next");
    };
}

// Opens with the first step, then presses the control of the name a second later.
std::function<void()> ThenPress(std::function<void()> open, std::string name)
{
    return [open = std::move(open), name = std::move(name)] {
        open();
        Seconds(1.0f);
        Press(name);
    };
}

// The main menu past the first start's language choice, then what the step opens.
std::function<void()> PastTheLanguage(void (MainMenuManager::*open)())
{
    return [open] {
        MainMenuManager::Instance()->ConfirmLanguage();
        if (open) (MainMenuManager::Instance()->*open)();
    };
}

// The dex opened, then the step run on it.
std::function<void()> OnTheDex(std::function<void(UIMonsterDexScript&)> step)
{
    return [step = std::move(step)] {
        Screens().OpenMonsterDexScreen();
        Seconds(1.0f);
        step(*engine::Object::FindObjectOfType<UIMonsterDexScript>());
    };
}

// The first case's screen, the case showing an Emberling and the bag holding a Frostfin's jar, then the step run on it.
std::function<void()> OnTheCase(std::function<void(UIDisplayCaseScript&)> step)
{
    return [step = std::move(step)] {
        DisplayCaseScript* shown = DisplayCaseManager::Instance()->displayCases.front().get();
        shown->ExhibitMonster("jar-sealed", MonsterCaptured("emberling", 1));
        InventoryManager::Instance()->AddItemToSlot(DataManager::Instance()->GetBuildItemData("jar-sealed"), 0, "frostfin|2");
        shown->Interact();
        Seconds(1.0f);
        step(*UIDisplayCaseScript::Find());
    };
}

// A Legendary monster of three of the game's items, for the chance panel.
MonsterDataItem& Legendary()
{
    static MonsterDataItem monster;
    monster.itemID = "legendary";
    monster.itemRarity = ItemRarity::Legendary;
    monster._faction = MonsterFaction::Orient;
    monster._listIngredients.clear();
    for (const char* id : {"jar", "box", "vase"}) monster._listIngredients.push_back(DataManager::Instance()->GetBuildItemData(id));
    return monster;
}

// The town's battle screen with the rookie cup won and the veteran cup's first level won, and five
// jars in the bag; with levels, the veteran cup's level screen with two monsters picked.
std::function<void()> TheBattleCups(bool levels)
{
    return [levels] {
        auto& cups = BattleSystemManager::Instance()->battleCups;
        for (MonsterBattleLevel& level : cups[0].levels) level.isCompleted = true;
        cups[1].levels[0].isCompleted = true;
        const auto jar = DataManager::Instance()->GetBuildItemData("jar");
        for (int slot = 0; slot < 5; ++slot)
            InventoryManager::Instance()->AddItemToSlot(jar, slot, slot == 4 ? "voidmoth|5" : "glacierhorn|" + std::to_string(slot + 1),
                                                        InventoryType::GlobalBag);
        Screens().OpenBattleMonsterScreen();
        if (!levels) return;
        auto* battle = engine::Object::FindObjectOfType<UIBattleMonster>(true);
        battle->OpenLevelSelectScreen("battle-cup-veteran");
        for (int i = 0; i < 2; ++i) UIBattleMonster::ShownTiles(battle->monsterSelectionInventoryParent.get()).front()->btn->Press();
    };
}

// The town's Lp lootbox with 1000 Lp; spun and then shown for the seconds unless they are negative.
std::function<void()> TheLootbox(float seconds)
{
    return [seconds] {
        GameManager::Instance()->SetMoneyLp(1000.0f);
        Screens().Open("Lootbox Lp");
        Seconds(0.3f);
        if (seconds < 0.0f) return;
        // The same draw every run, so the strip stands at the same place when it is looked at.
        engine::Random::InitState(1);
        engine::Object::FindObjectOfType<LootboxController>(true)->TryBuy();
        Seconds(seconds);
    };
}

const std::vector<Shown>& Table()
{
    const auto map = [] { Screens().OpenMapScreen(); };
    const auto pause = [] { Screens().OpenPauseScreen(); };
    const auto dex = [] { Screens().OpenMonsterDexScreen(); };
    const auto rooms = [] { Screens().OpenMuseumUnlockScreen(); };
    static const std::vector<Shown> table = {
        {"the HUD", "Museum", [] {}, {"HUD", "Hotbar"}},
        {"the inventory", "Museum", [] { Screens().OpenInventoryScreen(); }, {"Inventory Screen", "Hotbar"}},
        {"the chest view",
         "Museum",
         [] { engine::GameObject::Find("Storage Chest")->GetComponentInChildren<Chest>()->OpenChest(); },
         {"Inventory Screen"}},
        {"the map", "Museum", map, {"Map Screen"}},
        {"the map's legend", "Museum", ThenPress(map, "Legend Button"), {"Map Screen"}},
        {"the monster dex", "Museum", dex, {"Monster Dex Screen"}},
        {"the dex's summon place",
         "Museum",
         ThenPress(dex, "Monster Dex Screen/Panel/Info/Summon/Location Button"),
         {"Monster Dex Screen/Location Popup"}},
        {"the dex's ingredient detail",
         "Museum",
         OnTheDex([](UIMonsterDexScript& dex) { dex.OpenIngredientDetail(*DataManager::Instance()->GetBuildItemData("vase")); }),
         {"Monster Dex Screen/Ingredient Popup"}},
        {"the dex's map confirmation",
         "Museum",
         OnTheDex([](UIMonsterDexScript& dex) { dex.OpenMarkConfirmPopup(MapMarkablePlace::TokoBatu, "City", false); }),
         {"Monster Dex Screen/Mark Popup"}},
        {"the dex's chance panel",
         "Museum",
         OnTheDex([](UIMonsterDexScript& dex) {
             dex.ShowChanceIngredients(Legendary());
             dex._chanceBtn->SetActive(true);
             Press("Monster Dex Screen/Panel/Info/Summon/Chance Button");
         }),
         {"Monster Dex Screen/Chance Popup"}},
        {"the museum rooms", "Museum", rooms, {"Museum Unlock Screen"}},
        {"the rooms' money window",
         "Museum",
         ThenPress(rooms, "Museum Unlock Screen/Panel/Plan/West Wing Node/Buy/Buy Button"),
         {"Museum Unlock Screen/Not Enough Money Popup"}},
        {"the display case screen", "Museum", OnTheCase([](UIDisplayCaseScript&) {}), {"Display Case Screen"}},
        {"the case's description", "Museum", OnTheCase([](UIDisplayCaseScript& screen) { screen.SwitchTab(2); }), {"Display Case Screen"}},
        {"the case's jars",
         "Museum",
         OnTheCase([](UIDisplayCaseScript& screen) { screen.ShowReplaceUI(); }),
         {"Display Case Screen/Replace Popup"}},
        {"the pause panel", "Museum", pause, {"Pause Panel"}},
        {"the gameplay settings", "Museum", ThenPress(pause, "Pause Panel/Panel/Settings"), {"Settings Screen"}},
        {"the build menu",
         "Museum",
         [] { engine::Object::FindObjectOfType<BuildSystem::ObjectSelector>()->Toggle(true); },
         {"Builder Menu"}},
        {"the sign's first page", "Museum", SignAtPage(0), {"Popup Window"}},
        {"the sign's second page", "Museum", SignAtPage(1), {"Popup Window"}},
        {"the yes/no window",
         "Museum",
         [] {
             Utility().ShowPopUpWindow2Btns("general-alert", glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), "popup-ground-item-teleport-warning-desc",
                                            nullptr, {}, {}, "general_ok", "general_no", true);
         },
         {"Yes No Window"}},
        {"the refusal banner", "Museum", [] { engine::Object::FindObjectOfType<OnTriggerPayMoney>()->Execute(); }, {"Top Banner"}},
        {"the obtained-item feed",
         "Museum",
         [] {
             const auto box = DataManager::Instance()->GetBuildItemData("box");
             PlayerNotices::Registered()->AddFeedLine("popup-obtain-item", box->ItemNameID(), {}, true, NotifyIconType::Item,
                                                      box->ItemSprite());
         },
         {"Obtain Notifier"}},
        {"the message popup",
         "Museum",
         [] { PlayerNotices::Registered()->AddPopupText("no_internet_notice", "Left Popup Text"); },
         {"Popup Texts"}},
        {"the save feedback", "Museum", [] { Utility().ShowAutoSaveIcon(10.0f); }, {"Autosave Icon"}},
        {"the loading screen", "Museum", [] { SceneLoadManager::Instance()->ShowLoadingScreen(false, true, {}, {}); }, {"Loading Canvas"}},
        {"the notice board",
         "City",
         [] { engine::GameObject::Find("Notice Board")->GetComponentInChildren<OnTriggerInteractPopUp>()->Execute(); },
         {"Popup Window"}},
        {"the town chat's two answers",
         "City",
         [] {
             engine::Object::FindObjectOfType<NPCRepeatableDialogScript>()->InteractRepeatableDialogueNPC();
             Seconds(1.6f);
             DialogueSceneInstance::Instance()->FinishTyping();
         },
         {"Dialogue Box"}},
        {"the battle cups", "City", TheBattleCups(false), {"Battle Screen"}},
        {"the battle levels", "City", TheBattleCups(true), {"Battle Screen/Level Screen"}},
        {"the lootbox", "City", TheLootbox(-1.0f), {"Lp Lootbox Screen"}},
        {"the lootbox mid-spin", "City", TheLootbox(1.5f), {"Lp Lootbox Screen/Panel/Strip"}},
        {"the lootbox's claim panel", "City", TheLootbox(6.0f), {"Lp Lootbox Screen/Claim Panel"}},
        {"the language popup", "MainMenu", [] {}, {"Language Popup"}},
        {"the language list", "MainMenu", [] { Press("Language Dropdown"); }, {"Popup Canvas/Dropdown List"}},
        {"the main menu", "MainMenu", PastTheLanguage(nullptr), {"Main Menu Canvas"}},
        {"the settings' lowest list",
         "MainMenu",
         ThenPress(PastTheLanguage(&MainMenuManager::OpenSettings), "Post-processing Dropdown"),
         {"Settings Canvas/Dropdown List"}},
        {"the main menu's settings", "MainMenu", PastTheLanguage(&MainMenuManager::OpenSettings), {"Settings"}},
        {"the exit window", "MainMenu", PastTheLanguage(&MainMenuManager::OpenExitPopUp), {"Exit Popup"}},
        {"the reset window", "MainMenu", PastTheLanguage(&MainMenuManager::OpenResetAccountPopUp), {"Reset Account Popup"}},
    };
    return table;
}

// A window size, printed as 1280x720.
struct WindowSize {
    int width;
    int height;
    friend void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
};

// The relative luminance of an sRGB colour.
float Luminance(glm::vec4 c)
{
    const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.x) + 0.7152f * linear(c.y) + 0.0722f * linear(c.z);
}

// The contrast ratio of two colours (1 to 21).
float Contrast(glm::vec4 a, glm::vec4 b)
{
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Each screen of the table at one window size, drawn in a real window: every text it shows lies in its
// panel and on the screen and is drawn in a colour that stands out from what lies behind it, every
// control it shows takes the pointer at its middle, and every slider shows its handle and its fill.
class ReadableScreensRenderTest : public GlTest, public ::testing::WithParamInterface<std::tuple<std::size_t, WindowSize>> {
protected:
    ReadableScreensRenderTest() : GlTest(std::get<1>(GetParam()).width, std::get<1>(GetParam()).height) {}

    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        engine::Screen::SetSize(width, height);
    }
    void TearDown() override
    {
        engine::Time::SetTimeScale(1.0f);
        engine::Preferences::Close();
        GlTest::TearDown();
    }

    // A text or a control the screen shows.
    struct Element {
        engine::GameObject* object;
        std::string path;
        engine::Rect rect;
        std::string text;
    };
    // The objects at the roots, with a fault line for each one missing.
    static std::vector<engine::GameObject*> Roots(const std::vector<std::string>& names, std::string& faults)
    {
        std::vector<engine::GameObject*> roots;
        for (const std::string& name : names) {
            engine::GameObject* root = engine::UiInspector::Find(Named(name).empty() ? name : Named(name));
            if (root && root->activeInHierarchy()) roots.push_back(root);
            else faults += fmt::format("  nothing shown at '{}'\n", name);
        }
        return roots;
    }
    // The element of a shown object.
    static Element Of(engine::GameObject* object, std::string text = {})
    {
        return {object, PathOf(object), Bounds(object), std::move(text)};
    }
    // True when the object covers some of the screen (a closed panel scaled to nothing does not).
    static bool HasArea(engine::GameObject* object)
    {
        const engine::Rect r = Bounds(object);
        return r.width >= 1.0f && r.height >= 1.0f;
    }
    // True when a scroll view above the object cuts away its middle: a card half out of a sliding strip.
    static bool CutAtItsMiddle(engine::GameObject* object)
    {
        const engine::Rect r = Bounds(object);
        return engine::ScrollRect::ClipsOut(object, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    // The texts shown below the roots.
    static std::vector<Element> Texts(const std::vector<engine::GameObject*>& roots)
    {
        std::vector<Element> texts;
        for (engine::GameObject* root : roots)
            for (engine::Label* label : root->GetComponentsInChildren<engine::Label>())
                if (label->isActiveAndEnabled() && label->visibleAlpha() > 0.0f && !engine::ScrollRect::HidesWhole(label->gameObject()) &&
                    !CutAtItsMiddle(label->gameObject()) && HasArea(label->gameObject()) &&
                    label->plainText().find_first_not_of(" \n") != std::string::npos)
                    texts.push_back(Of(label->gameObject(), label->plainText()));
        return texts;
    }
    // The controls shown below the roots (a list's full-screen blocker is none).
    static std::vector<Element> Controls(const std::vector<engine::GameObject*>& roots)
    {
        std::vector<Element> controls;
        for (engine::GameObject* root : roots)
            for (engine::Selectable* control : root->GetComponentsInChildren<engine::Selectable>())
                if (control->isActiveAndEnabled() && engine::CanvasGroup::AlphaAt(control->gameObject()) > 0.0f &&
                    !engine::ScrollRect::HidesWhole(control->gameObject()) &&
                    !control->gameObject()->GetComponent<engine::RaycastBlocker>())
                    controls.push_back(Of(control->gameObject()));
        return controls;
    }
    // The nearest ancestor with a visible background picture, or null (then the screen is the panel).
    static engine::GameObject* PanelOf(engine::GameObject* object)
    {
        for (engine::GameObject* o = object->parentObject(); o; o = o->parentObject())
            for (engine::Graphic* g : o->GetComponents<engine::Graphic>())
                if ((dynamic_cast<engine::Image*>(g) || dynamic_cast<engine::RawImage*>(g)) && g->isActiveAndEnabled() &&
                    g->visibleAlpha() > 0.1f)
                    return o;
        return nullptr;
    }
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer)
    {
        constexpr float slack = 0.5f;
        return inner.xMin() >= outer.xMin() - slack && inner.yMin() >= outer.yMin() - slack && inner.xMax() <= outer.xMax() + slack &&
               inner.yMax() <= outer.yMax() + slack;
    }
    static std::string Describe(const engine::Rect& r)
    {
        return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", r.xMin(), r.yMin(), r.xMax(), r.yMax());
    }
    static engine::Rect Bounds(engine::GameObject* object)
    {
        const auto corners = engine::RectTransform::Of(object)->screenCorners();
        glm::vec2 low = corners[0], high = corners[0];
        for (glm::vec2 c : corners) {
            low = glm::min(low, c);
            high = glm::max(high, c);
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // The faults of one text: its place, and its pixels against the frame drawn without the texts.
    std::string TextFaults(const Element& e, const std::vector<unsigned char>& bare) const
    {
        std::string faults;
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        if (!Inside(e.rect, screen)) faults += fmt::format("  '{}' lies off the screen: {}\n", e.path, Describe(e.rect));
        if (engine::GameObject* panel = PanelOf(e.object); panel && !Inside(e.rect, Bounds(panel)))
            faults +=
                fmt::format("  '{}' at {} leaves its panel '{}' at {}\n", e.path, Describe(e.rect), panel->name(), Describe(Bounds(panel)));
        int drawn = 0, standing = 0;
        const int x0 = std::max(0, static_cast<int>(std::floor(e.rect.xMin())));
        const int x1 = std::min(width, static_cast<int>(std::ceil(e.rect.xMax())));
        const int y0 = std::max(0, static_cast<int>(std::floor(e.rect.yMin())));
        const int y1 = std::min(height, static_cast<int>(std::ceil(e.rect.yMax())));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const int row = height - 1 - y;
                const std::size_t i = (static_cast<std::size_t>(row) * width + static_cast<std::size_t>(x)) * 4;
                const glm::vec4 behind = glm::vec4(bare[i], bare[i + 1], bare[i + 2], 255) / 255.0f;
                const glm::vec4 text = Pixel(x, row);
                if (glm::abs(text.x - behind.x) + glm::abs(text.y - behind.y) + glm::abs(text.z - behind.z) < 0.08f) continue;
                ++drawn;
                standing += Contrast(text, behind) >= 3.0f;
            }
        // Small text drawn smooth has few pixels of its full colour: a few, and one in twenty of those drawn.
        constexpr int kFewest = 4;
        if (drawn == 0) faults += fmt::format("  '{}' (\"{}\") draws nothing\n", e.path, e.text);
        else if (standing < kFewest || standing * 20 < drawn)
            faults += fmt::format("  '{}' (\"{}\") does not stand out: {} of its {} pixels reach a contrast of 3 with the panel\n", e.path,
                                  e.text, standing, drawn);
        return faults;
    }
    // The fault of one control: something else takes the pointer at its middle.
    static std::string ControlFault(const Element& e)
    {
        const engine::Rect screen{0.0f, 0.0f, engine::Screen::size().x, engine::Screen::size().y};
        if (!Inside(e.rect, screen)) return fmt::format("  control '{}' lies off the screen: {}\n", e.path, Describe(e.rect));
        engine::GameObject* top = engine::EventSystem::Raycast(e.rect.center());
        if (top && top->transform()->IsChildOf(e.object->transform())) return {};
        return fmt::format("  control '{}' is covered at its middle by '{}'\n", e.path, top ? PathOf(top) : std::string("nothing"));
    }
    // The faults of a shown slider: its handle, and its fill where the value leaves it clear of the
    // handle, lack the colour of their picture at their middle.
    std::string SliderFaults(const engine::Slider& slider) const
    {
        const std::string path = PathOf(slider.gameObject());
        const auto drawn = [&](engine::RectTransform* part, const char* what) -> std::string {
            if (!part) return fmt::format("  slider '{}' has no {}\n", path, what);
            const auto* picture = part->gameObject()->GetComponent<engine::Image>();
            if (!picture) return fmt::format("  the {} of slider '{}' has no picture\n", what, path);
            const glm::vec2 middle = Bounds(part->gameObject()).center();
            const glm::vec4 pixel = Pixel(static_cast<int>(middle.x), height - 1 - static_cast<int>(middle.y));
            const glm::vec4 want = picture->color();
            if (glm::abs(pixel.x - want.x) + glm::abs(pixel.y - want.y) + glm::abs(pixel.z - want.z) < 0.08f) return {};
            return fmt::format("  the {} of slider '{}' is not drawn at its middle ({:.0f}, {:.0f})\n", what, path, middle.x, middle.y);
        };
        std::string faults = drawn(slider.handleRect(), "handle");
        if (!slider.fillRect()) return faults + drawn(nullptr, "fill");
        if (!slider.handleRect() || Bounds(slider.fillRect()->gameObject()).width > 2.0f * Bounds(slider.handleRect()->gameObject()).width)
            faults += drawn(slider.fillRect(), "fill");
        return faults;
    }
    // Writes the frame as a picture for a person to look at.
    void Keep(const std::string& name) const
    {
        const std::filesystem::path dir = std::filesystem::path(QUORVIX_TOUR_DIR).parent_path() / "screens";
        std::filesystem::create_directories(dir);
        std::string file = name;
        std::replace_if(
            file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        std::string error;
        EXPECT_TRUE(engine::PngFile::Write((dir / (file + ".png")).string(), width, height, Pixels(), error)) << error;
    }
};

TEST_P(ReadableScreensRenderTest, TheScreenIsReadableAndItsControlsTakeThePointer)
{
    const Shown& shown = Table()[std::get<0>(GetParam())];
    ASSERT_NE(engine::SceneManager::LoadScene(shown.scene), nullptr);
    Seconds(1.5f);
    shown.open();
    if (HasFatalFailure()) return;
    Seconds(1.0f);

    std::string faults;
    const std::vector<engine::GameObject*> roots = Roots(shown.roots, faults);
    const std::vector<Element> texts = Texts(roots), controls = Controls(roots);
    if (texts.empty() && controls.empty()) faults += "  it shows neither text nor controls\n";

    // A frame without the checked texts shows what lies behind each of them.
    std::vector<engine::Label*> hidden;
    for (const Element& e : texts) hidden.push_back(e.object->GetComponent<engine::Label>());
    std::vector<float> alphas;
    for (engine::Label* label : hidden) {
        alphas.push_back(label->alpha());
        label->SetAlpha(0.0f);
    }
    Render();
    const std::vector<unsigned char> bare = Pixels();
    for (std::size_t i = 0; i < hidden.size(); ++i) hidden[i]->SetAlpha(alphas[i]);
    Render();
    if (width == 1280) Keep(shown.name);

    for (const Element& e : texts) faults += TextFaults(e, bare);
    for (const Element& e : controls) {
        faults += ControlFault(e);
        if (const auto* slider = e.object->GetComponent<engine::Slider>()) faults += SliderFaults(*slider);
    }
    if (faults.empty()) return;
    const std::string where = fmt::format("{} at {}x{}:\n{}", shown.name, width, height, faults);
    ADD_FAILURE() << where << "it shows\n" << engine::UiInspector::Describe();
}

INSTANTIATE_TEST_SUITE_P(ScreensAndSizes, ReadableScreensRenderTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Table().size()),
                                            ::testing::Values(WindowSize{800, 600}, WindowSize{1280, 720}, WindowSize{1600, 900},
                                                              WindowSize{1920, 1080})),
                         [](const auto& info) {
                             std::string name = Table()[std::get<0>(info.param)].name;
                             std::string id;
                             for (char c : name)
                                 if (std::isalnum(static_cast<unsigned char>(c))) id += c;
                                 else if (!id.empty() && id.back() != '_') id += '_';
                             return fmt::format("{}_{}x{}", id, std::get<1>(info.param).width, std::get<1>(info.param).height);
                         });

} // namespace
