#pragma once

// Where a quest step removes items from: the bag and then the hand, the hand, or the bag.
enum class ItemRemoveSource { All = 0, Hotbar = 1, Bag = 2 };
