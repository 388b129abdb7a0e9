#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Trekkor {

// The controller's persistent object and its layer and tag constants.
class Game : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The layers the controller uses (4 is water, 10 the player).
    static constexpr std::array<int, 7> Layers = {0, 4, 5, 10, 9, 8, 11};
    // The mask of each layer above.
    static constexpr std::array<std::uint32_t, 7> LayerMasks = {1, 16, 32, 1024, 512, 256, 2048};
    // The tags the controller uses.
    static constexpr std::array<std::string_view, 3> Tags = {"Untagged", "Climbable", "Interactable"};

    // The persistent game object, or null.
    static Game* instance() { return instance_.get(); }

protected:
    void OnCreate() override;

private:
    inline static engine::Ref<Game> instance_;
};

} // namespace Trekkor
