/*
 * Drives the input manager's eight flags through their setters and reads all eight back after each
 * call, so a setter that moves a flag it should not is noticed. A second test fixes what happens
 * when two setters share the HUD flag.
 */
#include "game/core/GameInputManager.h"

#include "engine/core/Loop.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using Setter = void (GameInputManager::*)(bool);

// The eight flags in their order, read back as one array.
std::array<bool, 8> Flags(const GameInputManager& m)
{
    return {m.IsInTimelineCutscene(), m.IsInDialogueCutscene(), m.IsInDead(),      m.IsInUIPanel(),
            m.IsEscapeDisabled(),     m.IsInClaimRewardPanel(), m.IsHUDDisabled(), m.IsTopRightBtnsDisabled()};
}

class GameInputManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
};

TEST_F(GameInputManagerTest, EachFlagStartsFalseAndSetsOnlyWhatItDrives)
{
    struct Case {
        Setter set;
        std::array<bool, 8> after;
    };
    // The columns follow the order in Flags. The timeline, dialogue and UI panel setters also
    // raise the HUD flag at index 6; the other five change just their own.
    const Case cases[] = {
        {&GameInputManager::SetIsInTimelineCutscene, {1, 0, 0, 0, 0, 0, 1, 0}},
        {&GameInputManager::SetIsInDialogueCutscene, {0, 1, 0, 0, 0, 0, 1, 0}},
        {&GameInputManager::SetIsInDead, {0, 0, 1, 0, 0, 0, 0, 0}},
        {&GameInputManager::SetIsInUIPanel, {0, 0, 0, 1, 0, 0, 1, 0}},
        {&GameInputManager::SetIsEscapeDisabled, {0, 0, 0, 0, 1, 0, 0, 0}},
        {&GameInputManager::SetIsInClaimRewardPanel, {0, 0, 0, 0, 0, 1, 0, 0}},
        {&GameInputManager::SetIsHUDDisabled, {0, 0, 0, 0, 0, 0, 1, 0}},
        {&GameInputManager::SetIsTopRightBtnsDisabled, {0, 0, 0, 0, 0, 0, 0, 1}},
    };
    int row = 0;
    for (const Case& c : cases) {
        GameInputManager* m = GameInputManager::Instance();
        // All false is expected before each row, so a flag left on by the row before is caught
        // here.
        EXPECT_EQ(Flags(*m), (std::array<bool, 8>{})) << row;
        (m->*c.set)(true);
        EXPECT_EQ(Flags(*m), c.after) << row;
        (m->*c.set)(false);
        EXPECT_EQ(Flags(*m), (std::array<bool, 8>{})) << row;
        ++row;
    }
}

TEST_F(GameInputManagerTest, LeavingAScreenShowsTheHudEvenInsideACutscene)
{
    GameInputManager* m = GameInputManager::Instance();
    m->SetIsInTimelineCutscene(true);
    m->SetIsInUIPanel(true);
    // Both setters drive the one HUD flag and the last call wins: leaving the panel clears it,
    // although the timeline flag that also raised it is still on.
    m->SetIsInUIPanel(false);
    EXPECT_TRUE(m->IsInTimelineCutscene());
    EXPECT_FALSE(m->IsHUDDisabled());
}

} // namespace
