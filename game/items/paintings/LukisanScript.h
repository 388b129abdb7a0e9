#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/interface/IItemProperties.h"

#include <string>

namespace engine {
class MeshRenderer;
}

// A painting: its picture ID is its property text, and its frame shows the picture.
class LukisanScript : public engine::Behaviour, public IItemProperties {
public:
    // The picture's ID.
    std::string lukisanID;
    // The frame's renderer.
    engine::Ref<engine::MeshRenderer> mesh;
    // The material slot that shows the picture.
    int matIdx = 0;

    // The picture's ID.
    std::string GetItemProperties() override { return lukisanID; }
    // Takes the picture's ID (empty does nothing) and shows its texture when the picture is known and has one.
    void SetItemProperties(const std::string& properties) override;

    // Adds the type to the content registry.
    static void Register();
};
