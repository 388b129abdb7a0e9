#pragma once

// The player's two inventories.
enum class InventoryType { Hand = 1, GlobalBag = 21 };
