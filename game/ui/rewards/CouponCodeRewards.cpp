/*
 * Registers the record that pairs a redeem code's digest with its rewards, so that content can
 * fill both.
 */
#include "game/ui/rewards/CouponCodeRewards.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void CouponCodeRewards::Register()
{
    engine::TypeRegistry::Record<CouponCodeRewards>("CouponCodeRewards")
        .Field("obscuredRewardId", &CouponCodeRewards::obscuredRewardId)
        .Field("rewards", &CouponCodeRewards::rewards);
}
