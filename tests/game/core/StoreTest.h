#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/prefs/Preferences.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/PlayerRecordCodec.h"

#include <string>

#include <gtest/gtest.h>

// Base fixture of the save store tests: preferences in memory, a clean engine after each test.
class StoreTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }

    // A new store that starts in the next frame.
    static OfflineDataManager* MakeStore(bool localSaveOnly = true)
    {
        auto* store = engine::GameObject::Create("OfflineDataManager")->AddComponent<OfflineDataManager>();
        store->localSaveOnly = localSaveOnly;
        return store;
    }
    // A store that has run its start with the given record text stored.
    static OfflineDataManager* StartedWith(const std::string& text)
    {
        PutText(text);
        OfflineDataManager* store = MakeStore();
        Frames();
        return store;
    }
    // Runs frames at 60 a second.
    static void Frames(int count = 1) { engine::Loop::RunFrames(count, 1.0f / 60.0f); }
    // The record text under the record key.
    static std::string StoredText() { return engine::Preferences::GetString(OfflineDataManager::kRecordKey); }
    // Puts a record text under the record key.
    static void PutText(const std::string& text) { engine::Preferences::SetString(OfflineDataManager::kRecordKey, text); }
    // The stored record; a failure is added when it does not read.
    static PlayerData_Storage StoredRecord()
    {
        PlayerData_Storage record;
        std::string error;
        EXPECT_TRUE(PlayerRecordCodec::Read(StoredText(), record, error)) << error;
        return record;
    }
};
