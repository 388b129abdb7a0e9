/*
 * Keeps a captured monster and the model that shows it in the jar. The monster comes from item
 * properties or SetMonster; the model is instantiated by SpawnMonster or handed to SetMonster, and
 * model_ marks that one is present.
 */
#include "game/museum/monsters/JarScript.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/MonsterDataItem.h"

void JarScript::Register()
{
    engine::TypeRegistry::Component<JarScript>("JarScript")
        .Field("monsterCaptured", &JarScript::monsterCaptured)
        .Field("spawnParent", &JarScript::spawnParent)
        .Method("SpawnMonster", &JarScript::SpawnMonster);
}

void JarScript::SetItemProperties(const std::string& properties)
{
    const MonsterCaptured monster = MonsterCaptured::FromItemProperties(properties);
    // Properties that hold no monster leave the current one in place rather than emptying the jar.
    if (!monster.IsEmpty()) monsterCaptured = monster;
}

void JarScript::SpawnMonster()
{
    // model_ is set only on success, so a failed attempt can be repeated, while a call with a
    // model present does nothing.
    if (monsterCaptured.IsEmpty() || model_) return;
    std::shared_ptr<MonsterDataItem> data = monsterCaptured.MonsterData();
    std::shared_ptr<engine::Template> prefab = data ? data->Prefab() : nullptr;
    if (!prefab) return;
    engine::Transform* parent = spawnParent ? spawnParent.get() : transform();
    engine::GameObject* made = prefab->Instantiate(parent);
    if (!made) return;
    made->transform()->SetLocalPosition(data->JarPosition());
    model_ = made;
}

void JarScript::SetMonster(const std::string& monsterID, engine::GameObject* model, glm::vec3 scale)
{
    // A filled jar keeps its monster, and the passed model is left untouched.
    if (!monsterCaptured.IsEmpty()) return;
    monsterCaptured = MonsterCaptured(monsterID, 1);
    if (!model) return;
    model->transform()->SetParent(spawnParent ? spawnParent.get() : transform(), true);
    // Scale and position are relative to the parent, so they are set after it changes.
    model->transform()->SetLocalScale(scale);
    if (std::shared_ptr<MonsterDataItem> data = monsterCaptured.MonsterData()) model->transform()->SetLocalPosition(data->JarPosition());
    model_ = model;
}
