#pragma once

// The fixed places the map can mark; saved marker targets hold a member's name.
enum class MapMarkablePlace {
    NotMarkable = 0,
    TokoBatu = 1,
    TokoJar = 2,
    TokoArtifact = 3,
    OrientPlatformNormal = 4,
    OrientPlatformUnknown = 5,
    OrientPlatformFire = 6,
    ForestPlatformGrass = 7,
    ForestPlatformWater = 8,
    WinterPlatformDark = 9,
    WinterPlatformIce = 10,
    Basket = 11,
    OrientFishing = 12,
    ForestFishingAtas = 13,
    ForestFishingBawah = 14,
    TreasureHuntOrient = 15,
    TreasureHuntWinter = 16,
    Plant = 17,
    ObstacleCourse = 18,
    TravelingMerchant = 19,
};
