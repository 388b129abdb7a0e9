#pragma once
#include "engine/core/Loop.h"

#include <gtest/gtest.h>

namespace support {

// Gives every test a clean world: the engine's shutdown (objects, scenes, clock, input, random numbers and the
// managers' registrations) runs before each test, whatever the test before it left behind.
class CleanWorld : public testing::EmptyTestEventListener {
public:
    // Runs before each test's fixture is set up.
    void OnTestStart(const testing::TestInfo&) override { engine::Loop::Shutdown(); }
};

} // namespace support
