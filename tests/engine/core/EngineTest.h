#pragma once
#include "RecordingBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Base fixture: a shared journal for recording behaviours, and a clean engine after each test.
class EngineTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }

    // A new object carrying a recording behaviour with the given label.
    RecordingBehaviour* MakeRecorder(const std::string& label)
    {
        return engine::GameObject::Create(label)->AddComponent<RecordingBehaviour>(journal, label);
    }
    // The journal entries since the last call.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    // The entries of one recorder.
    static std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& label)
    {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.starts_with(label + ".")) out.push_back(line);
        return out;
    }

    std::vector<std::string> journal;
};
