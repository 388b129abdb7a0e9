#pragma once

// What the slots are sorted by.
enum class ItemSortType { ItemType = 1, ItemName = 2, ItemRarity = 3 };
