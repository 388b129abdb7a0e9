/*
 * Runs the monster dex through a loaded scene, pressing its buttons and stepping frames, then
 * compares tiles, info panel, chance rows and popups with known fixture data. SetUp writes that
 * data to a temporary copy of the content and loads the scene from it, so the expected numbers and
 * texts in the tests trace back to the JSON there. The tests then discover monsters, open the dex
 * through the screens manager and select tiles by id, with some frames run after each change of
 * screen or popup. The last test stands apart from the fixture and checks the screen template
 * against the game's own content.
 */
#include "../../engine/core/LogCapture.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/SummonRecipeTable.h"
#include "game/museum/dex/UIMonsterDexPrefabScript.h"
#include "game/museum/dex/UIMonsterDexScript.h"
#include "game/museum/dex/UIMonsterInfoScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Expected tints, compared exactly. All have alpha 1, so an undiscovered monster is an opaque
// black silhouette and not a transparent picture.
constexpr glm::vec4 kWhite{1.0f}, kBlack{0.0f, 0.0f, 0.0f, 1.0f}, kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The test course on a copy of the game's content whose registry holds the three monsters of the
// game and fixtures of its own: a hidden one, Legendaries with three, two and no ingredients, one
// of faction Unknown that cannot be summoned, and one with more ingredients than the dex has buttons.
// Their dex numbers differ from their places in the registry.
class MonsterDexTest : public ::testing::Test {
protected:
    // Every file is written before SetRoot and LoadScene, so the scene starts from the changed
    // registry. A failed ASSERT here skips the test body, while TearDown still runs.
    void SetUp() override
    {
        // The copy has to be recursive, since the assets lie in subfolders, and the writes below
        // then never touch the game's own content.
        fs::copy(QUORVIX_CONTENT_DIR, folder.Path("content"), fs::copy_options::recursive);
        Write("Monsters/Hiddling", R"("itemID": "hiddling", "_index": 40, "isHideData": true)");
        // Has three ingredients, so a missing chance button or summon group cannot be put down to
        // an empty ingredient list.
        Write("Monsters/Voidling", R"("itemID": "voidling", "_index": 12, "itemRarity": "Legendary", "_faction": "Unknown",
              "cannotBeSummon": true, "itemSpritePath": "Sprites/Monsters/Frostfin",
              "_listIngredients": ["Items/Jar", "Items/Box", "Items/Lamp"])");
        // Has no itemSpritePath, which the letter test relies on. Its place and scene names come
        // back as the quest marker in the marking test.
        Write("Monsters/Sunling", R"("itemID": "sunling", "_index": 11, "itemRarity": "Legendary", "_faction": "Orient",
              "_element": "Fire", "_listIngredients": ["Items/Jar", "Items/Vase", "Items/Chair"],
              "_summonLocationID": "scene-city", "summonPlaceMarkableEnum": "TokoBatu", "sceneSummonLocation": "City")");
        // The order of the ingredients matters: button 0 is the stone, which has a place to obtain
        // it, and button 1 is the vase, which has none.
        Write("Monsters/Duoling", R"("itemID": "duoling", "_index": 9, "itemRarity": "Legendary", "_faction": "Beast",
              "_listIngredients": ["Items/Fixture Stone", "Items/Vase"])");
        Write("Monsters/Lonelyling", R"("itemID": "lonelyling", "_index": 8, "itemRarity": "Legendary", "_faction": "Spirit")");
        Write("Monsters/Manyling", R"("itemID": "manyling", "_index": 7,
              "_listIngredients": ["Items/Box", "Items/Lamp", "Items/Vase", "Items/Chair", "Items/Rug", "Items/Table"])");
        // Borrows the box's name ID, so the popup text can be checked against a name the game
        // already has.
        Write("Items/Fixture Stone", R"("itemID": "fixture-stone", "itemNameID": "item-box-name", "itemDescriptionID": "popup-obtain-item",
              "obtainPlaceMarkableEnum": "TokoJar", "sceneObtainLocation": "City", "howToGetSpritePath": "Sprites/Items/Box")",
             "BuildItem");
        // An ofstream does not create folders, and a write into a missing one would fail without a
        // message. The call does no harm if the folder exists.
        fs::create_directories(folder.Path("content/Summon"));
        // Sunling is in both recipes with different chances, 10 alone and 30 shared with Duoling,
        // so a chance taken from the wrong recipe shows up as a different figure.
        std::ofstream(folder.Path("content/Summon/Recipes.json")) << R"({"type": "SummonRecipeTable", "fields": {"recipes": [
            {"combinationItems": ["Items/Jar", "Items/Box", "Items/Lamp"],
             "ListSummons": [{"ListMonsterSummons": ["Monsters/Emberling", "Monsters/Mossback"], "trueProbability": 90},
                             {"ListMonsterSummons": ["Monsters/Sunling"], "trueProbability": 10}]},
            {"combinationItems": ["Items/Jar", "Items/Vase", "Items/Fixture Stone"],
             "ListSummons": [{"ListMonsterSummons": ["Monsters/Frostfin"], "trueProbability": 70},
                             {"ListMonsterSummons": ["Monsters/Sunling", "Monsters/Duoling"], "trueProbability": 30}]}]}})";
        std::string registry;
        // Builds one entry per id, such as {"ID": "duoling", "Path": "Monsters/Duoling"}. The
        // capital letter must match the file names written above, and the comma goes before each
        // entry but the first because JSON allows no trailing one.
        for (const char* id : {"emberling", "mossback", "frostfin", "hiddling", "voidling", "sunling", "duoling", "lonelyling", "manyling"}) {
            std::string name = id;
            name[0] = static_cast<char>(std::toupper(name[0]));
            registry += std::string(registry.empty() ? "" : ",") + R"({"ID": ")" + id + R"(", "Path": "Monsters/)" + name + R"("})";
        }
        // Replaces the copied registry as a whole, so a new fixture monster needs both its own
        // Write call and a place in the id list above.
        std::ofstream(folder.Path("content/Managers/MonsterManager.json"))
            << R"({"name": "MonsterManager", "components": [{"type": "MonsterManager", "fields": {"listMonsterDataPath": [)" << registry
            << "]}}]}";

        engine::Content::SetRoot(folder.Path("content"));
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("TestCourse"), nullptr);
        // Sixty frames of 1/60 s give the scene one second of game time before the dex is looked
        // up.
        Run(60);
        dex = engine::Object::FindObjectOfType<UIMonsterDexScript>(true);
        monsters = MonsterManager::Instance();
        ASSERT_TRUE(dex && monsters);
        std::string why;
        // The table is assigned by hand from the fixture's file, so the chance tests do not depend
        // on what the scene's dex refers to. On failure the loader's reason is printed with the
        // assertion.
        dex->recipeTable = engine::Assets::Load<SummonRecipeTable>("Summon/Recipes", why);
        ASSERT_TRUE(dex->recipeTable) << why;
    }
    // Shuts the loop down while the temporary folder still exists, as folder is destroyed with the
    // fixture after this. The root goes back to the game's content so that a later test does not
    // start with a path into the removed copy.
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    }
    // Writes a data asset of the type with the fields (JSON members).
    void Write(const std::string& path, const std::string& fields, const std::string& type = "MonsterDataItem")
    {
        // The path is relative to the content root and has no extension; its folder must exist.
        // The final braces close the fields and then the asset. The stream is a temporary, so the
        // file is closed when the statement ends and can be read at once.
        std::ofstream(folder.Path("content/" + path + ".json")) << R"({"type": ")" << type << R"(", "fields": {)" << fields << "}}";
    }
    // Uses a fixed step, so results do not hang on the machine's speed: Run(20) is a third of a
    // second of game time.
    static void Run(int frames) { engine::Loop::RunFrames(frames, 1.0f / 60.0f); }
    // Searches by item ID and also finds tiles that are inactive. An unknown id records a failure
    // but does not stop the test, and the result is then null, so callers that dereference it must
    // pass an id from the registry.
    UIMonsterDexPrefabScript* Tile(const std::string& id) const
    {
        for (const auto& tile : dex->tiles())
            if (tile->data->ItemID() == id) return tile.get();
        ADD_FAILURE() << "no tile " << id;
        return nullptr;
    }
    // Clicks the monster's tile.
    UIMonsterDexPrefabScript* Select(const std::string& id) const
    {
        UIMonsterDexPrefabScript* tile = Tile(id);
        // EXPECT is used because ASSERT needs a function returning void. The check for null comes
        // first, so Press is not called on a missing tile.
        EXPECT_TRUE(tile && tile->button->Press()) << id;
        return tile;
    }
    // Goes through the screens manager as the game does, because opening the screen is what
    // refreshes the tiles. The frames let the opening finish before anything is pressed.
    void OpenDex() const
    {
        GameUIScreensManager::Instance()->OpenMonsterDexScreen();
        Run(20);
    }
    UIMonsterInfoScript& Info() const { return *dex->_monsterInfoScript; }
    // Null counts as not shown. EXPECT_FALSE(Shown(...)) therefore also passes for a part that is
    // not assigned, so pair it with a case where the same part must be visible.
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

    support::TempDir folder;
    // SetUp fills both pointers and stops the test if either is null, which is why the tests use
    // them unchecked.
    UIMonsterDexScript* dex = nullptr;
    MonsterManager* monsters = nullptr;
};

TEST_F(MonsterDexTest, ATilePerMonsterInRegistryOrderShowsItsOwnNumberAndHiddenOnesHaveNone)
{
    const std::vector<std::string> order{"emberling", "mossback", "frostfin", "hiddling", "voidling",
                                         "sunling",   "duoling",  "lonelyling", "manyling"};
    // Must be an ASSERT, since the loop indexes the tiles by position in the expected list.
    ASSERT_EQ(dex->tiles().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const UIMonsterDexPrefabScript& tile = *dex->tiles()[i];
        EXPECT_EQ(tile.data->ItemID(), order[i]);
        EXPECT_EQ(tile.indexText->text(), std::to_string(tile.data->Index())) << order[i];
        // The hidden monster still takes up a tile, only an inactive one, so tile i stays matched
        // to registry entry i.
        EXPECT_EQ(tile.gameObject()->activeSelf(), order[i] != "hiddling") << order[i];
    }
    // Sunling is sixth in the registry, so 11 can come neither from its position nor from a
    // zero-based index.
    EXPECT_EQ(Tile("sunling")->indexText->text(), "11");
    EXPECT_EQ(dex->selectedTile(), Tile("emberling")) << "the first monster is selected";
    EXPECT_TRUE(Shown(Tile("emberling")->selectedObj.get()));
}

TEST_F(MonsterDexTest, DiscoveredMonstersShowInColourAndTheOthersDarkUntilTheDexOpensAfterTheirDiscovery)
{
    monsters->DiscoverMonster("mossback");
    OpenDex();
    // One case for each look: undiscovered, discovered, and undiscovered Legendary, whose frame
    // has a dark colour of its own instead of grey.
    struct Case {
        const char* id;
        glm::vec4 picture, frame;
    } before[] = {{"emberling", kBlack, kGrey}, {"mossback", kWhite, kWhite}, {"voidling", kBlack, Tile("voidling")->_colorMaskLegendary}};
    for (const Case& c : before) {
        EXPECT_EQ(Tile(c.id)->monsterImg->color(), c.picture) << c.id;
        EXPECT_EQ(Tile(c.id)->monsterMask->color(), c.frame) << c.id;
    }
    // Name and description share one placeholder ID, so the panel gives away neither for an
    // undiscovered monster.
    Select("emberling");
    EXPECT_EQ(Info()._monsterName->StringID(), UIMonsterInfoScript::kUndiscoveredNameID);
    EXPECT_EQ(Info()._monsterDesc->StringID(), UIMonsterInfoScript::kUndiscoveredNameID);
    EXPECT_EQ(Info()._monsterImage->color(), kBlack);
    EXPECT_TRUE(Shown(Info()._blocker.get()));

    // Both are discovered while the screen is open. Their tiles keep the old colours until the
    // close and reopen below.
    monsters->DiscoverMonster("emberling");
    monsters->DiscoverMonster("voidling");
    EXPECT_EQ(Tile("emberling")->monsterImg->color(), kBlack) << "the open dex changes when it opens again";
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    Run(20);
    OpenDex();
    EXPECT_EQ(Tile("emberling")->monsterImg->color(), kWhite);
    EXPECT_EQ(Tile("emberling")->monsterMask->color(), kWhite);
    EXPECT_EQ(Tile("voidling")->monsterMask->color(), Tile("voidling")->_colorLegendary);
    EXPECT_EQ(dex->selectedTile(), Tile("emberling")) << "the selection survives closing";
    // Emberling is not selected again after reopening, so these values show that opening the dex
    // also refreshes the info panel for the kept selection.
    EXPECT_EQ(Info()._monsterName->StringID(), "monster-emberling-name");
    EXPECT_EQ(Info()._monsterName->label()->text(), "Emberling");
    EXPECT_EQ(Info()._monsterDesc->StringID(), "monster-emberling-desc");
    EXPECT_EQ(Info()._monsterImage->color(), kWhite);
    EXPECT_EQ(Info()._monsterImage->sprite().path(), "Sprites/Monsters/Emberling");
    EXPECT_FALSE(Shown(Info()._blocker.get()));
    EXPECT_FALSE(Shown(Info()._monsterLetter.get()));
}

TEST_F(MonsterDexTest, AMonsterWithoutASpriteShowsItsFirstLetterOnAColouredTile)
{
    OpenDex();
    UIMonsterDexPrefabScript* tile = Select("sunling");
    EXPECT_EQ(tile->monsterImg->color(), kBlack);
    ASSERT_TRUE(Shown(tile->monsterLetter.get()));
    EXPECT_EQ(tile->monsterLetter->text(), "?") << "an undiscovered monster's letter is not told";
    EXPECT_TRUE(Shown(Info()._monsterLetter.get()));
    EXPECT_EQ(Info()._monsterLetter->text(), "?");

    monsters->DiscoverMonster("sunling");
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    Run(20);
    OpenDex();
    EXPECT_TRUE(tile->monsterImg->sprite().empty());
    // Compared with the tile's own field, as the panel below is with its own, so either colour can
    // be changed without touching the test.
    EXPECT_EQ(tile->monsterImg->color(), tile->colorNoSprite);
    EXPECT_EQ(tile->monsterLetter->text(), "S");
    EXPECT_EQ(Info()._monsterImage->color(), Info()._colorNoSprite);
    EXPECT_EQ(Info()._monsterLetter->text(), "S");
    EXPECT_FALSE(Shown(Tile("frostfin")->monsterLetter.get())) << "a monster with a sprite shows no letter";
}

TEST_F(MonsterDexTest, TheChanceButtonIsForLegendariesOfAKnownFactionWithIngredients)
{
    OpenDex();
    struct Case {
        // Voidling has ingredients but an Unknown faction, and Lonelyling has a known faction but
        // no ingredients, so each leaves out a different condition.
        const char* id;
        bool button;
    } cases[] = {{"emberling", false}, {"voidling", false}, {"lonelyling", false}, {"sunling", true}, {"duoling", true}};
    for (const Case& c : cases) {
        Select(c.id);
        EXPECT_EQ(Shown(dex->_chanceBtn.get()), c.button) << c.id;
    }
}

TEST_F(MonsterDexTest, TheChancesComeFromTheFirstRecipeHoldingEachIngredient)
{
    OpenDex();
    Select("sunling");
    // The jar lies in both recipes (the first gives 10%), the vase only in the second (30% shared by two), the chair in none.
    const std::vector<engine::Label*> figures{dex->_chanceBasicText.get(), dex->_chanceRareText.get(), dex->_chanceLegendaryText.get()};
    const std::vector<std::string> expected{"10%", "15%", "0%"};
    const std::vector<std::string> names{"item-jar-name", "item-vase-name", "item-chair-name"};
    const std::vector<LocalisedTextLabel*> texts{dex->_item1Text[0].get(), dex->_item2Text[0].get(), dex->_item3Text[0].get()};
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(Shown(dex->_chanceRows[row].get())) << row;
        EXPECT_EQ(figures[row]->text(), expected[row]) << row;
        EXPECT_EQ(texts[row]->StringID(), names[row]) << row;
    }
    EXPECT_EQ(dex->_item1Images[0]->sprite().path(), "Sprites/Items/Jar");

    // Selected after Sunling, which filled three rows, so the third has to be switched off again.
    // Stone and vase both lead to the second recipe, where 30 divided by two monsters gives 15%.
    Select("duoling");
    EXPECT_TRUE(Shown(dex->_chanceRows[0].get()));
    EXPECT_TRUE(Shown(dex->_chanceRows[1].get()));
    EXPECT_FALSE(Shown(dex->_chanceRows[2].get())) << "a Legendary with two ingredients has two rows";
    EXPECT_EQ(dex->_chanceBasicText->text(), "15%");
    EXPECT_EQ(dex->_chanceRareText->text(), "15%");
}

TEST_F(MonsterDexTest, IngredientButtonsFollowTheIngredientsAndExtraOnesAreLeftOutWithOneWarning)
{
    OpenDex();
    // count_if returns a signed number, hence the cast of the button count to long further down.
    const auto shownButtons = [this] {
        return std::count_if(dex->_summonBtn.begin(), dex->_summonBtn.end(), [](const auto& button) { return Shown(button.get()); });
    };
    Select("duoling");
    EXPECT_EQ(shownButtons(), 2);
    EXPECT_TRUE(Shown(dex->_summonBtn[0].get()) && Shown(dex->_summonBtn[1].get()));
    EXPECT_EQ(dex->_summonItemText[1]->StringID(), "item-vase-name");
    EXPECT_EQ(dex->_summonImages[1]->sprite().path(), "Sprites/Items/Vase");

    // Capturing starts here, so only what is logged from the first selection of Manyling onwards
    // is counted.
    LogCapture log;
    Select("manyling");
    // Clears all the buttons between the two selections, so the second one has to fill them anew
    // and yet must not log again.
    Select("lonelyling");
    EXPECT_EQ(shownButtons(), 0);
    Select("manyling");
    EXPECT_EQ(shownButtons(), static_cast<long>(dex->_summonBtn.size()));
    const auto lines = log.lines();
    // Looks for the id in its quotes, so the warning must keep that form for the count to work.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find("'manyling'") != std::string::npos; }),
              1)
        << "the warning names the monster once";
}

TEST_F(MonsterDexTest, AMonsterThatCannotBeSummonedShowsTheExclusiveNoteInsteadOfTheSummonGroup)
{
    OpenDex();
    // Voidling comes first, so the step to Frostfin also checks that the note goes away and the
    // group returns.
    for (const auto& [id, exclusive] : std::vector<std::pair<std::string, bool>>{{"voidling", true}, {"frostfin", false}}) {
        Select(id);
        EXPECT_EQ(Shown(dex->_getMonsterExclusive.get()), exclusive) << id;
        EXPECT_EQ(Shown(dex->_summonGroup.get()), !exclusive) << id;
    }
}

TEST_F(MonsterDexTest, MarkingAPlaceSetsTheQuestMarkerAndClosesThePopupItCameFrom)
{
    OpenDex();
    OfflineDataManager* store = OfflineDataManager::Instance();
    Select("lonelyling");
    EXPECT_FALSE(Shown(dex->_popupLocationMarkBtn.get())) << "a monster without a summon place gets no map button";
    EXPECT_EQ(dex->_popupLocationDesc->StringID(), UIMonsterDexScript::kUnknownLocationID);
    EXPECT_EQ(dex->_popupLocationSprite->color().w, 0.0f) << "no picture, no white square";

    Select("sunling");
    EXPECT_EQ(dex->_popupLocationDesc->StringID(), "scene-city");
    // The popup is opened directly, without a click on the button that leads to it. Its mark
    // button then opens the confirm popup, and the marker is checked after the confirm button has
    // been pressed.
    dex->_popupLocationSummon->OpenMenu();
    Run(20);
    ASSERT_TRUE(Shown(dex->_popupLocationMarkBtn.get()));
    ASSERT_TRUE(dex->_popupLocationMarkBtn->Press());
    Run(20);
    ASSERT_TRUE(Shown(dex->_confirmMarkPopup.get()));
    ASSERT_TRUE(dex->_confirmMarkBtn->Press());
    Run(20);
    // These are Sunling's summonPlaceMarkableEnum and sceneSummonLocation from the fixture data.
    EXPECT_EQ(store->playerQuestMarkerTargetID, "TokoBatu");
    EXPECT_EQ(store->playerMarkerSceneNameLocation, "City");
    EXPECT_FALSE(Shown(dex->_popupLocationSummon.get()));
    EXPECT_FALSE(Shown(dex->_confirmMarkPopup.get()));

    // The second way to a marker, from an ingredient's detail popup. The vase goes first, so the
    // mark button must change from hidden to shown when the stone takes over the same popup.
    Select("duoling");
    ASSERT_TRUE(dex->_summonBtn[1]->Press());
    Run(20);
    EXPECT_TRUE(Shown(dex->_popupDetailSummon.get()));
    EXPECT_FALSE(Shown(dex->_popupItemDetailMarkBtn.get())) << "the vase has no place to get it";
    ASSERT_TRUE(dex->_summonBtn[0]->Press());
    Run(20);
    // The stone's description text has a gap for the item's name, so the finished label is
    // compared and not just its ID.
    EXPECT_EQ(dex->_popupDesc->label()->text(), "Obtained " + LanguageLibraryManager::GetText("item-box-name"));
    // The picture comes from howToGetSpritePath, the only sprite path in the stone's data.
    EXPECT_EQ(dex->_popupSprite->sprite().path(), "Sprites/Items/Box");
    ASSERT_TRUE(Shown(dex->_popupItemDetailMarkBtn.get()));
    ASSERT_TRUE(dex->_popupItemDetailMarkBtn->Press());
    Run(20);
    ASSERT_TRUE(dex->_confirmMarkBtn->Press());
    Run(20);
    // Replaces the TokoBatu left by the first half. Both places lie in City, so only the target
    // can show that the marker changed.
    EXPECT_EQ(store->playerQuestMarkerTargetID, "TokoJar");
    EXPECT_FALSE(Shown(dex->_popupDetailSummon.get()));
}

TEST_F(MonsterDexTest, TheInfoPanelWritesTiersMoneyAndOneBadgeAtATime)
{
    UIMonsterInfoScript& info = Info();
    // The dex shows neither; the display case screen gives the panel both labels.
    info._monsterTier = engine::GameObject::Create("Tier")->AddComponent<engine::Label>();
    info._monsterGenerateLp = engine::GameObject::Create("Money")->AddComponent<engine::Label>();
    // Puts in a text that no case expects, so the "-" for tier 0 must really have been written by
    // SetTier.
    info._monsterTier->SetText("x");
    // Tiers 1 to 5 are Roman numerals and 0 is a dash. Values outside that range, here 6 and -1,
    // come out as V.
    for (const auto& [tier, text] : std::vector<std::pair<int, std::string>>{{0, "-"}, {1, "I"}, {4, "IV"}, {5, "V"}, {6, "V"}, {-1, "V"}}) {
        info.SetTier(tier);
        EXPECT_EQ(info._monsterTier->text(), text) << tier;
    }
    info.SetGenerateMoney(12345.4f);
    // The fraction is dropped and the dot separates thousands: 12345.4 becomes 12.345, which is
    // not a decimal number.
    EXPECT_EQ(info._monsterGenerateLp->text(), "12.345");

    // Fire is set first, so a count of one below means that setting Ice switched the earlier badge
    // off.
    info.SetElement(MonsterElement::Fire);
    info.SetElement(MonsterElement::Ice);
    const auto shownBadges = [](const auto& badges) {
        return std::count_if(badges.begin(), badges.end(), [](const auto& badge) { return Shown(badge.get()); });
    };
    EXPECT_EQ(shownBadges(info._elements), 1);
    // The badge lists are indexed by enum value, so their order in the screen has to follow the
    // enums.
    EXPECT_TRUE(Shown(info._elements[static_cast<int>(MonsterElement::Ice)].get()));
    // Unknown has a badge of its own. Showing no faction at all is a separate state, reached
    // through SetFactionEmpty.
    info.SetFaction(MonsterFaction::Unknown);
    EXPECT_TRUE(Shown(info._factions[static_cast<int>(MonsterFaction::Unknown)].get()));
    info.SetElementEmpty();
    info.SetFactionEmpty();
    EXPECT_EQ(shownBadges(info._elements) + shownBadges(info._factions), 0);
    EXPECT_EQ(info.shownElement(), nullptr);
}

// The real screen template reads the summoning recipes exactly when the game has them.
TEST(MonsterDexContentTest, TheScreenTakesItsChancesFromTheGamesRecipes)
{
    // Reads the game's content directly, without the fixture's copy, and so writes nothing to it.
    engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    const auto screen = engine::Assets::LoadTemplate("UI/Monster Dex/Monster Dex Screen");
    ASSERT_TRUE(screen);
    const auto* dex = screen->Instantiate()->GetComponent<UIMonsterDexScript>();
    ASSERT_TRUE(dex);
    // The expectation follows the file: without recipes the reference must be null, and with them
    // it must be set. The test thus holds for content in either state.
    const bool recipes = fs::exists(fs::path(QUORVIX_CONTENT_DIR) / "Summon" / "Recipes.json");
    EXPECT_EQ(dex->recipeTable != nullptr, recipes) << "the screen's recipeTable names Summon/Recipes once it exists";
    if (recipes && dex->recipeTable) {
        EXPECT_EQ(dex->recipeTable->path(), "Summon/Recipes");
    }
    // A plain TEST has no TearDown, so the loop is shut down here before the next test starts.
    engine::Loop::Shutdown();
}

} // namespace
