#pragma once
#include "game/data/RewardData.h"
#include "game/player/interaction/GenericInteractEventScript.h"

#include <string>
#include <vector>

// An easter egg: usable once per save; its rewards are granted and its ID saved, and it stays hidden after that.
class GenericInteractOnlyOneTimeScript : public GenericInteractEventScript {
public:
    // The ID saved in the record's easter egg list once found.
    std::string easterEggID;
    // The rewards granted when found.
    std::vector<RewardData> rewardData;
    // Shows the rewards on the claim screen instead of the obtained-item feed.
    bool _useRewardClaimScreen = false;

    // Checks the bag, then raises onInteract, saves the ID, grants the rewards, shows them and hides the trigger.
    void Execute() override;
    // Deactivates the object when its ID is already saved.
    void HideIfAlreadyFound();

    // Registers the type and its fields.
    static void Register();

protected:
    void OnStart() override;

private:
    bool AlreadyFound() const;
    // Shows the granted rewards on the claim screen when asked and the scene has one, else in the feed.
    void ShowRewards() const;
};
