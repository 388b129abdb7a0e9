#pragma once
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"
#include "game/items/inventory/InventoryManager.h"

#include <gtest/gtest.h>

// The town from the real content, run at 60 frames a second, with an empty bag and hand.
class TownScene : public ::testing::Test {
protected:
    // Loads the town, lets it start for the seconds given and empties the bag and the hand.
    void LoadTown(float seconds)
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("City"), nullptr);
        Run(seconds);
        game = GameManager::Instance();
        inventory = InventoryManager::Instance();
        ASSERT_TRUE(game && inventory);
        for (InventoryType side : {InventoryType::GlobalBag, InventoryType::Hand})
            for (ItemDataRuntime& slot : *inventory->GetListInventory(side)) slot = ItemDataRuntime({}, slot.ItemSlot);
    }
    void TearDown() override
    {
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
    static void Run(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }

    GameManager* game = nullptr;
    InventoryManager* inventory = nullptr;
};
