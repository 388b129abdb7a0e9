#pragma once
#include <memory>
#include <utility>

class MonsterDataItem;

// One fighter of a line-up: a monster and its tier.
struct MonsterBattle {
    // The monster.
    std::shared_ptr<MonsterDataItem> monster;
    // Its tier.
    int tier = 1;

    MonsterBattle() = default;
    // A monster at a tier.
    MonsterBattle(std::shared_ptr<MonsterDataItem> monster_, int tier_) : monster(std::move(monster_)), tier(tier_) {}
};
