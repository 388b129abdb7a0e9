#pragma once

// The tier of a bounty; kept with the content.
enum class BountyTier { Tier1 = 0, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9, Tier10 };
