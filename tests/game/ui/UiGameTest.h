#pragma once
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

// Game UI tests: the fixture language library as content, a headless clock and a clean engine after each test.
class UiGameTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override { UseContent("content"); }
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Assets::UnloadAll();
    }

    // Uses tests/fixtures/ui/<folder> as the content folder.
    static void UseContent(const std::string& folder) { engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/ui/" + folder); }
    // Runs frames of kFrame real seconds covering the given seconds.
    static void Run(float seconds) { engine::Loop::RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
    // Runs frames until the condition holds (at most limit real seconds); answers the real seconds it took.
    static float RunUntil(const std::function<bool()>& condition, float limit = 20.0f)
    {
        float elapsed = 0.0f;
        while (!condition() && elapsed < limit) {
            engine::Loop::RunFrame(kFrame);
            elapsed += kFrame;
        }
        return elapsed;
    }
    // Number of captured log lines that contain the text.
    static long CountLines(const LogCapture& log, std::string_view text)
    {
        auto lines = log.lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
    // A new object that stays inactive until activated, so fields can be set before its handlers run.
    static engine::GameObject* MakeInactive(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        return object;
    }
};
