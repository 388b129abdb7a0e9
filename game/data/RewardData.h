#pragma once
#include <string>

// What a reward pays out.
enum class RewardType { Lp = 0, Crsytal = 1, Item = 2, Monster = 3 };

// One reward: an amount of a currency, a number of items or of monsters in jars.
struct RewardData {
    // Adds the type to the content registry.
    static void Register();

    // What is paid out.
    ::RewardType RewardType = ::RewardType::Lp;
    // How much or how many.
    float RewardAmount = 0.0f;
    // The item ID; for a monster "jar item ID|monster ID|tier".
    std::string RewardID;
};
