/*
 * Drives the fishing bar by hand, without running frames: each test sets up the bar's rows, calls
 * InitializeBar to draw the zones, then moves the pointer with PointerStep and scores it with
 * StopPointer. What is watched is the meter, which starts at 0.5, changes by the points of the
 * zone at a stop, and loses 0.01 at each end of a sweep. The zone's centre is random, so tests
 * that need an exact score overwrite the centre and the edges after InitializeBar.
 */
#include "game/minigames/fishing/FishingBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// A bar from -200 to 200 with one Common row: green 20 %, yellow 50 %, speed x1, points good 5,
// perfect 10, bad -20.
class FishingBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixed seed makes the drawn centres the same on each run.
        engine::Random::InitState(7);
        bar = engine::GameObject::Create("Fishing Bar")->AddComponent<FishingBar>();
        bar->minPos = -200.0f;
        bar->maxPos = 200.0f;
        bar->difficulty = {{ItemRarity::Common, 20.0f, 50.0f, 1.0f, 5.0f, 10.0f, -20.0f}};
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    FishingBar* bar = nullptr;
};

TEST_F(FishingBarTest, TheZonesSpanTheirPercentOfTheBarAroundACentreInTheMiddle)
{
    // The centre is drawn anew by each InitializeBar, so the bounds are tried on twenty draws.
    for (int game = 0; game < 20; ++game) {
        ASSERT_TRUE(bar->InitializeBar(ItemRarity::Common));
        const float c = bar->saveZoneCenter;
        // Yellow reaches 100 to either side of the centre. With the centre at most 80 from the
        // middle, it ends at 180 at the furthest, which leaves at least 20 units of bad zone at
        // both ends.
        EXPECT_GE(c, -80.0f);
        EXPECT_LE(c, 80.0f);
        // The bar is 400 wide, so 20 % gives a green zone of 80 and 50 % a yellow zone of 200.
        EXPECT_FLOAT_EQ(bar->greenRightEdge - bar->greenLeftEdge, 80.0f);
        EXPECT_FLOAT_EQ(bar->yellowRightEdge - bar->yellowLeftEdge, 200.0f);
        EXPECT_FLOAT_EQ(bar->greenLeftEdge, c - 40.0f);
        EXPECT_FLOAT_EQ(bar->yellowLeftEdge, c - 100.0f);
    }
    EXPECT_EQ(bar->Meter(), 0.5f);
    EXPECT_EQ(bar->PointerX(), -200.0f);
    // A speed of x1 means 400 units a second, the whole bar in one second.
    EXPECT_EQ(bar->pointerSpeed, 400.0f);
}

TEST_F(FishingBarTest, ThePointerScoresTheZoneItStopsIn)
{
    ASSERT_TRUE(bar->InitializeBar(ItemRarity::Common));
    // Edges of a centre at 0: yellow -100..100, green -40..40.
    bar->saveZoneCenter = 0.0f;
    // The edges are fields of their own and don't follow the centre, so they are set along with
    // it.
    bar->yellowLeftEdge = -100.0f;
    bar->yellowRightEdge = 100.0f;
    bar->greenLeftEdge = -40.0f;
    bar->greenRightEdge = 40.0f;
    struct Case {
        float x;
        FishingBar::Zone zone;
    };
    // A stop exactly on an edge counts as Perfect, on the yellow edges as well as the green ones.
    // Between the edges -70 and 70 are Good, and one unit past yellow, at 101, is Bad.
    const std::vector<Case> cases = {
        {-150.0f, FishingBar::Zone::Bad},    {-100.0f, FishingBar::Zone::Perfect}, {-70.0f, FishingBar::Zone::Good},
        {-40.0f, FishingBar::Zone::Perfect}, {0.0f, FishingBar::Zone::Perfect},    {40.0f, FishingBar::Zone::Perfect},
        {70.0f, FishingBar::Zone::Good},     {100.0f, FishingBar::Zone::Perfect},  {101.0f, FishingBar::Zone::Bad}};
    for (const Case& c : cases) EXPECT_EQ(bar->BarZoneOfPointer(c.x), c.zone) << "x = " << c.x;
}

TEST_F(FishingBarTest, MeterStepsOfStopsAndSweepEndsStayWithinTheBounds)
{
    struct Case {
        float meter;
        float pointerX;
        bool stop;
        float expected;
    };
    // A stop at -200 is outside any zone the centre allows (yellow reaches -180 at most): bad.
    const std::vector<Case> cases = {
        {0.5f, -200.0f, true, 0.3f}, // bad -20
        {0.1f, -200.0f, true, 0.0f}, // bad, clamped to empty
        {0.99f, 0.0f, true, 1.0f}, // at the centre: perfect 10, clamped to full
        {0.5f, 0.0f, true, 0.6f}, // perfect
        {0.005f, 0.0f, false, 0.0f}, // a sweep end from 0.005 empties the meter
        {0.5f, 0.0f, false, 0.49f}, // a sweep end takes 0.01
    };
    // Points move the meter by a hundredth each: bad -20 takes 0.5 to 0.3, perfect 10 takes it to
    // 0.6. The result is held between 0 and 1.
    for (const Case& c : cases) {
        ASSERT_TRUE(bar->InitializeBar(ItemRarity::Common));
        bar->SetMeter(c.meter);
        if (c.stop) {
            bar->pointerTarget = bar->maxPos;
            // The step is the time needed to reach the wanted place: for x = 0 it is 200 / 400 =
            // 0.5 s, for -200 it is 0 s and the pointer stays put.
            bar->PointerStep((c.pointerX - bar->minPos) / bar->pointerSpeed);
            if (c.pointerX == 0.0f) {
                // Score at the zone's centre, wherever it was drawn.
                bar->saveZoneCenter = 0.0f;
                bar->greenLeftEdge = -40.0f;
                bar->greenRightEdge = 40.0f;
                bar->yellowLeftEdge = -100.0f;
                bar->yellowRightEdge = 100.0f;
            }
            bar->StopPointer();
            EXPECT_EQ(bar->PointerX(), -200.0f) << "the pointer restarts at the left end";
        } else {
            bar->pointerTarget = bar->maxPos;
            bar->PointerStep(1.0f); // 400 units: from -200 past 200, the end of a sweep
        }
        EXPECT_NEAR(bar->Meter(), c.expected, 1e-5f) << "from " << c.meter << (c.stop ? " with a stop" : " with a sweep end");
    }
}

// StopPointer moves the pointer back to minPos but keeps its target. If it was heading left, it
// already stands on that target, so the next step counts as a sweep end, costs 0.01 and turns it
// right.
TEST_F(FishingBarTest, AStopWhileMovingLeftCostsASweepEndOnTheNextFrame)
{
    ASSERT_TRUE(bar->InitializeBar(ItemRarity::Common));
    bar->pointerTarget = bar->maxPos;
    bar->PointerStep(1.0f); // to 200: now moving left
    ASSERT_EQ(bar->pointerTarget, bar->minPos);
    const float afterFirst = bar->Meter();
    bar->PointerStep(0.25f); // to 100, moving left
    bar->SetMeter(afterFirst);
    bar->saveZoneCenter = 0.0f; // keep the stop inside the zone for a known gain
    bar->yellowLeftEdge = -100.0f;
    bar->yellowRightEdge = 100.0f;
    bar->greenLeftEdge = -40.0f;
    bar->greenRightEdge = 40.0f;
    bar->StopPointer(); // at x = 100: perfect (on the yellow edge)
    EXPECT_NEAR(bar->Meter(), afterFirst + 0.1f, 1e-5f);
    bar->PointerStep(1.0f / 60.0f);
    EXPECT_NEAR(bar->Meter(), afterFirst + 0.09f, 1e-5f) << "the pointer at minPos with target minPos ends a sweep at once";
    EXPECT_EQ(bar->pointerTarget, bar->maxPos);

    // Moving right, a stop restarts without an extra loss.
    const float before = bar->Meter();
    // From -200 this step covers 40 units, to -160, outside the yellow zone. The stop is bad and
    // takes about 0.58 to 0.38; the following step must take nothing more.
    bar->PointerStep(0.1f);
    bar->StopPointer();
    const float afterStop = bar->Meter();
    bar->PointerStep(1.0f / 60.0f);
    EXPECT_EQ(bar->Meter(), afterStop);
    EXPECT_NE(afterStop, before);
}

TEST_F(FishingBarTest, SweepingWithoutStopsDrainsTheMeterToEmpty)
{
    ASSERT_TRUE(bar->InitializeBar(ItemRarity::Common));
    int sweeps = 0;
    // A step of one second covers the full bar, so each pass ends one sweep. The limit of 100
    // keeps the loop finite if the meter stops falling.
    while (bar->Meter() > 0.0f && sweeps < 100) {
        bar->PointerStep(1.0f);
        ++sweeps;
    }
    EXPECT_EQ(bar->Meter(), 0.0f);
    EXPECT_NEAR(sweeps, 50, 1) << "one percent per sweep end from half (float steps may need one more)";
}

TEST_F(FishingBarTest, ARarityWithoutARowTakesTheFirstRowAndABarWithoutRowsRefuses)
{
    bar->difficulty.push_back({ItemRarity::Epic, 10.0f, 30.0f, 2.0f, 3.0f, 6.0f, -10.0f});
    ASSERT_NE(bar->FindDifficulty(ItemRarity::Epic), nullptr);
    // FindDifficulty reports a missing row as null; falling back to the first row is done by
    // InitializeBar.
    EXPECT_EQ(bar->FindDifficulty(ItemRarity::Legendary), nullptr);
    ASSERT_TRUE(bar->InitializeBar(ItemRarity::Epic));
    EXPECT_EQ(bar->pointerSpeed, 800.0f);
    ASSERT_TRUE(bar->InitializeBar(ItemRarity::Legendary));
    EXPECT_EQ(bar->pointerSpeed, 400.0f) << "the first row";
    EXPECT_EQ(bar->badPoints, -20.0f);

    FishingBar* empty = engine::GameObject::Create("Empty Bar")->AddComponent<FishingBar>();
    // Without rows there is nothing to fall back on, so the bar refuses and stays stopped.
    EXPECT_FALSE(empty->InitializeBar(ItemRarity::Common));
    EXPECT_FALSE(empty->isRunning);
    empty->StopPointer();
    EXPECT_EQ(empty->Meter(), 0.5f) << "a stop without a row changes nothing";
}

} // namespace
