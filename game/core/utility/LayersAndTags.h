#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The physics layers and tags the game's code tests, with the mask of each layer.
class LayersAndTags {
public:
    // Layer numbers.
    static constexpr std::array<int, 10> kLayers{0, 4, 5, 6, 7, 10, 11, 12, 14, 15};
    // The mask of each layer of kLayers, in the same order.
    static constexpr std::array<std::uint32_t, 10> kLayerMasks{1u, 16u, 32u, 64u, 128u, 1024u, 2048u, 4096u, 16384u, 32768u};
    // Tags.
    static constexpr std::array<std::string_view, 13> kTags{
        "Untagged",          "Player",          "Climbable",     "Interactable",         "PartsDetector",    "DeleteOnBuildItemGhost",
        "PlaceableCeiling",  "PlaceableGround", "PlaceableWall", "PlaceableTableGround", "GeneralPickables", "Waypoint",
        "CustomerSpawnPoint"};
};

static_assert([] {
    for (std::size_t i = 0; i < LayersAndTags::kLayers.size(); ++i)
        if (LayersAndTags::kLayerMasks[i] != 1u << LayersAndTags::kLayers[i]) return false;
    return true;
}());
