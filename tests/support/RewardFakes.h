#pragma once
#include "engine/content/Assets.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/BagGrants.h"
#include "game/interface/MonsterRegistry.h"
#include "game/interface/PlayerNotices.h"

#include <memory>
#include <string>
#include <vector>

// A bag of a settable room that records what it was given as "itemxN/properties".
class RoomBag : public BagGrants {
public:
    bool CheckBagIsFull(int amount) override { return room < amount; }
    bool AddToBag(const std::shared_ptr<BuildSystem::BuildItem>& item, int amount, const std::string& properties, bool notify) override
    {
        given.push_back((item ? item->ItemID() : std::string("?")) + "x" + std::to_string(amount) + "/" + properties);
        room -= amount;
        if (notify) ++notified;
        return true;
    }
    int room = 10;
    std::vector<std::string> given;
    // How many additions asked for the bag's own feed lines.
    int notified = 0;
};

// The feed lines as "text/label/substitute" and the banners as "text@seconds".
class RecordedNotices : public PlayerNotices {
public:
    void AddFeedLine(const std::string& text, const std::string& labelID, const std::string& substitute, bool, NotifyIconType,
                     const engine::Sprite&) override
    {
        feed.push_back(text + "/" + labelID + "/" + substitute);
    }
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float duration) override
    {
        banners.push_back(textID + "@" + std::to_string(static_cast<int>(duration)));
    }
    std::vector<std::string> feed, banners;
};

// The Mossback of the game's content as the monster registry, without the museum's manager.
class ContentMonsters : public MonsterRegistry {
public:
    std::shared_ptr<MonsterDataItem> GetMonsterData(const std::string& monsterID) override
    {
        return monsterID == "mossback" ? engine::Assets::Load<MonsterDataItem>("Monsters/Mossback") : nullptr;
    }
};
