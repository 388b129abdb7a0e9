/*
 * Drives the day and night clock through whole frames or direct calls and checks its time, period
 * events, lighting and saved time. MakeClock fills in a clock whose listeners append to the shared
 * lists events and times, so the order and number of raised events can be compared as plain lists.
 * The lighting results are read from the global render settings and from the sun's own transform.
 * The save tests add a store and a game manager to the scene, and there the saved time replaces
 * the one given to MakeClock.
 */
#include "game/core/daynight/DayNightManager.h"

#include "StoreTest.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Morning 6-11, noon 11-15, evening 15-18, night otherwise; day sky 7-17, night sky 19-5.
// Ambient sky black at midnight to white at the end of the day; the sun red.
class DayNightManagerTest : public StoreTest {
protected:
    // At the default rate one real second is one game minute, and 0 stops the clock. The fields
    // are set after the component is added, so no frame may run before this returns. Clocks made
    // in the same test share the two event lists.
    DayNightManager* MakeClock(float timeOfDay, float secondsPerMinute = 1.0f, bool withSun = true)
    {
        auto preset = std::make_shared<DayNightLightningPreset>();
        preset->ambientSkyColor.colorKeys = {{0.0f, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)}, {1.0f, glm::vec4(1.0f)}};
        preset->directionalLightColor.colorKeys = {{0.0f, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)}};
        DayNightManager* clock = engine::GameObject::Create("DayNight")->AddComponent<DayNightManager>();
        clock->lightPreset = preset;
        if (withSun) clock->directionalLight = engine::GameObject::Create("Sun")->AddComponent<engine::Light>();
        clock->timeOfDay = timeOfDay;
        clock->realLifeSecondsTo1InGameMinute = secondsPerMinute;
        clock->dayStarts = 7, clock->dayEnds = 17, clock->nightStarts = 19, clock->nightEnds = 5;
        clock->morningStarts = 6, clock->morningEnds = 11, clock->noonStarts = 11, clock->noonEnds = 15;
        clock->eveningStarts = 15, clock->eveningEnds = 18;
        clock->OnMorningStartEvent.AddListener([this] { events.push_back("morning"); });
        clock->OnNoonStartEvent.AddListener([this] { events.push_back("noon"); });
        clock->OnEveningStartEvent.AddListener([this] { events.push_back("evening"); });
        clock->OnNightStartEvent.AddListener([this] { events.push_back("night"); });
        clock->timeChanged.AddListener([this](int h, int m, float) { times.push_back(std::to_string(h) + ":" + std::to_string(m)); });
        return clock;
    }
    // The added half rounds to the nearest frame count, since 14.4 / 0.1 in floats may come out
    // just below 144 and the cast would drop a frame.
    static void Seconds(float seconds, float frame = 0.1f) { engine::Loop::RunFrames(static_cast<int>(seconds / frame + 0.5f), frame); }
    // How far the sun's rotation is from the one with x degrees about its first axis.
    static float SunOffBy(DayNightManager* clock, float x)
    {
        engine::Transform* expected = engine::GameObject::Create("Expected")->transform();
        expected->SetLocalEulerAngles({x, -47.651f, -20.793f});
        // A quaternion and its negative are the same rotation, hence the absolute value; equal
        // rotations give 0.
        return 1.0f - std::abs(glm::dot(expected->localRotation(), clock->directionalLight->transform()->localRotation()));
    }

    std::vector<std::string> events;
    std::vector<std::string> times;
};

TEST_F(DayNightManagerTest, ADayPassesAtItsLengthWithThePeriodsInOrder)
{
    // 0.01 real seconds per game minute: a day lasts 14.4 s; each 0.1 s frame is ten game minutes.
    DayNightManager* clock = MakeClock(0.0f, 0.01f);
    Seconds(14.4f);
    // The first night comes from starting at 0:00 and the last from 18:00, where the evening ends;
    // passing midnight adds none.
    EXPECT_EQ(events, (std::vector<std::string>{"night", "morning", "noon", "evening", "night"}));
    // Rounding may leave the clock just before or just after midnight, so the distance to the
    // nearer side is measured.
    EXPECT_LT(std::min(clock->timeOfDay, 24.0f - clock->timeOfDay), 0.01f) << clock->timeOfDay;
    EXPECT_EQ(times.size(), 144u);
    EXPECT_EQ(times.front(), "0:10");
    EXPECT_EQ(clock->TimeDay(), DayPeriod::Night);
}

TEST_F(DayNightManagerTest, AFrameSkippingMinutesOrPassingMidnightRaisesOnce)
{
    DayNightManager* clock = MakeClock(23.95f); // 23:57
    // The last raised time is set to the starting time, so the one entry expected below comes from
    // the jump: 23:57 plus five minutes is 0:02, written without padding.
    clock->lastHour = 23, clock->lastMinute = 57;
    engine::Loop::RunFrame(5.0f); // five game minutes
    EXPECT_EQ(times, (std::vector<std::string>{"0:2"}));
    EXPECT_NEAR(clock->timeOfDay, 0.0333f, 0.001f);
}

TEST_F(DayNightManagerTest, StoppedClockStillLightsAndRaisesTheTimeOnlyOnce)
{
    DayNightManager* clock = MakeClock(12.5f, 0.0f);
    Seconds(2.0f);
    EXPECT_EQ(times, (std::vector<std::string>{"12:30"}));
    EXPECT_FLOAT_EQ(clock->timeOfDay, 12.5f);
    EXPECT_NEAR(engine::RenderSettings::environment().ambientSkyColor.x, 12.5f / 24.0f, 1e-5f);

    times.clear();
    // The first clock is still in the scene and writes to the same list, but it stands at 12:30,
    // which it has already raised.
    MakeClock(0.0f, 0.0f);
    Seconds(1.0f);
    EXPECT_TRUE(times.empty()) << "00:00 is the last time already";
}

TEST_F(DayNightManagerTest, SkyBlendSunAngleAndRangesFollowTheClock)
{
    DayNightManager* clock = MakeClock(0.0f);
    struct Case {
        float time;
        float sky;
        float sunX;
    };
    // The blend is 0 by day, 1 by night and linear between: 6:00 lies halfway from 5 to 7 and
    // gives 0.5. The angle is 15 degrees an hour less 90, and sunEuler keeps it unclamped, while
    // the transform stays within 0 to 180: at 22:00 the field holds 240 and the sun is turned to
    // 180.
    const Case cases[] = {{12.0f, 0.0f, 90.0f},  {6.0f, 0.5f, 0.0f}, {18.0f, 0.5f, 180.0f}, {3.0f, 1.0f, 0.0f},
                          {19.0f, 1.0f, 180.0f}, {5.0f, 1.0f, 0.0f}, {22.0f, 1.0f, 180.0f}};
    for (const Case& c : cases) {
        clock->timeOfDay = c.time;
        clock->ApplyLighting(c.time / 24.0f);
        EXPECT_NEAR(engine::RenderSettings::environment().skyboxTransition, c.sky, 1e-5f) << c.time;
        EXPECT_NEAR(clock->sunEuler.x, c.time * 15.0f - 90.0f, 1e-3f) << c.time;
        EXPECT_LT(SunOffBy(clock, c.sunX), 1e-6f) << c.time;
        EXPECT_EQ(clock->directionalLight->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // The range runs over midnight; its start belongs to it and its end does not. Equal ends cover
    // the whole day.
    const std::pair<float, bool> night[] = {{23.0f, true}, {3.0f, true}, {12.0f, false}, {20.0f, true}, {4.0f, false}};
    for (auto [time, within] : night) {
        clock->timeOfDay = time;
        EXPECT_EQ(clock->IsCurrentTimeWithinRange({20.0f, 4.0f}), within) << time;
        EXPECT_TRUE(clock->IsCurrentTimeWithinRange({4.0f, 4.0f})) << time;
    }
}

TEST_F(DayNightManagerTest, ForcedCheckAndSetterRaiseTheStartEvent)
{
    DayNightManager* clock = MakeClock(8.0f);
    clock->CheckTimeDay(false);
    EXPECT_TRUE(events.empty()) << "already morning";
    clock->CheckTimeDay(true);
    clock->SetTimeDay(DayPeriod::Evening);
    // A value outside the enum is stored but raises no event.
    clock->SetTimeDay(static_cast<DayPeriod>(7));
    EXPECT_EQ(events, (std::vector<std::string>{"morning", "evening"}));
    EXPECT_EQ(static_cast<int>(clock->TimeDay()), 7);

    events.clear();
    clock->directionalLight->transform()->SetLocalEulerAngles({-30.0f, 10.0f, 0.0f});
    // Initialize takes the sun's angles from its transform, where -30 reads back as 330. The
    // period still holds 7, so 8:00 counts as a change to morning.
    clock->Initialize();
    EXPECT_NEAR(clock->sunEuler.x, 330.0f, 1e-3f);
    EXPECT_EQ(events, (std::vector<std::string>{"morning"}));
}

TEST_F(DayNightManagerTest, WithoutPresetNothingRunsAndWithoutSunOnlyTheAmbientChanges)
{
    DayNightManager* clock = MakeClock(10.0f);
    clock->lightPreset.reset();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(clock->timeOfDay, 10.0f);
    EXPECT_TRUE(times.empty());

    // An arbitrary mark: without a sun the blend must not be written, so it has to survive
    // ApplyLighting.
    engine::RenderSettings::environment().skyboxTransition = 0.25f;
    DayNightManager* sunless = MakeClock(12.0f, 1.0f, false);
    sunless->ApplyLighting(0.5f);
    EXPECT_NEAR(engine::RenderSettings::environment().ambientSkyColor.y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(engine::RenderSettings::environment().skyboxTransition, 0.25f);
    sunless->Initialize();
    EXPECT_EQ(sunless->sunEuler, glm::vec3(0.0f));
}

TEST_F(DayNightManagerTest, TimeOfDaySurvivesASaveAndAReload)
{
    PlayerData_Storage saved;
    saved.currTime = 21.5f;
    PutText(PlayerRecordCodec::Write(saved));
    OfflineDataManager* store = MakeStore();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    DayNightManager* clock = MakeClock(20.0f);
    Frames(2);
    // Two frames move the clock by about 0.0006 hours, well inside the tolerance.
    EXPECT_NEAR(clock->timeOfDay, 21.5f, 0.01f) << "the saved time, not the scene's";
    clock->timeOfDay = 17.25f;
    store->SaveAllData(true, false, false);
    EXPECT_FLOAT_EQ(StoredRecord().currTime, 17.25f);

    engine::Loop::Shutdown();
    // No text is put in this time, so the new store has to find what SaveAllData wrote.
    MakeStore();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    DayNightManager* reloaded = MakeClock(6.0f);
    Frames(2);
    EXPECT_NEAR(reloaded->timeOfDay, 17.25f, 0.01f);
}

TEST_F(DayNightManagerTest, UnusableSavedTimeIsLoggedAndFixed)
{
    DayNightManager* clock = MakeClock(9.0f);
    OfflineDataManager* store = MakeStore();
    // Whole days are added or taken off: 25.5 becomes 1.5 and -1 becomes 23. NaN leaves the clock
    // as it was, so its 23 comes from the case before and the order matters.
    const std::pair<float, float> cases[] = {{25.5f, 1.5f}, {-1.0f, 23.0f}, {std::numeric_limits<float>::quiet_NaN(), 23.0f}};
    for (auto [saved, taken] : cases) {
        store->currTime = saved;
        clock->LoadFrom(*store);
        EXPECT_FLOAT_EQ(clock->timeOfDay, taken) << saved;
    }
}

} // namespace
