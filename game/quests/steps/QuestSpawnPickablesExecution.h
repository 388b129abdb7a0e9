#pragma once
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quests/steps/BaseQuestExecution.h"

#include <memory>

// Scatters copies of a template around an anchor.
class QuestSpawnPickablesExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // The template copied.
    std::shared_ptr<engine::Template> objectToSpawn;
    // The anchor; it is not moved.
    engine::Ref<engine::Transform> spawnPos;
    // How many copies.
    int quantity = 0;
    // Largest offset from the anchor on each axis.
    float spawnRange = 0.0f;

    // Makes quantity copies under the game manager's object, each at the anchor moved by its own random offset
    // (x, y, z drawn in that order from -spawnRange to spawnRange) and turned as the anchor.
    void Execute(const Args& args) override;
};
