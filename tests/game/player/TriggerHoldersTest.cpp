/*
 * Checks the bookkeeping of which sources, a ray or a volume, currently hold a trigger. The first
 * test replays tables of hold and release steps and compares the answer and the held state after
 * each one; the second covers dropping holds without a matching release.
 */
#include "game/player/interaction/TriggerHolders.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Source = TriggerHolders::Source;

// One call and its expected outcome. The meaning of answer depends on hold, so read the two fields
// together.
struct Step {
    bool hold; // hold, else release
    Source source;
    bool answer; // Hold: first holder; Release: no holder left
    bool heldAfter;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST(TriggerHoldersTest, ATriggerIsHeldWhileAnySourceHoldsIt)
{
    // Volume holds are counted, so two contacts need two releases, while repeated ray holds count
    // as one. A release answers whether the trigger is now free: false for a ray that held nothing
    // while a volume still holds, true for a surplus volume release when nobody does.
    const std::vector<Case> cases = {
        {"ray then volume, ray leaves first",
         {{true, Source::Ray, true, true},
          {true, Source::Volume, false, true},
          {false, Source::Ray, false, true},
          {false, Source::Volume, true, false}}},
        {"volume then ray, volume leaves first",
         {{true, Source::Volume, true, true},
          {true, Source::Ray, false, true},
          {false, Source::Volume, false, true},
          {false, Source::Ray, true, false}}},
        {"two volume contacts need two exits",
         {{true, Source::Volume, true, true},
          {true, Source::Volume, false, true},
          {false, Source::Volume, false, true},
          {false, Source::Volume, true, false}}},
        {"the ray holds once however often it looks",
         {{true, Source::Ray, true, true}, {true, Source::Ray, false, true}, {false, Source::Ray, true, false}}},
        {"a source that holds nothing releases nothing",
         {{true, Source::Volume, true, true},
          {false, Source::Ray, false, true},
          {false, Source::Volume, true, false},
          {false, Source::Volume, true, false}}},
    };
    // The address serves only as a key, so no real trigger is needed. It must not be dereferenced,
    // as no such object lives there.
    const auto* trigger = reinterpret_cast<const TriggerEventBaseClass*>(&cases);
    for (const Case& c : cases) {
        // A new holder set for each case, so no hold carries over into the next.
        TriggerHolders holders;
        int index = 0;
        for (const Step& step : c.steps) {
            const bool answer = step.hold ? holders.Hold(trigger, step.source) : holders.Release(trigger, step.source);
            EXPECT_EQ(answer, step.answer) << c.name << ", step " << index;
            EXPECT_EQ(holders.IsHeld(trigger), step.heldAfter) << c.name << ", step " << index;
            ++index;
        }
    }
}

TEST(TriggerHoldersTest, ForgettingDropsEveryHoldOfOneTriggerOnly)
{
    int a = 0, b = 0;
    const auto* first = reinterpret_cast<const TriggerEventBaseClass*>(&a);
    const auto* second = reinterpret_cast<const TriggerEventBaseClass*>(&b);
    TriggerHolders holders;
    holders.Hold(first, Source::Ray);
    holders.Hold(first, Source::Volume);
    holders.Hold(second, Source::Volume);
    holders.Forget(first);
    EXPECT_FALSE(holders.IsHeld(first));
    EXPECT_TRUE(holders.IsHeld(second));
    // Answering true means that both earlier holds of the first trigger are gone. It also holds
    // that trigger again, so Clear below has two held triggers to drop.
    EXPECT_TRUE(holders.Hold(first, Source::Volume)) << "a forgotten trigger starts afresh";
    holders.Clear();
    EXPECT_FALSE(holders.IsHeld(first));
    EXPECT_FALSE(holders.IsHeld(second));
}

} // namespace
