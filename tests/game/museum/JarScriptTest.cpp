#include "game/museum/monsters/JarScript.h"

#include "../core/StoreTest.h"
#include "engine/core/GameObject.h"

#include <string>

namespace {

class JarScriptTest : public StoreTest {};

TEST_F(JarScriptTest, ThePropertyTextCarriesTheMonsterAndATextNamingNoneChangesNothing)
{
    struct Case {
        std::string given, kept;
    };
    const Case cases[] = {
        {"mossback|3", "mossback|3"}, {"frostfin|5", "frostfin|5"},  {"", "emberling|1"},
        {"mossback", "emberling|1"},  {"mossback|9", "emberling|1"}, {"|2", "emberling|1"},
    };
    for (const Case& c : cases) {
        auto* jar = engine::GameObject::Create("Jar")->AddComponent<JarScript>();
        jar->monsterCaptured = MonsterCaptured("emberling", 1);
        jar->SetItemProperties(c.given);
        EXPECT_EQ(jar->GetItemProperties(), c.kept) << c.given;
    }
    auto* empty = engine::GameObject::Create("Empty Jar")->AddComponent<JarScript>();
    EXPECT_EQ(empty->GetItemProperties(), "");
    empty->SpawnMonster();
    EXPECT_EQ(empty->monsterModel(), nullptr) << "an empty jar shows no monster";
}

} // namespace
