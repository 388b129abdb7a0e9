#pragma once

// The bag category of an item; drives sorting and the jar rules.
enum class ItemBagType { Essence = 1, Artifact = 2, Jar = 3, Stone = 4, Monster = 5, Other = 101 };
