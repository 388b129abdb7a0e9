#pragma once

// Adds the lootbox's component types to the content registry.
void RegisterLootboxTypes();
