/*
 * Puts the player into the water of the test course and checks what the movement reports on the
 * way in, under the surface and on the way out. A listener is connected before the placement,
 * because the placement itself raises the first water event. The states are then read after fixed
 * spans of simulated time, so the spans add up.
 */
#include "CourseTest.h"
#include "engine/core/LogCapture.h"

#include <algorithm>

namespace {

using WaterTest = CourseTest;

TEST_F(WaterTest, SwimsUnderTheSurfaceAndRunsOutOfBreath)
{
    std::vector<bool> water;
    movement->OnWater.Connect([&](bool in) { water.push_back(in); });
    movement->debug = true;
    LogCapture log(engine::Log::Level::Debug);

    Place({70.0f, 1.05f, 15.0f});
    EXPECT_EQ(water, std::vector<bool>{true});
    EXPECT_TRUE(movement->inWater());
    EXPECT_TRUE(movement->swimming());
    EXPECT_TRUE(movement->belowWater());
    EXPECT_TRUE(movement->holdingBreath);
    EXPECT_FALSE(movement->grounded()) << "never grounded with the head under water";

    // The runs bracket the start of drowning between 9 and 10.5 s. The last one ends at 15.5 s,
    // when the breath is gone.
    Run(9.0f);
    EXPECT_FALSE(movement->drowning);
    Run(1.5f);
    EXPECT_TRUE(movement->drowning) << "drowning after two thirds of the breath";
    auto damage = [&] {
        auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find("ApplyDamage: 7") != std::string::npos; });
    };
    EXPECT_EQ(damage(), 0);
    Run(5.0f);
    EXPECT_GE(damage(), 1) << "a tick once the breath is gone";
    EXPECT_LE(damage(), 3) << "ticks come 1.75 s apart";
}

TEST_F(WaterTest, JumpSwimsUpAndLeavingTheWaterEndsSwimming)
{
    std::vector<bool> water;
    movement->OnWater.Connect([&](bool in) { water.push_back(in); });
    Place({70.0f, 1.05f, 15.0f});
    const float low = Position().y;
    script.Press("Jump");
    Run(1.5f);
    EXPECT_GT(Position().y, low + 0.5f);
    script.Release("Jump");
    // Moving x from 70 to 60 leaves the water.
    player->Teleport({60.0f, 1.05f, 15.0f});
    Run(0.5f);
    EXPECT_EQ(water, (std::vector<bool>{true, false}));
    EXPECT_FALSE(movement->swimming());
    EXPECT_FALSE(movement->holdingBreath);
    EXPECT_TRUE(movement->grounded());
}

} // namespace
