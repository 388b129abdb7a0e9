#pragma once

#include <string>

// Shows the rewards of a claimed quest: on the claim screen when its definition asks for it, else line by line in the
// feed. It only shows; the claim granted them.
class QuestRewardNotice {
public:
    // Shows the rewards of the quest's definition; nothing for an unknown quest or one without rewards.
    static void Show(const std::string& questID);
};
