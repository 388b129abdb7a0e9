#pragma once

// The kind of a bounty; kept with the content.
enum class BountyType { BiomeNatural = 0, BiomeSpawn = 1, DetectiveNatural = 2, DetectiveSpawn = 3 };
