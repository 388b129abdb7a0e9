#pragma once
#include "../core/StoreTest.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

// The real museum, loaded with the stored record (a fresh one unless a test puts one first).
class MuseumSceneTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        Launch();
    }
    // Starts the game again on the museum, as a restart does.
    static void Launch()
    {
        engine::Loop::Shutdown();
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("Museum"), nullptr);
        Frames(30);
        ASSERT_TRUE(GameManager::Instance()->isFinishLoading);
    }
};
