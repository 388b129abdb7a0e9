/*
 * Checks that input locks belong to owners: a lock stays held while at least one owner holds it,
 * and releasing touches just the caller's own hold. A recording PlayerControls joins the
 * registration and keeps the last values the manager pushed, so the tests can compare the locks
 * with what the player would feel. The tests cover shared holds, locks that overlap in effect, the
 * pause and its time scale, the older boolean setters, and the two questions about acting and
 * looking.
 */
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "game/core/GameInputManager.h"
#include "game/interface/PlayerControls.h"

#include <gtest/gtest.h>

namespace {

// Records what the locks push to the player's controls.
struct Controls : PlayerControls {
    void SetCursor(bool visible) override { cursor = visible; }
    void SetLook(bool canLook) override { look = canLook; }
    void SetPlayerCanMove(bool canMove) override { move = canMove; }
    void SetHudVisible(bool visible) override { hud = visible; }
    // The starting values are those of a player without locks, so Free holds before the first
    // push.
    bool cursor = false;
    bool look = true;
    bool move = true;
    bool hud = true;
};

class InputLockOwnersTest : public ::testing::Test {
protected:
    void SetUp() override { join.Join(&player); }
    void TearDown() override
    {
        // The controls leave before the loop shuts down, so they are no longer registered while
        // the managers go.
        join.Leave();
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
    }
    bool Free() const { return !player.cursor && player.look && player.move; }

    Controls player;
    Registration<PlayerControls>::Handle join;
    // The two owners are told apart by address. Their equal values do not matter, but they must be
    // two separate objects.
    const int screen = 0;
    const int popup = 0;
};

TEST_F(InputLockOwnersTest, ALockStaysHeldUntilItsLastOwnerLetsGo)
{
    GameInputManager* locks = GameInputManager::Instance();
    for (InputLock lock : {InputLock::UIPanel, InputLock::DialogueCutscene, InputLock::EscapeDisabled, InputLock::Pause}) {
        SCOPED_TRACE(static_cast<int>(lock));
        locks->Hold(lock, &screen);
        locks->Hold(lock, &popup);
        // The popup holds twice but lets go once. Holds are kept per owner and not counted, or
        // this second one would keep the lock held at the end.
        locks->Hold(lock, &popup);
        locks->Release(lock, &popup);
        EXPECT_TRUE(locks->IsHeld(lock)) << "the screen's hold stays";
        locks->Release(lock, &screen);
        EXPECT_FALSE(locks->IsHeld(lock));
        EXPECT_TRUE(Free());
        // Matters for the Pause row, where letting go must also set time running again.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(InputLockOwnersTest, AScreenHoldsTheControlsAndTheHudUntilItLetsGo)
{
    GameInputManager* locks = GameInputManager::Instance();
    locks->Hold(InputLock::UIPanel, &screen);
    locks->Hold(InputLock::Movement, &popup);
    locks->Hold(InputLock::Look, &popup);
    locks->Hold(InputLock::Cursor, &popup);
    // The popup gives back movement, look and cursor, yet the screen's UIPanel lock covers the
    // same controls, so none of them may come free here.
    locks->Release(InputLock::Movement, &popup);
    locks->Release(InputLock::Look, &popup);
    locks->Release(InputLock::Cursor, &popup);
    EXPECT_TRUE(player.cursor);
    EXPECT_FALSE(player.look);
    EXPECT_FALSE(player.move);
    EXPECT_TRUE(locks->IsHUDDisabled());
    EXPECT_FALSE(player.hud);
    locks->Release(InputLock::UIPanel, &screen);
    EXPECT_TRUE(Free());
    EXPECT_FALSE(locks->IsHUDDisabled());
    EXPECT_TRUE(player.hud);
}

TEST_F(InputLockOwnersTest, ThePauseStopsTimeWhileAnyOwnerHoldsIt)
{
    GameInputManager* locks = GameInputManager::Instance();
    locks->Hold(InputLock::Pause, &screen);
    locks->Hold(InputLock::Pause, &popup);
    // The first owner to pause is also the first to leave; time must stay stopped for the popup's
    // sake.
    locks->Release(InputLock::Pause, &screen);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    locks->Release(InputLock::Pause, &popup);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(InputLockOwnersTest, TheContentSettersAreOneOwnerBesideTheOthers)
{
    GameInputManager* locks = GameInputManager::Instance();
    locks->Hold(InputLock::UIPanel, &screen);
    locks->SetIsInUIPanel(true);
    // Takes back just the hold that the setter made. The screen's own hold on the same lock keeps
    // the panel flag on.
    locks->SetIsInUIPanel(false);
    EXPECT_TRUE(locks->IsInUIPanel());
    EXPECT_FALSE(player.move);
    locks->SetIsInUIPanel(true);
    // The same in the other order: now the screen leaves and the setter's hold remains.
    locks->Release(InputLock::UIPanel, &screen);
    EXPECT_TRUE(locks->IsInUIPanel());
    locks->SetIsInUIPanel(false);
    EXPECT_FALSE(locks->IsInUIPanel());
    EXPECT_TRUE(Free());
}

TEST_F(InputLockOwnersTest, EachLockThatStopsPlayAnswersTheTwoQuestions)
{
    struct Case {
        InputLock lock;
        bool mayAct;
        bool mayLook;
    };
    // Acting and looking are separate: a timeline cutscene stops acting but allows looking, while
    // the Look lock does the reverse. The last four locks, Dead and Pause among them, change
    // neither answer.
    const Case cases[] = {
        {InputLock::TimelineCutscene, false, true},
        {InputLock::DialogueCutscene, false, false},
        {InputLock::UIPanel, false, false},
        {InputLock::HUDDisabled, false, true},
        {InputLock::Movement, false, true},
        {InputLock::Look, true, false},
        {InputLock::Dead, true, true},
        {InputLock::EscapeDisabled, true, true},
        {InputLock::ClaimRewardPanel, true, true},
        {InputLock::Pause, true, true},
    };
    GameInputManager* locks = GameInputManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lock));
        locks->Hold(c.lock, &screen);
        EXPECT_EQ(locks->MayPlayerAct(), c.mayAct);
        EXPECT_EQ(locks->MayPlayerLook(), c.mayLook);
        // Released within the row; a lock left held would spoil the answers of the rows after it.
        locks->Release(c.lock, &screen);
        EXPECT_TRUE(locks->MayPlayerAct());
        EXPECT_TRUE(locks->MayPlayerLook());
    }
}

} // namespace
