/*
 * Checks how the cooldown manager restores saved timers, advances them and writes them back.
 * LoadedWith stores a record, builds the scene and runs two frames, in which the load and the
 * first tick happen; the tests then move time with Seconds and read the timers directly. A timer
 * counts up from 0 to its length in steps of 0.5 s, so 30 saved out of 60 reads 30.5 when
 * LoadedWith returns.
 */
#include "game/core/CooldownManager.h"

#include "StoreTest.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/interface/SceneLoadingState.h"

#include <algorithm>
#include <string>

namespace {

// A loader whose loading screen is up or down as the test says.
class FakeLoader : public SceneLoadingState {
public:
    bool shown = false;
    bool IsInLoading() const override { return shown; }
};

class CooldownManagerTest : public StoreTest {
protected:
    void TearDown() override
    {
        // The time scale outlives a test, so it is set back here, or a test that ended at scale 0
        // would freeze the next one. Leave also runs in tests that joined no loader.
        loaderJoin.Leave();
        engine::Time::SetTimeScale(1.0f);
        StoreTest::TearDown();
    }

    // A scene with the store (holding the saved record), a game manager and the cooldowns
    // "fishing" (60 s) and "treasure-hunt" (10 s), loaded.
    CooldownManager* LoadedWith(const PlayerData_Storage& saved)
    {
        PutText(PlayerRecordCodec::Write(saved));
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* cooldowns = engine::GameObject::Create("CooldownManager")->AddComponent<CooldownManager>();
        // The values are ID, length, timer and done flag. The list must be filled before the
        // frames run, because the load matches saved entries against it.
        cooldowns->cooldowns = {{"fishing", 60.0f, 0.0f, false}, {"treasure-hunt", 10.0f, 0.0f, false}};
        Frames(2);
        EXPECT_TRUE(cooldowns->cooldownsLoaded);
        return cooldowns;
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }

    FakeLoader loader;
    // Declared after the loader, so it is destroyed before the object it was joined with.
    Registration<SceneLoadingState>::Handle loaderJoin;
};

PlayerData_Storage SavedFishingAt(float timer)
{
    PlayerData_Storage saved;
    saved.cooldownsList = {{"fishing", timer}, {"gone", 1.0f}};
    return saved;
}

TEST_F(CooldownManagerTest, SavedHalfwayFinishesAfterTheRestOfItsLength)
{
    CooldownManager* cooldowns = LoadedWith(SavedFishingAt(30.0f));
    EXPECT_FALSE(cooldowns->IsCooldownDone("fishing"));
    EXPECT_TRUE(cooldowns->IsCooldownDone("treasure-hunt")) << "a cooldown without a saved entry starts done";
    EXPECT_FALSE(cooldowns->IsCooldownDone("gone")) << "an unknown ID is never done";
    // The timer stands at 30.5, so 59 steps or 29.5 s remain: 28.75 s falls just short of that, 30
    // s in total just past it.
    Seconds(28.75f);
    EXPECT_FALSE(cooldowns->IsCooldownDone("fishing"));
    Seconds(1.25f);
    EXPECT_TRUE(cooldowns->IsCooldownDone("fishing"));
    EXPECT_EQ(cooldowns->cooldowns[0].timer, 60.0f) << "steps of 0.5 s stop at the length";
}

TEST_F(CooldownManagerTest, SavedTimersOutOfRangeAreCorrectedWithOneWarningEach)
{
    const struct {
        float saved;
        float corrected;
        bool done;
    } cases[] = {
        {-1e30f, 0.0f, false}, {-0.5f, 0.0f, false}, {1e30f, 60.0f, true}, {60.5f, 60.0f, true}, {60.0f, 60.0f, true}, {0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        LogCapture log;
        CooldownManager* cooldowns = LoadedWith(SavedFishingAt(c.saved));
        EXPECT_EQ(cooldowns->cooldowns[0].timer, c.corrected + (c.done ? 0.0f : 0.5f)) << "corrected, then the first tick";
        EXPECT_EQ(cooldowns->IsCooldownDone("fishing"), c.done);
        const auto lines = log.lines();
        const auto warned = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("CooldownManager: saved timer") != std::string::npos && line.find("'fishing'") != std::string::npos;
        });
        EXPECT_EQ(warned, c.saved == c.corrected ? 0 : 1);
        // LoadedWith builds a whole scene, so the store fixture is taken down before the next
        // case.
        StoreTest::TearDown();
    }
}

TEST_F(CooldownManagerTest, StandsStillWhilePausedOrLoading)
{
    CooldownManager* cooldowns = LoadedWith(SavedFishingAt(30.0f));
    const float start = cooldowns->cooldowns[0].timer;
    engine::Time::SetTimeScale(0.0f);
    // Longer than the time left, so a timer that still ran would reach its length.
    Seconds(40.0f);
    EXPECT_EQ(cooldowns->cooldowns[0].timer, start) << "paused";
    engine::Time::SetTimeScale(1.0f);
    loaderJoin.Join(&loader);
    loader.shown = true;
    // One frame passes before the reading, so a step that falls in it does not count against the
    // loading screen.
    Frames(1);
    const float underLoader = cooldowns->cooldowns[0].timer;
    Seconds(40.0f);
    EXPECT_EQ(cooldowns->cooldowns[0].timer, underLoader) << "under the loading screen";
    loader.shown = false;
    Seconds(2.0f);
    EXPECT_GT(cooldowns->cooldowns[0].timer, underLoader);
    EXPECT_FALSE(cooldowns->IsCooldownDone("fishing"));
}

TEST_F(CooldownManagerTest, SecondLoadChangesNothingAndStartsNoSecondTick)
{
    CooldownManager* cooldowns = LoadedWith(SavedFishingAt(30.0f));
    Seconds(5.0f);
    const float timer = cooldowns->cooldowns[0].timer;
    // If this load were taken up, the timer would go back to 0.
    cooldowns->LoadCooldowns({{"fishing", 0.0f}});
    EXPECT_EQ(cooldowns->cooldowns[0].timer, timer);
    Seconds(5.0f);
    // Two routines would add 10 s here; the tolerance is one step.
    EXPECT_NEAR(cooldowns->cooldowns[0].timer, timer + 5.0f, 0.5f) << "one tick routine, not two";
}

TEST_F(CooldownManagerTest, StartRestartsAndTheSaveListsEveryCooldown)
{
    CooldownManager* cooldowns = LoadedWith(PlayerData_Storage{});
    cooldowns->StartCooldown("treasure-hunt");
    cooldowns->StartCooldown("nothing");
    EXPECT_FALSE(cooldowns->IsCooldownDone("treasure-hunt"));
    // No frame runs after the restart, so that timer is saved as exactly 0, while fishing, done
    // for want of a saved entry, stands at its full length.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    EXPECT_EQ(StoredRecord().cooldownsList, (std::vector<CooldownSaveData>{{"fishing", 60.0f}, {"treasure-hunt", 0.0f}}));
}

} // namespace
