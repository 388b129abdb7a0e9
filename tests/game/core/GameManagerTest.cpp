/*
 * Exercises the game manager together with a real store: loading balances, changing and saving
 * currency, the autosave timer, callbacks that wait for loading, currency texts and icons, and
 * scene music. MakeScene builds both objects and records the currency events as texts, so a test
 * can compare their order and values in one list. Nothing has started when it returns; the tests
 * run the frames themselves, because loading ends in the second frame and several rules differ
 * before and after that point.
 */
#include "game/core/GameManager.h"

#include "StoreTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/audio/AudioManager.h"
#include "game/ui/popups/ObtainNotifierScript.h"
#include "game/ui/popups/PopupTextManager.h"

#include <string>
#include <vector>

namespace {

using engine::Preferences;

class GameManagerTest : public StoreTest {
protected:
    void TearDown() override
    {
        // The time scale is global, so a value of 0 left by a test would freeze the tests after
        // it.
        engine::Time::SetTimeScale(1.0f);
        StoreTest::TearDown();
    }

    // A store and a game manager, both starting in the next frame.
    GameManager* MakeScene()
    {
        store = MakeStore();
        GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The listeners are added before the first frame, so the events raised by loading are
        // recorded too. The cast drops the decimals: 1234.0 becomes "Lp 1234".
        game->OnLpChange.AddListener([this](float v) { raised.push_back("Lp " + std::to_string(static_cast<int>(v))); });
        game->OnCrystalChange.AddListener([this](float v) { raised.push_back("Crystal " + std::to_string(static_cast<int>(v))); });
        return game;
    }

    OfflineDataManager* store = nullptr;
    std::vector<std::string> raised;
};

TEST_F(GameManagerTest, LoadingPushesTheSavedBalancesThroughTheEvents)
{
    PlayerData_Storage saved;
    saved.money = 1234.0f;
    saved.moneyMp = 7.0f;
    // The record has to be stored before the scene runs, since the store reads it while loading.
    PutText(PlayerRecordCodec::Write(saved));
    GameManager* game = MakeScene();
    Frames();
    EXPECT_FALSE(game->isFinishLoading);
    Frames();
    ASSERT_TRUE(game->isFinishLoading);
    EXPECT_EQ(game->moneyLp(), 1234.0f);
    EXPECT_EQ(game->GetCurrency(CurrencyType::Crystal), 7.0f);
    EXPECT_EQ(raised, (std::vector<std::string>{"Lp 1234", "Crystal 7"}));
    EXPECT_EQ(StoredRecord().money, 1234.0f) << "loading writes nothing";
}

TEST_F(GameManagerTest, CurrencyChangesSaveOnlyOnceLoaded)
{
    GameManager* game = MakeScene();
    // Before loading has finished, a change shows in the balance and raises its event, but it does
    // not reach the record: the save below writes 0, not 250.
    game->AddCurrency(CurrencyType::Lp, 250.0f, true);
    EXPECT_EQ(game->moneyLp(), 250.0f);
    EXPECT_EQ(raised, std::vector<std::string>{"Lp 250"});
    Frames();
    store->SaveAllData(true, false, true);
    EXPECT_EQ(StoredRecord().money, 0.0f) << "a save before loading writes the model unchanged";
    // Removes the record of the explicit save, so that the next check sees just what the second
    // frame writes.
    Preferences::DeleteKey(OfflineDataManager::kRecordKey);

    Frames();
    ASSERT_TRUE(game->isFinishLoading);
    EXPECT_FALSE(Preferences::HasKey(OfflineDataManager::kRecordKey));
    raised.clear();
    game->AddCurrency(CurrencyType::Lp, 250.0f, true);
    Frames();
    // 250 and not 500: loading replaced the 250 that was added before it.
    EXPECT_EQ(StoredRecord().money, 250.0f);
    game->AddCurrency(CurrencyType::Crystal, -30.0f, true);
    // A balance may go below zero; it is not clamped.
    EXPECT_EQ(game->moneyCrsytal(), -30.0f);
    Frames();
    EXPECT_EQ(StoredRecord().moneyMp, -30.0f);
    // A type that is neither Lp nor Crystal is booked on Crystal: -30 plus 2 gives -28, and the
    // Crystal event is raised.
    game->AddCurrency(static_cast<CurrencyType>(5), 2.0f, false);
    EXPECT_EQ(game->GetCurrency(static_cast<CurrencyType>(5)), -28.0f);
    EXPECT_EQ(raised, (std::vector<std::string>{"Lp 250", "Crystal -30", "Crystal -28"}));
}

TEST_F(GameManagerTest, OnlyGainsWithNoticeAddAFeedLine)
{
    GameManager* game = MakeScene();
    auto* feed = engine::GameObject::Create("feed")->AddComponent<ObtainNotifierScript>();
    PopupTextManager::Instance()->leftPopup = feed;
    Frames();
    Frames();
    ASSERT_TRUE(game->isFinishLoading);
    // Of the three changes just this one is a gain with the notice flag set. The second is a loss
    // and the third has the flag off.
    game->AddCurrency(CurrencyType::Lp, 1500.0f, true);
    game->AddCurrency(CurrencyType::Crystal, -30.0f, true);
    game->AddCurrency(CurrencyType::Crystal, 5.0f, false);
    // A line may still be queued or already be on screen, so the two counts are added.
    EXPECT_EQ(feed->pendingCount() + static_cast<std::size_t>(feed->shownCount()), 1u);
}

TEST_F(GameManagerTest, AutosaveStandsStillWhileThePauseLasts)
{
    GameManager* game = MakeScene();
    game->autoSaveDelay = 1.0f;
    Frames(2);
    ASSERT_TRUE(game->isFinishLoading);
    Preferences::DeleteKey(OfflineDataManager::kRecordKey);
    engine::Time::SetTimeScale(0.0f);
    // With the time scale at 0, these 600 frames must add nothing to the timer. Otherwise the
    // delay of 1 would long be over and the write would come early.
    Frames(600);
    EXPECT_FALSE(Preferences::HasKey(OfflineDataManager::kRecordKey));
    engine::Time::SetTimeScale(1.0f);
    // The write has to fall in frames 56 to 65 after the pause, which brackets the delay from both
    // sides.
    Frames(55);
    EXPECT_FALSE(Preferences::HasKey(OfflineDataManager::kRecordKey));
    Frames(10);
    EXPECT_TRUE(Preferences::HasKey(OfflineDataManager::kRecordKey));
    // A value far below the delay of 1 shows that the timer started again after the save.
    EXPECT_LT(game->autoSaveTimer, 0.2f);
    game->ResetAutoSaveTimer();
    EXPECT_EQ(game->autoSaveTimer, 0.0f);
}

TEST_F(GameManagerTest, WaitUntilInitializeRunsAfterLoadingOnTheNextCheck)
{
    GameManager* game = MakeScene();
    int early = 0;
    int late = 0;
    GameManager::WaitUntilInitialize([&] { ++early; });
    // An empty callback has to be accepted without upsetting the one registered before it.
    GameManager::WaitUntilInitialize(nullptr);
    Frames();
    ASSERT_FALSE(game->isFinishLoading);
    EXPECT_EQ(early, 0);
    // The first of these frames ends the loading; the second leaves room for the waiting check to
    // notice it.
    Frames(2);
    ASSERT_TRUE(game->isFinishLoading);
    EXPECT_EQ(early, 1);

    GameManager::WaitUntilInitialize([&] { ++late; });
    // Even with loading done, the callback does not run inside the call but in the next frame, so
    // callers can rely on one order.
    EXPECT_EQ(late, 0);
    Frames();
    EXPECT_EQ(late, 1);
    // Further frames show that each callback runs once and is then dropped.
    Frames(3);
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(GameManagerTest, CurrencyTextsAndIcons)
{
    GameManager* game = MakeScene();
    game->_moneyLpSprite = engine::Sprite("Sprites/Lp");
    game->_moneyCrystalSprite = engine::Sprite("Sprites/Crystal");
    const auto other = static_cast<CurrencyType>(5);
    struct Case {
        CurrencyType type;
        float amount;
        bool withUnit;
        const char* text;
    };
    // Thousands are grouped with dots and decimals are rounded away, so 2.5 gives 3. Lp puts its
    // unit in front, before a minus sign, and Crystal puts it behind. Another type gets no unit at
    // all.
    for (const Case& c : {Case{CurrencyType::Lp, 1500.0f, true, "Lp1.500"}, Case{CurrencyType::Lp, 1500.0f, false, "1.500"},
                          Case{CurrencyType::Crystal, 1500.0f, true, "1.500 Crystal"}, Case{CurrencyType::Crystal, 1500.0f, false, "1.500"},
                          Case{other, 1500.0f, true, "1.500"}, Case{CurrencyType::Lp, 2.5f, true, "Lp3"},
                          Case{CurrencyType::Lp, -1234567.0f, true, "Lp-1.234.567"}})
        EXPECT_EQ(game->GetFormattedCurrency(c.type, c.amount, c.withUnit), c.text);
    EXPECT_EQ(game->GetSpriteCurrency(CurrencyType::Lp).path(), "Sprites/Lp");
    // Unlike the text, the icon of another type falls back to the one for Crystal.
    EXPECT_EQ(game->GetSpriteCurrency(other).path(), "Sprites/Crystal");
}

TEST_F(GameManagerTest, SceneMusicIsTheFirstEntryOfTheActiveScene)
{
    engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/audio");
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Museum"));
    GameManager* game = MakeScene();
    // Scene names are compared with case, so "museum" is passed over. "A" is the first entry that
    // matches, and "B" is ignored.
    game->sceneBGMList = {{"museum", "C"}, {"Museum", "A"}, {"Museum", "B"}};
    Frames();
    AudioManager* audio = AudioManager::Instance();
    // The index is cast to an unsigned type below, where a negative value would become a huge one,
    // so the test stops here if nothing plays.
    ASSERT_GE(audio->currentBgmIndex(), 0);
    const auto& playing = audio->AudioSourceBGMs()[static_cast<std::size_t>(audio->currentBgmIndex())]->clip();
    EXPECT_EQ(playing, engine::Assets::Load<engine::AudioClip>("Sounds/TrackA"));

    // The active scene is still Museum, which this list does not name, so the music that is
    // playing stays.
    game->sceneBGMList = {{"Town", "B"}};
    game->PlaySceneBGM();
    EXPECT_EQ(audio->AudioSourceBGMs()[static_cast<std::size_t>(audio->currentBgmIndex())]->clip(), playing);
}

} // namespace
