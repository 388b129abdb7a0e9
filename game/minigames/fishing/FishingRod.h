#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// The rod in the fishing hand; its line runs from the tip to the lure while it is out.
class FishingRod : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The line: a thin model along its local z axis of length 1, stretched from tip to lure.
    engine::Ref<engine::GameObject> fishingLine;
    // The rod's tip.
    engine::Ref<engine::Transform> rodTip;
    // Where the line ends.
    engine::Ref<engine::Transform> lure;
    // The line is out.
    bool isLineActive = false;

    // Casts the line to the lure.
    void SetLine(engine::Transform* lureTransform);
    // Reels the line in.
    void DisableFishingLine();

protected:
    // Runs every frame: stretches the line from the tip to the lure while it is out.
    void OnLateUpdate() override;
};
