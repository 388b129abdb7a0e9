#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/MonsterCaptured.h"
#include "game/interface/IItemProperties.h"

#include <string>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A jar: the monster it holds is its property text ("<monster ID>|<tier>"), and it shows the
// monster's model inside.
class JarScript : public engine::Behaviour, public IItemProperties {
public:
    // The monster held; an empty ID is an empty jar.
    MonsterCaptured monsterCaptured;
    // Parent of the monster's model inside the jar (the jar itself when unset).
    engine::Ref<engine::Transform> spawnParent;

    // Empty for an empty jar, else the monster ID, "|" and the tier.
    std::string GetItemProperties() override { return monsterCaptured.ToItemProperties(); }
    // Takes the monster from a property text; an empty text or one that names no monster changes nothing.
    void SetItemProperties(const std::string& properties) override;
    // Makes the monster's model at its jar position, unless the jar is empty, has a model or the monster has no data.
    void SpawnMonster();
    // Only for an empty jar: holds the monster at tier 1 and takes the given model inside at the given scale.
    void SetMonster(const std::string& monsterID, engine::GameObject* model, glm::vec3 scale);
    // The monster's model, or null.
    engine::GameObject* monsterModel() const { return model_.get(); }

    // Adds the type to the content registry.
    static void Register();

protected:
    // Runs at the jar's first frame, after any property text was given: shows the monster.
    void OnStart() override { SpawnMonster(); }

private:
    engine::Ref<engine::GameObject> model_;
};
