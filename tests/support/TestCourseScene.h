#pragma once
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

// The test course from the real content, run at 60 frames a second; a fixture finds its parts in LoadCourse.
class TestCourseScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        LoadCourse();
    }
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
    // Loads the course (again, after a save) and lets it start.
    virtual void LoadCourse()
    {
        ASSERT_NE(engine::SceneManager::LoadScene("TestCourse"), nullptr);
        Run(60);
    }
    static void Run(int frames) { engine::Loop::RunFrames(frames, 1.0f / 60.0f); }
};
