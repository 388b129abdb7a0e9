#pragma once
#include <cstdint>

namespace engine {

// Physics layers with a fixed meaning, and layer masks (bit n set: layer n included).
class Layers {
public:
    // Number of layers.
    static constexpr int kCount = 32;
    // Ground and everything else by default ("Default").
    static constexpr int Default = 0;
    // Left out of raycasts that use the default mask ("Ignore Raycast").
    static constexpr int IgnoreRaycast = 2;
    // Water volumes.
    static constexpr int Water = 4;
    // A held object and all its descendants.
    static constexpr int HeldObject = 6;
    // The player's body.
    static constexpr int Player = 10;
    // Objects the player can pick up.
    static constexpr int Pickable = 12;

    // Every layer.
    static constexpr std::uint32_t kAll = 0xFFFFFFFFu;
    // Every layer but IgnoreRaycast: the default mask of raycasts and casts.
    static constexpr std::uint32_t kDefaultRaycast = kAll & ~(1u << IgnoreRaycast);
    // The mask of one layer (0 for a layer outside 0..31).
    static constexpr std::uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }
    // True when the mask includes the layer.
    static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Mask(layer)) != 0; }
};

} // namespace engine
