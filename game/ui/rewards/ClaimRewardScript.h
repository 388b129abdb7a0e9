#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/data/RewardData.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/rewards/UIClaimRewardPrefab.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class ScrollRect;
class Template;
class Transform;
} // namespace engine
class AnimationOpenClose;

// The claim screen: it presents rewards that were already granted and announces them in the feed
// when the player claims. It grants nothing: a caller grants through RewardGrant::GrantRewards, which
// refuses the whole list when the bag lacks room, and opens the screen
// (GameUIScreensManager::OpenRewardScreen) only when that grant succeeded, so the screen shows what
// the player really got. Currencies have one row each (Crystal, then Lp) showing the sum of their
// rewards; items and monsters have a tile each. Its reveal runs in real time while the game is paused.
// Its animations (anims) open and close as a popup's; the first is the backdrop.
class ClaimRewardScript : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();

    // Seconds before the reveal begins.
    static constexpr float kRevealDelay = 0.7f;
    // Seconds between two rows of the reveal.
    static constexpr float kRowInterval = 0.3f;

    // The box holding the rewards and the buttons.
    engine::Ref<AnimationOpenClose> _container;
    // The rewards shown when SetReward is given none (set by the screen opener).
    std::vector<RewardData> rewardData;
    // Bonus rewards offered for watching an advertisement.
    std::vector<RewardData> rewardAdsData;
    // The fixed rows of Lp and Crystal.
    engine::Ref<UIClaimRewardPrefab> _LpPrefab, _CrystalPrefab;
    // The fixed rows of the bonus Lp and Crystal.
    engine::Ref<UIClaimRewardPrefab> _LpAdsPrefab, _CrystalAdsPrefab;
    // Parent of the item and monster tiles.
    engine::Ref<engine::Transform> _spawnList;
    // Template of an item or monster tile.
    std::shared_ptr<engine::Template> _itemPrefab;
    // Tile backgrounds by item rarity.
    std::vector<glm::vec4> _colours;
    // The claim button.
    engine::Ref<AnimationOpenClose> _buttonClaim;
    // The advertisement button.
    engine::Ref<AnimationOpenClose> _buttonAds;
    // The horizontal list.
    engine::Ref<engine::ScrollRect> _rect;
    // True when the game was already in UI-panel mode as the screen opened; the screen's own locks
    // leave that mode to its earlier holder.
    bool isPrevInUIPanel = false;

    // Fills and opens the screen with the rewards (none: rewardData), revealing them row by row;
    // playSound plays "Claim Reward" as the reveal begins.
    void SetReward(const std::vector<RewardData>& rewards, bool playSound);
    // The claim button: once per filling, closes the screen, lets its locks go and announces every
    // shown reward in the feed (a currency once, with its sum).
    void Claim();
    // Shows the bonus rows of the Lp and Crystal among the bonus rewards, and announces them on Claim.
    void SetRewardedAds(const std::vector<RewardData>& bonusRewards);
    // Hides the advertisement button.
    void Ads();
    // Hides every row, tile and button and clears the claimed flag (the template is authored so, with
    // its box closed, as the screen is first opened before it ever starts).
    void Reset();

    // Runs when the screen manager closes it: lets the claim-panel flag and its other locks go.
    void OnScreenClosing() override;

    // The rows and tiles in reveal order.
    std::vector<UIClaimRewardPrefab*> ShownRows() const;
    // The item and monster tiles the screen has made, in creation order.
    std::vector<UIClaimRewardPrefab*> Tiles() const { return tiles_.allItems(); }

private:
    // Adds a currency reward to its row, summed with the earlier ones of that row (claimedIndex: its
    // place among the claimed rewards, -1 before the first).
    void AddToCurrencyRow(UIClaimRewardPrefab* row, const RewardData& reward, int& claimedIndex);
    // Shows an item or monster reward on a tile, hidden at scale 0 for its reveal.
    void SetUpTile(UIClaimRewardPrefab* tile, const RewardData& reward);
    // Starts a reveal in place of one still running.
    void StartReveal(engine::Routine reveal);
    // The reveal of a filling: the sound, the scroll across, every row, then the buttons.
    engine::Routine Reveal(bool playSound);
    // The reveal of the bonus rows.
    engine::Routine RevealBonus();
    // Grows each shown row from 0 in turn, with "Drama", in real time.
    engine::Routine RevealRows();
    // Scrolls the list from a position to its right end, ignoring the time scale.
    void TweenScroll(float from, float duration, float delay);

    // Set by the first Claim of a filling.
    bool claimed_ = false;
    // The advertisement button shows at the end of the reveal.
    bool adsOffered_ = false;
    // The rows and tiles in reveal order.
    std::vector<engine::Ref<UIClaimRewardPrefab>> shownRows_;
    // The rewards Claim announces, a currency once with its sum.
    std::vector<RewardData> claimedRewards_;
    // The item and monster tiles.
    ComponentPool<UIClaimRewardPrefab> tiles_;
    // The running reveal, -1 for none.
    int revealRoutine_ = -1;
};
