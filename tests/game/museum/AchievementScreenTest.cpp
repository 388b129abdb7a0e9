/*
 * Checks the achievement table and its card screen on the loaded test course, from the first
 * progress to the paid reward. Progress raised on the signal lands in the manager's records, and
 * the cards show it once the screen is opened or refreshed. A claim pays currencies and items,
 * marks the record as claimed and writes it to the preferences, or is refused whole when an item
 * finds no room.
 */
#include "../player/CourseTest.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInspector.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/GameSignals.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/achievements/UIAchievementCard.h"
#include "game/museum/achievements/UIAchievementScript.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

// The test course with the achievement table, its manager and its screen, as the game loads them.
class AchievementScreenTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        // A fatal assertion only returns from the function it stands in, so without this check the
        // lookups below would run on a course that failed to load.
        if (HasFatalFailure()) return;
        achievements = AchievementManager::Instance();
        screen = engine::Object::FindObjectOfType<UIAchievementScript>(true);
        ASSERT_TRUE(achievements && screen);
        game = GameManager::Instance();
    }
    void TearDown() override
    {
        // The course is taken down while the preferences are still open; closing them comes last.
        CourseTest::TearDown();
        engine::Preferences::Close();
    }
    UIAchievementCard* Card(const std::string& id) const
    {
        // Cards are found by object name, which is the achievement ID. A missing card records a
        // failure and gives null, so callers assert the result before using it.
        for (const auto& card : screen->cards())
            if (card && card->gameObject()->name() == id) return card.get();
        ADD_FAILURE() << "no card " << id;
        return nullptr;
    }
    static std::string PathOf(const engine::GameObject* object)
    {
        // Puts each parent's name in front, so a button in a card in a list becomes
        // "list/card/button", the form UiInspector::Press is given below.
        std::string path = object->name();
        for (const engine::GameObject* o = object->parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
        return path;
    }
    static bool ClaimShown(const UIAchievementCard* card) { return card->claim->gameObject()->activeSelf(); }
    static std::string StoredRecord() { return engine::Preferences::GetString(OfflineDataManager::kRecordKey); }
    // Fills every free bag slot with a box.
    static void FillBag()
    {
        InventoryManager* inventory = InventoryManager::Instance();
        // The check stores the free slot it finds in the loop variable, which is why the loop has
        // no step of its own. It ends when no slot is free.
        for (int slot = 0; inventory->CheckAnyInventorySlotEmpty(slot);)
            inventory->AddItemToSlot(DataManager::Instance()->GetBuildItemData("box"), slot, {}, InventoryType::GlobalBag);
    }

    AchievementManager* achievements = nullptr;
    UIAchievementScript* screen = nullptr;
    GameManager* game = nullptr;
};

TEST_F(AchievementScreenTest, TheTableHasACardPerAchievementWithRisingGoalsAndRewardsThatExist)
{
    const auto& definitions = achievements->listAchievementData;
    ASSERT_EQ(definitions.size(), 32u);
    // Has to be fatal, since the loop below pairs cards and definitions by index.
    ASSERT_EQ(screen->cards().size(), definitions.size());
    std::map<std::string, int> previousGoal;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const AchievementData& data = *definitions[i];
        const UIAchievementCard* card = screen->cards()[i].get();
        EXPECT_EQ(card->gameObject()->name(), data.achievementID);
        EXPECT_EQ(card->titleText->StringID(), data.achievementID);
        EXPECT_EQ(card->descText->StringID(), data.achievementDescriptionID);
        // A text that begins with KEY counts as missing. Searching backwards from position 0 looks
        // at the start only, so KEY further on in a text would pass.
        for (const std::string& id : {data.achievementID, data.achievementDescriptionID})
            for (GameLanguage language : {GameLanguage::English, GameLanguage::Indonesia})
                EXPECT_EQ(LanguageLibraryManager::GetText(id, language).rfind("KEY", 0), std::string::npos) << id;
        EXPECT_FALSE(data.rewards.empty()) << data.achievementID;
        for (const RewardData& reward : data.rewards) {
            if (reward.RewardType == RewardType::Item) {
                EXPECT_TRUE(DataManager::Instance()->GetBuildItemData(reward.RewardID)) << reward.RewardID;
            }
        }
        // Splits at the last dash: "achievement-treasure-hunt-2" belongs to the group
        // "achievement-treasure-hunt". The two unlock achievements share the group
        // "achievement-unlock", so the later of them in the table needs the higher goal as well.
        const auto tier = data.achievementID.rfind('-');
        const std::string group = data.achievementID.substr(0, tier);
        // The first of a group has nothing to be compared with. After that each goal must exceed
        // the one before it in table order; an equal goal fails.
        if (const auto previous = previousGoal.find(group); previous != previousGoal.end()) {
            EXPECT_GT(data.achievementMax, previous->second) << data.achievementID;
        }
        previousGoal[group] = data.achievementMax;
    }
    // Ten groups of three tiers and the two unlocks below make up the 32 rows.
    for (const char* group :
         {"buyitem", "basket", "discover", "fishing", "lootbox", "miniquest", "parkour", "plant", "trash", "treasure-hunt"})
        for (int tier = 1; tier <= 3; ++tier)
            EXPECT_TRUE(achievements->GetAchievementDataFromSource("achievement-" + std::string(group) + "-" + std::to_string(tier)))
                << group;
    EXPECT_TRUE(achievements->GetAchievementDataFromSource("achievement-unlock-home"));
    EXPECT_TRUE(achievements->GetAchievementDataFromSource("achievement-unlock-rooms"));
}

TEST_F(AchievementScreenTest, ACardOffersItsClaimAtTheGoalAndPaysOnce)
{
    UIAchievementCard* card = Card("achievement-buyitem-1");
    ASSERT_TRUE(card);
    // Stops one short of the goal of 5, so the card must show its progress without a claim.
    for (int purchase = 0; purchase < 4; ++purchase) GameSignals::achievementProgress.Raise("achievement-buyitem-1", 1);
    GameUIScreensManager::Instance()->OpenAchievementScreen();
    Run(0.35f);
    EXPECT_FALSE(ClaimShown(card));
    EXPECT_EQ(card->progressText->text(), "4 / 5");
    EXPECT_EQ(card->rewardText->text(), "500");

    GameSignals::achievementProgress.Raise("achievement-buyitem-1", 1);
    // The screen is already open, so the cards are told to take up the new progress.
    screen->RefreshAllCards();
    Run(0.05f);
    EXPECT_EQ(card->progressText->text(), "5 / 5");
    ASSERT_TRUE(ClaimShown(card));
    const float lp = game->moneyLp();
    ASSERT_TRUE(engine::UiInspector::Press(PathOf(card->claim->gameObject())));
    Run(0.05f);
    EXPECT_FLOAT_EQ(game->moneyLp(), lp + 500.0f);
    EXPECT_TRUE(achievements->GetSaveData("achievement-buyitem-1")->claimed);
    // The test asks for no save, so the claim has to lead to one. The match is on the exact text,
    // so a change in field order or spacing of the stored record breaks it.
    EXPECT_NE(StoredRecord().find(R"({"id":"achievement-buyitem-1","progress":5,"claimed":true})"), std::string::npos) << StoredRecord();
    // The button stays visible after the claim, but with another text and sprite and without
    // taking presses.
    EXPECT_TRUE(ClaimShown(card));
    EXPECT_EQ(card->claimBtnText->StringID(), UIAchievementCard::kClaimedID);
    EXPECT_EQ(card->claimBtn->sprite(), card->claimedBtnSprite);
    EXPECT_FALSE(card->claimBtn->raycastTarget());
    EXPECT_TRUE(card->blocker->activeSelf());

    EXPECT_FALSE(engine::UiInspector::Press(PathOf(card->claim->gameObject())));
    // Calling Claim directly goes round the blocked button, so Claim itself must refuse to pay
    // twice.
    card->Claim();
    Run(0.05f);
    EXPECT_FLOAT_EQ(game->moneyLp(), lp + 500.0f) << "a second claim pays nothing";
}

TEST_F(AchievementScreenTest, AFullBagRefusesTheClaimWholeUntilRoomIsMade)
{
    UIAchievementCard* card = Card("achievement-buyitem-3");
    ASSERT_TRUE(card);
    // One raise takes the achievement to where it can be claimed. Its reward, seen at the end, is
    // 5000 LP, 50 crystals and a jar, and the jar needs a bag slot.
    GameSignals::achievementProgress.Raise("achievement-buyitem-3", 100);
    FillBag();
    GameUIScreensManager::Instance()->OpenAchievementScreen();
    Run(0.35f);
    const float lp = game->moneyLp(), crystal = game->moneyCrsytal();
    // Taken right before the claim, so any difference afterwards comes from the refused claim.
    const std::string saved = StoredRecord();
    card->Claim();
    Run(0.2f);
    EXPECT_FLOAT_EQ(game->moneyLp(), lp) << "the currencies are refused with the jar";
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), crystal);
    EXPECT_FALSE(achievements->GetSaveData("achievement-buyitem-3")->claimed);
    EXPECT_FALSE(card->blocker->activeSelf());
    EXPECT_EQ(StoredRecord(), saved) << "nothing is saved";
    EXPECT_NE(engine::UiInspector::Describe().find(LanguageLibraryManager::GetText(RewardGrant::kBagFullID)), std::string::npos)
        << engine::UiInspector::Describe();

    // One free slot is enough, and the same card pays without a reopened screen. The sums below
    // are measured from before the refused attempt, so they also show that it paid nothing.
    InventoryManager::Instance()->DestroyItem(0);
    card->Claim();
    Run(0.05f);
    EXPECT_FLOAT_EQ(game->moneyLp(), lp + 5000.0f);
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), crystal + 50.0f);
    EXPECT_TRUE(InventoryManager::Instance()->HasItem("jar"));
    EXPECT_TRUE(achievements->GetSaveData("achievement-buyitem-3")->claimed);
    EXPECT_TRUE(card->blocker->activeSelf());
}

} // namespace
