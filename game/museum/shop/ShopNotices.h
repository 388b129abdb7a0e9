#pragma once
#include <string>

namespace BuildSystem {
class BuildItem;
}

// The banners, sounds and feed lines of the shop triggers.
class ShopNotices {
public:
    // A top banner of the text id for 3 seconds, without subtext or icon.
    static void Banner(const std::string& textID);
    // The banner and the sound "duck".
    static void Refuse(const std::string& textID);
    // Plays the sound when the audio manager lives.
    static void Play(const std::string& sound);
    // Adds progress 1 to each of the three achievements "<prefix>1", "<prefix>2" and "<prefix>3".
    static void AchievementSteps(const std::string& prefix);
    // The obtained-item feed line of a bought item.
    static void Obtained(const BuildSystem::BuildItem& item);
};
