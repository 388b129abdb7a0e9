#pragma once
#include <string>

class MonsterDataItem;

// How a monster in a jar is named to the player: its name in the language in use and its tier.
class MonsterTierName {
public:
    // "<name> - Tier <tier>" in English, "<name> - Tingkat <tier>" in Indonesian.
    static std::string Of(const MonsterDataItem& monster, const std::string& tier);
};
