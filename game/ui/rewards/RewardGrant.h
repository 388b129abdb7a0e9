#pragma once
#include "engine/ui/Sprite.h"
#include "game/data/RewardData.h"

#include <memory>
#include <vector>

class ItemData;

// Pays rewards out and announces them: Lp and Crystal through the game manager, items and monsters
// in jars into the global bag. Item and monster rewards are given whole or not at all, so what is
// announced is what the player got.
class RewardGrant {
public:
    // The banner shown when the bag lacks room for a reward.
    static constexpr const char* kBagFullID = "popup-inventory-full";

    // Tells the player the bag lacks room: the banner of the text id for 3 s and the sound "duck".
    static void RefuseForRoom(const char* textID = kBagFullID);
    // Bag slots the rewards take: the item and monster amounts, each truncated toward zero.
    static int SlotsNeeded(const std::vector<RewardData>& rewards);
    // True when the global bag has room for every item and monster of the rewards.
    static bool HasRoomFor(const std::vector<RewardData>& rewards);
    // Gives one reward (notify: the currency display's own feedback). An item or monster reward the
    // bag cannot hold whole is refused with the full-bag banner and the sound "duck"; false then,
    // or when its item or monster is unknown.
    static bool GrantReward(const RewardData& reward, bool notify);
    // Gives every reward in order, after checking the bag holds all of their items and monsters;
    // without room it shows the full-bag banner, plays "duck" and gives nothing (false). A reward
    // whose item or monster is unknown is skipped with a warning and does not make the grant fail,
    // so a caller that marks its rewards as paid on true never pays the others twice.
    static bool GrantRewards(const std::vector<RewardData>& rewards, bool notify);
    // Adds the reward's lines to the obtained-item feed: one for a currency, one per whole unit of
    // an item or a monster (none for an unknown monster).
    static void ShowObtainNotification(const RewardData& reward);
    // The currency's sprite, the item's or the monster's; empty for an unknown one.
    static engine::Sprite GetRewardSprite(const RewardData& reward);
    // The item data of an item reward, or the monster data of a monster reward; null for a currency
    // or an unknown item or monster.
    static std::shared_ptr<ItemData> GetRewardItemData(const RewardData& reward);
    // Splits a monster reward's ID "jar item ID|monster ID|tier" into the jar's item ID and its
    // property text "monster ID|tier"; false when the ID has fewer than three parts.
    static bool SplitMonsterReward(const std::string& rewardID, std::string& jarItemID, std::string& properties);
    // The whole number of items or monsters of a reward (its amount truncated toward zero, at least 0).
    static int WholeAmount(const RewardData& reward);
};
