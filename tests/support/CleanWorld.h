#pragma once
#include "engine/core/Loop.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace support {

// Gives every test a clean world: the engine's shutdown (objects, scenes, clock, input, random numbers, cached assets
// and the managers' registrations) runs before each test, and the preferences store is closed, whatever the test
// before it left behind.
class CleanWorld : public testing::EmptyTestEventListener {
public:
    // Runs before each test's fixture is set up.
    void OnTestStart(const testing::TestInfo&) override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
};

} // namespace support
