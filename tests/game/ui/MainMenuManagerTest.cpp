/*
 * Runs the real main menu scene and follows a player through it: the language question, the
 * delayed canvas, the account reset and the start of play. Launch stands for a fresh start of the
 * program, while loading the scene directly stays within the same run. Waiting is done by running
 * frames with Seconds, so the checks depend on the delays of the menu and its loader. What was
 * saved is read back from the preferences through Stored, not from the live managers.
 */
#include "game/ui/screens/MainMenuManager.h"

#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/core/CooldownManager.h"
#include "game/core/DataManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The game's main menu scene on the game's content, with preferences in memory.
class MainMenuManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
    }
    // Time scale, loop, preferences and quality level are shared by the whole process. Without
    // this a test would start with the record or the speed left by the one before.
    void TearDown() override
    {
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
        engine::Preferences::Close();
        engine::QualitySettings::Reset();
    }
    // Starts the game on the main menu as a launch does (the preferences stay between launches).
    MainMenuManager* Launch()
    {
        // Ends the previous run, if any. The scene files are installed again afterwards, before
        // LoadScene needs them.
        engine::Loop::Shutdown();
        engine::SceneFiles::Install();
        EXPECT_NE(engine::SceneManager::LoadScene("MainMenu"), nullptr);
        Seconds(1.0f);
        MainMenuManager* menu = MainMenuManager::Instance();
        // Tests use the store as soon as this returns, so loading must be over within that second.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(OfflineDataManager::HasInstance() && OfflineDataManager::Instance()->hasFinishedLoadSaveFile);
        return menu;
    }
    // Converts to whole frames at 60 per second and drops any fraction: 0.5 gives 30 frames.
    static void Seconds(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }
    static bool Shown(const engine::Ref<OpenClosePopUp>& popup) { return popup->gameObject()->activeInHierarchy(); }
    // The saved record; a failure is added when it does not read.
    static PlayerData_Storage Stored()
    {
        PlayerData_Storage record;
        std::string error;
        // Sees only what SaveAllData has written, so a test must save before it calls this.
        EXPECT_TRUE(PlayerRecordCodec::Read(engine::Preferences::GetString(OfflineDataManager::kRecordKey), record, error)) << error;
        return record;
    }
};

TEST_F(MainMenuManagerTest, TheFirstStartAsksForTheLanguageAndTheNextDoesNot)
{
    MainMenuManager* menu = Launch();
    ASSERT_TRUE(Shown(menu->popUpSelectLanguage));
    EXPECT_TRUE(menu->mainMenuCanvas->activeSelf());
    EXPECT_EQ(engine::QualitySettings::qualityLevel(), 0) << "the first start applies the Low preset";
    menu->languageDropdown->SetValue(1);
    menu->ConfirmLanguage();
    Seconds(0.5f);
    EXPECT_FALSE(Shown(menu->popUpSelectLanguage));
    EXPECT_EQ(OfflineDataManager::Instance()->LanguageUsed(), GameLanguage::Indonesia);
    // Launch throws the running store away, so the choice must be in the saved record for the
    // second start to find it.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);

    menu = Launch();
    EXPECT_FALSE(Shown(menu->popUpSelectLanguage));
    EXPECT_EQ(OfflineDataManager::Instance()->LanguageUsed(), GameLanguage::Indonesia);
}

TEST_F(MainMenuManagerTest, TheCanvasShowsHalfASecondAfterTheStart)
{
    // Launch is not used here because it runs a full second, by which time the canvas is already
    // showing.
    ASSERT_NE(engine::SceneManager::LoadScene("MainMenu"), nullptr);
    Seconds(0.3f);
    MainMenuManager* menu = MainMenuManager::Instance();
    EXPECT_FALSE(menu->mainMenuCanvas->activeSelf());
    Seconds(0.3f);
    EXPECT_TRUE(menu->mainMenuCanvas->activeSelf());
}

TEST_F(MainMenuManagerTest, TheResetIsRefusedForAWrongWordAndDoneForTheRightOne)
{
    MainMenuManager* menu = Launch();
    menu->ConfirmLanguage();
    OfflineDataManager* store = OfflineDataManager::Instance();
    store->money = 75.0f;
    // The word must match exactly: lower case, a trailing space, nothing at all and a missing last
    // letter are each refused.
    for (const char* word : {"quorvix", "QUORVIX ", "", "QUORVI"}) {
        SCOPED_TRACE(word);
        menu->OpenResetAccountPopUp();
        EXPECT_FALSE(menu->resetAccWrongKeywordNotice->activeSelf()) << "opening again hides an old notice";
        menu->resetAccConfirmationInput->SetText(word);
        menu->ResetSaveFile();
        EXPECT_TRUE(menu->resetAccWrongKeywordNotice->activeSelf());
        // Longer than an accepted reset needs, so one started by mistake would show in the money.
        Seconds(2.5f);
        EXPECT_TRUE(Shown(menu->popUpResetAccount));
        EXPECT_EQ(store->money, 75.0f);
    }

    menu->resetAccConfirmationInput->SetText(MainMenuManager::kResetWord);
    menu->ResetSaveFile();
    // The loader takes about two seconds: at 1.8 s nothing has changed, at 2.2 s the money is
    // gone, and by 2.7 s the popup has closed.
    Seconds(1.8f);
    EXPECT_EQ(store->money, 75.0f) << "the reset waits for the loader";
    EXPECT_TRUE(Shown(menu->popUpResetAccount));
    Seconds(0.4f);
    EXPECT_EQ(store->money, 0.0f);
    Seconds(0.5f);
    EXPECT_FALSE(Shown(menu->popUpResetAccount));
    EXPECT_TRUE(Shown(menu->popUpSelectLanguage)) << "the language is asked again";
    // The default of -1 would show if the key were absent.
    EXPECT_EQ(engine::Preferences::GetInt(MainMenuManager::kLanguageChosenKey, -1), 1);
}

TEST_F(MainMenuManagerTest, AfterTheResetTheNextSaveWritesAnEmptyBagAndNoRunningCooldown)
{
    MainMenuManager* menu = Launch();
    menu->ConfirmLanguage();
    // The bag and the cooldown are filled in the Museum scene, so the test has to play its way
    // there first. Six seconds cover the change of scene.
    menu->OnButtonPlay();
    Seconds(6.0f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Museum");
    int leftover = 0;
    ASSERT_TRUE(InventoryManager::Instance()->AddItem(DataManager::Instance()->GetBuildItemData("box"), leftover));
    CooldownManager::Instance()->StartCooldown("fishing");
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    // Proves that the old record really held an item and a running cooldown. Otherwise the empty
    // checks at the end would pass without a reset.
    const PlayerData_Storage before = Stored();
    ASSERT_FALSE(before.globalBagItemsList.empty());
    ASSERT_FALSE(before.cooldownsList.empty());
    ASSERT_EQ(before.cooldownsList.front().timer, 0.0f) << "the fishing cooldown runs";
    // Loaded directly, without the shutdown in Launch, so the reset has to work within the same
    // run that filled the bag.
    ASSERT_NE(engine::SceneManager::LoadScene("MainMenu"), nullptr);
    Seconds(1.0f);

    menu = MainMenuManager::Instance();
    menu->resetAccConfirmationInput->SetText(MainMenuManager::kResetWord);
    menu->ResetSaveFile();
    Seconds(2.5f);
    menu->OnButtonPlay();
    Seconds(6.0f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Museum");
    // Saves from the managers after the reset. Anything they still held from the old game would be
    // written back here.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    const PlayerData_Storage record = Stored();
    EXPECT_TRUE(record.globalBagItemsList.empty());
    EXPECT_TRUE(record.handItemsList.empty());
    const std::vector<CooldownData>& cooldowns = CooldownManager::Instance()->cooldowns;
    // The loop below reads both lists by the same index, so their sizes must agree first.
    ASSERT_EQ(record.cooldownsList.size(), cooldowns.size());
    for (std::size_t i = 0; i < cooldowns.size(); ++i) {
        SCOPED_TRACE(cooldowns[i].cooldownID);
        // A timer equal to its full duration means the cooldown is not running. One just started
        // reads 0, as checked before the reset.
        EXPECT_EQ(record.cooldownsList[i].timer, cooldowns[i].cooldownDur) << "a cooldown of the old game runs on";
    }
}

TEST_F(MainMenuManagerTest, PlayLeadsToTheMuseum)
{
    MainMenuManager* menu = Launch();
    // Play works even with the language question still open, as it is on a first start.
    menu->OnButtonPlay();
    Seconds(6.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Museum");
}

} // namespace
