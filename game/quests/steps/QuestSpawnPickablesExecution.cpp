/*
 * Scatters copies of a template through a cube centred on an anchor. The copies hang under the
 * game manager's object, or under no parent in a scene without one, and a quantity of 0 or less
 * makes none.
 */
#include "game/quests/steps/QuestSpawnPickablesExecution.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"

void QuestSpawnPickablesExecution::Execute(const Args&)
{
    if (!objectToSpawn || !spawnPos) return;
    engine::Transform* parent = GameManager::HasInstance() ? GameManager::Instance()->transform() : nullptr;
    for (int i = 0; i < quantity; ++i) {
        // Read afresh for each copy, so the offsets don't add up from one copy to the next. With
        // the anchor at x 10 and a spawnRange of 2, x lands between 8 and 12.
        glm::vec3 at = spawnPos->position();
        at.x += engine::Random::Range(-spawnRange, spawnRange);
        at.y += engine::Random::Range(-spawnRange, spawnRange);
        at.z += engine::Random::Range(-spawnRange, spawnRange);
        engine::GameObject* made = objectToSpawn->Instantiate(parent);
        // A failed copy has already used its three random draws and is not retried, so fewer than
        // quantity may appear.
        if (!made) continue;
        // Placed after parenting, so the anchor's pose replaces the one the template gave.
        made->transform()->SetPosition(at);
        made->transform()->SetRotation(spawnPos->rotation());
    }
}

void QuestSpawnPickablesExecution::Register()
{
    engine::TypeRegistry::Record<QuestSpawnPickablesExecution>("QuestSpawnPickablesExecution")
        .Base<BaseQuestExecution>()
        .Field("objectToSpawn", &QuestSpawnPickablesExecution::objectToSpawn)
        .Field("spawnPos", &QuestSpawnPickablesExecution::spawnPos)
        .Field("quantity", &QuestSpawnPickablesExecution::quantity)
        .Field("spawnRange", &QuestSpawnPickablesExecution::spawnRange);
}
