/*
 * Runs the flow shared by timed minigames without a real game behind it. A probe component
 * supplies the two answers the flow asks of a game, its object and whether gameplay runs, and
 * counts confirmed aborts. The fixture wires the canvas pieces into it; sequences then advance as
 * the tests run frames, and the callbacks set flags or times that are compared with the expected
 * durations. The timer text and the reward list are checked through static calls that need no
 * scene.
 */
#include "TimedMinigameFixture.h"
#include "engine/core/Behaviour.h"
#include "game/core/CooldownManager.h"
#include "game/data/BuildItem.h"
#include "game/data/SpecialItemDropChances.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// A timed minigame reduced to the flow: its gameplay state is a flag and a confirmed abort is counted.
class FlowProbe : public engine::Behaviour, public TimedMinigameFlow {
public:
    // The first id must match the cooldown that the reward table test starts and finishes, and the
    // second is the title expected in the abort popup.
    FlowProbe() : TimedMinigameFlow("obstacle-course", "ui-obstacle-course-abort-game-title", "ui-obstacle-course-abort-game-desc") {}
    using TimedMinigameFlow::CollectRewards;
    using TimedMinigameFlow::PickRewardTable;
    using TimedMinigameFlow::SetupTransition;
    using TimedMinigameFlow::ShowGameOverSequence;
    using TimedMinigameFlow::ShowGoSequence;
    using TimedMinigameFlow::UpdateTimerText;
    // Counting without ending anything leaves gameplay and isPlaying as they were, so a second
    // confirmation would show up as 2.
    void ConfirmAbortGame() override { ++confirmed; }

    bool gameplay = false;
    int confirmed = 0;

protected:
    engine::GameObject* FlowObject() override { return gameObject(); }
    bool InGameplay() const override { return gameplay; }
};

class TimedMinigameFlowTest : public TimedMinigameFixture {
protected:
    void SetUp() override
    {
        TimedMinigameFixture::SetUp();
        flow = engine::GameObject::Create("Flow")->AddComponent<FlowProbe>();
        Wire(*flow);
    }
    static bool PopupOpen() { return UIUtilityManager::Instance()->popUpWindow2Btns->gameObject()->activeInHierarchy(); }

    FlowProbe* flow = nullptr;
};

TEST(TimedMinigameTimerText, ShowsMinutesAndSecondsNeverBelowZero)
{
    // Fractions are cut off, not rounded: 75.9 gives 75 whole seconds, so 01:15, and 59.99 stays
    // at 00:59. Minutes run on past an hour, so 3600 is 60:00.
    const std::vector<std::pair<float, const char*>> cases{{75.9f, "01:15"},  {0.0f, "00:00"},     {-0.02f, "00:00"}, {-75.0f, "00:00"},
                                                           {59.99f, "00:59"}, {3599.99f, "59:59"}, {3600.0f, "60:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimedMinigameFlow::TimerText(seconds), text) << seconds;
}

TEST_F(TimedMinigameFlowTest, CountdownPopsThreeTwoOneAndTheGoTextAndFinishesAfterTheLastPop)
{
    float finishedAt = -1.0f;
    float elapsed = 0.0f;
    flow->ShowGoSequence(
        "ui-obstacle-course-go-text", true, [] {}, [&] { finishedAt = elapsed; });
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(Shown(centre), "3");
    std::vector<std::pair<float, std::string>> seen;
    std::string last = "3";
    // The last pop should end at 4.7 s; running on to 6 s would also reveal a text change that
    // comes too late or too often.
    while (elapsed < 6.0f) {
        engine::Loop::RunFrame(kFrame);
        elapsed += kFrame;
        // The assignment inside the call records the new text and remembers it for the next
        // comparison. The opening "3" is already in last, so three entries are expected, 1.3 s
        // apart.
        if (Shown(centre) != last) seen.emplace_back(elapsed, last = Shown(centre));
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, "2");
    EXPECT_NEAR(seen[0].first, 1.3f, kFrame + 1e-3f);
    EXPECT_EQ(seen[1].second, "1");
    EXPECT_NEAR(seen[1].first, 2.6f, kFrame + 1e-3f);
    EXPECT_EQ(centre->StringID(), "ui-obstacle-course-go-text");
    EXPECT_EQ(seen[2].second, "GO!");
    EXPECT_NEAR(seen[2].first, 3.9f, kFrame + 1e-3f);
    // The callback runs inside RunFrame, before elapsed takes in that frame, so finishedAt can
    // read a frame early. The go text holds for 4.7 - 3.9 = 0.8 s.
    EXPECT_NEAR(finishedAt, 4.7f, 2 * kFrame + 1e-3f);
    EXPECT_NEAR(centreGroup->alpha(), 0.0f, 1e-4f) << "the go text has faded out";
}

TEST_F(TimedMinigameFlowTest, GameOverBannerFinishesThreeAndAHalfSecondsAfterItStarts)
{
    bool started = false;
    flow->ShowGameOverSequence("ui-treasure-hunt-game-over", true, [&] { started = true; }, {});
    EXPECT_TRUE(started);
    float finished = -1.0f;
    // No frame has run since the first banner began, so this call takes over the centre text at
    // once and the time measured below is its own.
    flow->ShowGameOverSequence("ui-obstacle-course-game-over", false, {}, [&] { finished = 1.0f; });
    EXPECT_EQ(centre->StringID(), "ui-obstacle-course-game-over");
    const float took = RunUntil([&] { return finished > 0.0f; });
    EXPECT_NEAR(took, 3.5f, 2 * kFrame + 1e-3f);
    EXPECT_NEAR(centre->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(TimedMinigameFlowTest, TransitionShowsTheCanvasAtBlackAndHidesItWithoutFadeAtOnce)
{
    bool atBlack = false;
    bool done = false;
    flow->SetupTransition(
        true, true, [&] { atBlack = true; }, [&] { done = true; });
    // The canvas must stay hidden until the screen is black, or the player would see it pop in
    // during the fade.
    EXPECT_FALSE(canvas->activeSelf());
    RunUntil([&] { return atBlack; });
    EXPECT_TRUE(canvas->activeSelf());
    const float back = RunUntil([&] { return done; });
    EXPECT_NEAR(back, 1.0f, 2 * kFrame + 1e-3f) << "one second back from black";
    EXPECT_NEAR(canvasGroup->alpha(), 1.0f, 1e-4f);

    bool hidden = false;
    // Without a fade the end callback runs before the call returns, so no frames are needed. FAIL
    // leaves just the lambda, and the checks below still run.
    flow->SetupTransition(
        false, false, [&] { FAIL() << "no start callback without fade"; }, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(canvas->activeSelf());
}

TEST_F(TimedMinigameFlowTest, AbortAsksOnlyInTheTimedPartAndOnceAtATime)
{
    flow->AbortGame();
    EXPECT_FALSE(flow->isAskingAbort) << "outside gameplay";
    // Gameplay without isPlaying is the countdown, where an abort is refused as well.
    flow->gameplay = true;
    flow->AbortGame();
    EXPECT_FALSE(flow->isAskingAbort) << "during the countdown";
    flow->isPlaying = true;
    flow->AbortGame();
    EXPECT_TRUE(flow->isAskingAbort);
    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(Paused()) << "the popup pauses the timer";
    EXPECT_EQ(UIUtilityManager::Instance()->popUpWindow2BtnsTitle->StringID(), "ui-obstacle-course-abort-game-title");

    UIUtilityManager::Instance()->popUpWindow2BtnsNoButton->onClick.Invoke();
    // The answer no is checked after half a second of frames, whereas yes below has to take effect
    // within the click itself.
    Run(0.5f);
    EXPECT_FALSE(flow->isAskingAbort);
    EXPECT_EQ(flow->confirmed, 0) << "no lets the game go on";
    EXPECT_FALSE(Paused());

    flow->AbortGame();
    // The second request comes while the first is still open and must not add another confirmation
    // to the yes button.
    flow->AbortGame();
    UIUtilityManager::Instance()->popUpWindow2BtnsYesButton->onClick.Invoke();
    EXPECT_EQ(flow->confirmed, 1) << "one popup, one confirmation";
    EXPECT_FALSE(flow->isAskingAbort);
}

TEST_F(TimedMinigameFlowTest, TheSpecialTableNeedsTheCooldownDoneAndItsChance)
{
    ItemDropChances normal;
    SpecialItemDropChances special;
    // At 100 the draw cannot fail, which leaves the cooldown as the deciding condition; -1 further
    // down turns this round.
    special.chances = 100;
    CooldownManager* cooldowns = CooldownManager::Instance();
    ASSERT_NE(cooldowns, nullptr);
    cooldowns->StartCooldown("obstacle-course");
    EXPECT_EQ(flow->PickRewardTable(normal, special), &normal) << "while the cooldown runs";
    for (CooldownData& cooldown : cooldowns->cooldowns)
        if (cooldown.cooldownID == "obstacle-course") cooldown.isCooldownDone = true;
    // The loop above changes nothing when no cooldown has this id, and the test stops here in that
    // case.
    ASSERT_TRUE(cooldowns->IsCooldownDone("obstacle-course"));
    EXPECT_EQ(flow->PickRewardTable(normal, special), &special);
    special.chances = -1;
    EXPECT_EQ(flow->PickRewardTable(normal, special), &normal) << "a chance below every draw";
}

TEST(TimedMinigameRewards, EachItemIsListedOnceTableByTable)
{
    auto a = std::make_shared<BuildSystem::BuildItem>();
    auto b = std::make_shared<BuildSystem::BuildItem>();
    auto c = std::make_shared<BuildSystem::BuildItem>();
    ItemDropChances first;
    first.itemChances = {{{a, b}, 50, 50.0f, {}, 0.0f}, {{a}, 50, 50.0f, {}, 0.0f}};
    SpecialItemDropChances second;
    second.itemChances = {{{c, b}, 100, 100.0f, {}, 0.0f}};
    // The first table gives a and b, and its second entry repeats a. The next adds c and repeats
    // b, its second pass adds nothing and the null is skipped, which leaves a, b, c in order of
    // first appearance.
    EXPECT_EQ(FlowProbe::CollectRewards({&first, &second, &second, nullptr}),
              (std::vector<std::shared_ptr<BuildSystem::BuildItem>>{a, b, c}));
}

} // namespace
