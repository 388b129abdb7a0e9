/*
 * Runs the altar that turns two jars with the same monster and tier into one jar of the next tier.
 * Objects enter the slot volumes through physics, the slots hand their items to the altar, and the
 * altar turns on the interaction volume once both are filled. Executing that trigger runs the
 * checks in a fixed order and either shows one refusal banner or starts a routine that ends after
 * about 5 seconds. Results are read from the banners, the sound log, the placed jars and the
 * stored record, and the slots notice a moved object only after some frames.
 */
#include "../../engine/core/LogCapture.h"
#include "../core/StoreTest.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/combine/CombineSlot.h"
#include "game/museum/combine/MonsterCombineScript.h"
#include "game/museum/combine/OnTriggerCombine.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The banners shown, as "text@seconds icon".
class AltarBanners : public PlayerNotices {
public:
    void AddFeedLine(const std::string&, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override {}
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite& icon, float duration) override
    {
        lines.push_back(textID + "@" + std::to_string(static_cast<int>(duration)) + " " + icon.path());
    }
    std::vector<std::string> lines;
};

// A loaded save store and game manager, the monsters and items of the content, the scene's placed
// objects and an altar of two slot volumes 3 m apart, its interaction volume, the witch's
// animator, effects and sounds, and a spawn point.
class MonsterCombineTest : public StoreTest {
protected:
    static constexpr const char* kWitch = "Sprites/NPC/Witch";

    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        bannersJoin.Join(&banners);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        if (!DataManager::HasInstance()) engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr);
        MonsterManager::Instance();
        AudioManager::Instance();
        placed = engine::GameObject::Create("Placed Objects");
        // With this flag set the storage saves its ground objects, which the check of the stored
        // record relies on.
        placed->AddComponent<PlacedObjectStorage>()->saveGroundObjInThisScene = true;
        BuildAltar();
        // By the end of these frames the altar has one list entry per slot and its interaction
        // volume is off, so tests start with VolumeOn false.
        Frames(3);
    }
    void TearDown() override
    {
        bannersJoin.Leave();
        StoreTest::TearDown();
    }
    void BuildAltar()
    {
        altar = engine::GameObject::Create("Altar")->AddComponent<MonsterCombineScript>();
        altar->_NPCIcon = engine::Sprite(kWitch);
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* pad = engine::GameObject::Create("Slot " + std::to_string(i));
            pad->transform()->SetPosition(PadAt(i));
            auto* volume = pad->AddComponent<engine::BoxCollider>();
            // The volume reaches 0.4 m to either side of its pad. With pads 3 m apart an object
            // lies in one slot at most, and a second object set 0.2 m off the middle still falls
            // inside the same slot.
            volume->SetSize({0.8f, 0.6f, 0.8f});
            volume->SetIsTrigger(true);
            auto* slot = pad->AddComponent<CombineSlot>();
            slot->combineScript = altar;
            slot->index = i;
            slot->particleObj = engine::GameObject::Create("Slot Effect " + std::to_string(i));
            slot->particleObj->SetActive(false);
            altar->_itemSlots[i] = slot;
            altar->_jarParticle.emplace_back(engine::GameObject::Create("Jar Effect")->AddComponent<engine::ParticleSystem>());
        }
        engine::GameObject* interact = engine::GameObject::Create("Ask The Witch");
        auto* volume = interact->AddComponent<engine::BoxCollider>();
        volume->SetIsTrigger(true);
        trigger = interact->AddComponent<OnTriggerCombine>();
        trigger->combineScript = altar;
        altar->_colliderInteract = interact;
        engine::GameObject* witch = engine::GameObject::Create("Witch");
        altar->_NPCAnim = witch->AddComponent<engine::Animator>();
        altar->_NPCAnim->parameters = {"magic"};
        altar->_magicParticle = witch->AddComponent<engine::ParticleSystem>();
        // A looping effect does not end by itself, so when a test finds it stopped, the altar has
        // stopped it.
        altar->_magicParticle->loop = true;
        altar->_audioWitch = witch->AddComponent<engine::AudioSource>();
        altar->_audioWitch->SetClip(engine::Assets::Load<engine::AudioClip>("Sounds/Drama"));
        engine::GameObject* spawn = engine::GameObject::Create("Spawn");
        spawn->transform()->SetPosition(kSpawn);
        altar->_spawnObject = spawn->transform();
        altar->_spawnParticle = spawn->AddComponent<engine::ParticleSystem>();
        altar->_audioRevavu = spawn->AddComponent<engine::AudioSource>();
        altar->_audioRevavu->SetClip(engine::Assets::Load<engine::AudioClip>("Sounds/EasterEgg"));
    }

    static glm::vec3 PadAt(int slot) { return {slot * 3.0f, 0.3f, 0.0f}; }
    // An object of the item's template lying still among the placed objects, away from the altar.
    engine::GameObject* Make(const std::string& itemID, const std::string& properties = {})
    {
        auto item = DataManager::Instance()->GetBuildItemData(itemID);
        engine::GameObject* object = item->Prefab()->Instantiate(placed->transform());
        if (auto* jar = object->GetComponent<JarScript>()) jar->SetItemProperties(properties);
        // Kinematic bodies are not moved by gravity, so the object stays where MoveTo puts it and
        // does not fall out of a slot's volume.
        object->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        MoveTo(object, {20.0f, 0.3f, 20.0f});
        return object;
    }
    static void MoveTo(engine::GameObject* object, glm::vec3 at)
    {
        object->transform()->SetPosition(at);
        // Physics has to learn the new position before it can report entering or leaving a volume,
        // and the frames after that let the slots react. Without them a check right after the move
        // would see the old slot state.
        engine::Physics::SyncTransforms();
        Frames(3);
    }
    // Puts each object into the slot of its index.
    static void OnSlots(const std::vector<engine::GameObject*>& objects)
    {
        for (std::size_t i = 0; i < objects.size(); ++i) MoveTo(objects[i], PadAt(static_cast<int>(i)));
    }
    PickablesScript* InSlot(int slot) const { return altar->_itemSlots[slot]->_pickableScript.get(); }
    bool VolumeOn() const { return altar->_colliderInteract->activeSelf(); }
    // The jars lying among the placed objects, as "item=properties".
    std::vector<std::string> JarsLying() const
    {
        std::vector<std::string> out;
        // Inactive jars are included. The list follows the order of the objects under the storage,
        // so the expected lists depend on the order in which jars were made.
        for (JarScript* jar : placed->GetComponentsInChildren<JarScript>(true))
            out.push_back(jar->GetComponent<PickablesScript>()->itemToPlace->ItemID() + "=" + jar->GetItemProperties());
        return out;
    }
    // How many times the "duck" sound has started.
    int Ducks() const
    {
        const auto lines = sounds.lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const std::string& line) { return line.find("plays 'Duck'") != std::string::npos; }));
    }
    // Time is counted in frames at 60 per second, and the 0.5 rounds to the nearest frame: 2.1 s
    // gives 126 frames and 5.1 s gives 306.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static constexpr glm::vec3 kSpawn{1.5f, 1.0f, 3.0f};
    LogCapture sounds{engine::Log::Level::Debug};
    AltarBanners banners;
    Registration<PlayerNotices>::Handle bannersJoin;
    engine::GameObject* placed = nullptr;
    MonsterCombineScript* altar = nullptr;
    OnTriggerCombine* trigger = nullptr;
};

TEST_F(MonsterCombineTest, EachRefusalIsTheFirstFailingCheckAndChangesNothing)
{
    struct Case {
        std::string first, firstText, second, secondText, banner;
    };
    // The rows fix the order of the checks: not a jar, no monster, different monster, different
    // tier, highest tier. Box and chair hold no monster either but are reported as no jars, and
    // mossback|2 with frostfin|3 differs in both ways but is reported for the monster. Tier 5
    // passes the equality checks and fails the last one.
    const Case cases[] = {
        {"box", "", "jar", "emberling|1", "popup-not-jar-to-combine"},
        {"jar", "emberling|1", "chair", "", "popup-not-jar-to-combine"},
        {"box", "", "chair", "", "popup-not-jar-to-combine"},
        {"jar", "", "jar", "", "popup-no-monster-inside-jar"},
        {"jar", "emberling|1", "jar-sealed", "", "popup-no-monster-inside-jar"},
        {"jar", "emberling|1", "jar", "mossback|1", "popup-monster-not-same-id"},
        {"jar", "mossback|2", "jar", "frostfin|3", "popup-monster-not-same-id"},
        {"jar", "emberling|1", "jar", "emberling|2", "popup-monster-not-same-tier"},
        {"jar-sealed", "frostfin|5", "jar", "frostfin|5", "popup-monster-maximum-tier"},
    };
    for (const Case& c : cases) {
        const std::string name = c.first + "=" + c.firstText + " + " + c.second + "=" + c.secondText;
        banners.lines.clear();
        const int ducks = Ducks();
        engine::GameObject* first = Make(c.first, c.firstText);
        engine::GameObject* second = Make(c.second, c.secondText);
        const std::vector<std::string> before = JarsLying();
        OnSlots({first, second});
        ASSERT_TRUE(VolumeOn()) << name;
        trigger->Execute();
        Frames(2);
        EXPECT_EQ(banners.lines, std::vector<std::string>{c.banner + "@3 " + kWitch}) << name;
        EXPECT_EQ(Ducks(), ducks + 1) << name;
        EXPECT_FALSE(altar->isProcessing) << name;
        EXPECT_TRUE(VolumeOn()) << name;
        EXPECT_EQ(JarsLying(), before) << name;
        EXPECT_EQ(first->layer(), PickupPlaceScript::kPickableLayer) << name;
        EXPECT_EQ(InSlot(0), first->GetComponent<PickablesScript>()) << name;
        EXPECT_EQ(InSlot(1), second->GetComponent<PickablesScript>()) << name;
        engine::Object::Destroy(first);
        engine::Object::Destroy(second);
        Frames(3);
    }
}

TEST_F(MonsterCombineTest, OneItemIsNotEnoughAndTheVolumeCatchesUpAtTheInteraction)
{
    engine::GameObject* first = Make("jar", "emberling|1");
    engine::GameObject* second = Make("jar", "emberling|1");
    MoveTo(first, PadAt(0));
    EXPECT_FALSE(VolumeOn()) << "one filled slot of two";
    // Called on the altar directly, because the volume that would lead here is off with one slot
    // filled.
    altar->Interact();
    EXPECT_EQ(banners.lines, std::vector<std::string>{std::string("popup-jar-not-enough-item@3 ") + kWitch});
    EXPECT_EQ(Ducks(), 1);

    MoveTo(second, PadAt(1));
    EXPECT_TRUE(VolumeOn());
    // Leaving empties the slot but does not turn the volume off. The volume can therefore be on
    // with a slot empty, and the altar has to count the items again when asked; that is also when
    // it turns the volume off.
    MoveTo(first, {20.0f, 0.3f, 20.0f});
    EXPECT_EQ(InSlot(0), nullptr);
    EXPECT_TRUE(VolumeOn()) << "a jar taken away leaves the volume as it was";
    trigger->Execute();
    EXPECT_FALSE(VolumeOn());
    EXPECT_EQ(banners.lines.back(), std::string("popup-jar-not-enough-item@3 ") + kWitch);
    EXPECT_FALSE(altar->isProcessing);
}

TEST_F(MonsterCombineTest, TwoJarsOfOneMonsterAndTierBecomeOneJarOfTheNextTier)
{
    // 1 is the lowest tier and 4 the highest that can still rise, since two jars of tier 5 are
    // refused.
    for (int tier : {1, 4}) {
        banners.lines.clear();
        const std::string text = "mossback|" + std::to_string(tier);
        engine::GameObject* first = Make("jar", text);
        engine::GameObject* second = Make("jar", text);
        // The refs turn false once their objects are destroyed, while the plain pointers cannot be
        // asked.
        engine::Ref<engine::GameObject> a(first), b(second);
        OnSlots({first, second});
        trigger->Execute();
        EXPECT_TRUE(altar->isProcessing);
        EXPECT_FALSE(VolumeOn());
        EXPECT_TRUE(altar->_NPCAnim->GetBool("magic"));
        EXPECT_TRUE(altar->_magicParticle->isPlaying());
        for (const auto& effect : altar->_jarParticle) EXPECT_TRUE(effect->isPlaying());
        EXPECT_TRUE(altar->_audioWitch->isPlaying());
        EXPECT_EQ(first->layer(), 0) << "a jar being combined cannot be picked up";

        // The jars shrink over about 4 s: roughly halfway at 2 s, nothing left at 4.1 s. Both
        // objects still exist at that point and are replaced only when the routine ends at 5 s, so
        // the list still shows two jars.
        Seconds(2.0f);
        const float half = first->transform()->localScale().x;
        EXPECT_GT(half, 0.2f);
        EXPECT_LT(half, 0.8f);
        Seconds(2.1f);
        EXPECT_NEAR(second->transform()->localScale().x, 0.0f, 1e-4f);
        EXPECT_EQ(JarsLying(), (std::vector<std::string>{"jar=" + text, "jar=" + text})) << "nothing is made before 5 s";

        Seconds(1.0f);
        EXPECT_FALSE(a);
        EXPECT_FALSE(b);
        const std::string made = "mossback|" + std::to_string(tier + 1);
        ASSERT_EQ(JarsLying(), std::vector<std::string>{"jar=" + made});
        engine::Transform* jar = placed->GetComponentInChildren<JarScript>()->transform();
        EXPECT_NEAR(jar->position().x, kSpawn.x, 1e-3f);
        EXPECT_NEAR(jar->position().z, kSpawn.z, 1e-3f);
        EXPECT_EQ(jar->gameObject()->layer(), PickupPlaceScript::kPickableLayer);
        EXPECT_EQ(banners.lines, std::vector<std::string>{std::string("popup-monster-success@3 ") + kWitch});
        EXPECT_FALSE(altar->isProcessing);
        EXPECT_FALSE(VolumeOn()) << "the volume stays off until an item enters a slot";
        EXPECT_FALSE(altar->_NPCAnim->GetBool("magic"));
        EXPECT_FALSE(altar->_magicParticle->isPlaying());
        for (const auto& effect : altar->_jarParticle) EXPECT_FALSE(effect->isPlaying());
        EXPECT_TRUE(altar->_spawnParticle->isPlaying());
        EXPECT_TRUE(altar->_audioRevavu->isPlaying());
        for (const auto& slot : altar->_itemSlots) {
            EXPECT_TRUE(slot->particleObj->activeSelf());
            EXPECT_EQ(slot->_pickableScript.get(), nullptr);
        }
        // The two entries stay and are null: the list keeps one place per slot, so an index is
        // valid while the slot is empty.
        EXPECT_EQ(altar->_collectedItems, (std::vector<std::shared_ptr<BuildSystem::BuildItem>>(2)));

        // The new jar is saved at once as a ground item, the old ones are not.
        const auto ground = StoredRecord().groundItemsList;
        ASSERT_EQ(ground.size(), 1u);
        ASSERT_EQ(ground[0].groundItemList.size(), 1u);
        EXPECT_EQ(ground[0].groundItemList[0].ItemID, "jar");
        EXPECT_EQ(ground[0].groundItemList[0].ItemPropeties, made);
        engine::Object::Destroy(jar->gameObject());
        Frames(3);
    }
}

TEST_F(MonsterCombineTest, TheNewJarIsOfSlotZerosJarItem)
{
    // Both orders are tried. The sealed jar in slot 0 gives a sealed jar and in slot 1 an ordinary
    // one, so the kind of the result follows the position and not the kind of jar.
    for (const auto& [zero, one] : {std::pair{"jar-sealed", "jar"}, std::pair{"jar", "jar-sealed"}}) {
        OnSlots({Make(zero, "frostfin|2"), Make(one, "frostfin|2")});
        trigger->Execute();
        Seconds(5.1f);
        EXPECT_EQ(JarsLying(), std::vector<std::string>{std::string(zero) + "=frostfin|3"});
        for (JarScript* jar : placed->GetComponentsInChildren<JarScript>(true)) engine::Object::Destroy(jar->gameObject());
        Frames(3);
    }
}

TEST_F(MonsterCombineTest, AnItemEnteringAFilledSlotTakesItOverAndTheFirstLeavingChangesNothing)
{
    engine::GameObject* first = Make("jar", "emberling|1");
    engine::GameObject* second = Make("jar", "emberling|2");
    MoveTo(first, PadAt(0));
    MoveTo(second, PadAt(0) + glm::vec3(0.2f, 0.0f, 0.0f));
    EXPECT_EQ(InSlot(0), second->GetComponent<PickablesScript>());
    // The slot now holds the second object, so the first one's leaving must be ignored. A slot
    // that cleared itself whenever something left would lose an item that still lies on it.
    MoveTo(first, {20.0f, 0.3f, 20.0f});
    EXPECT_EQ(InSlot(0), second->GetComponent<PickablesScript>());
    ASSERT_NE(altar->_collectedItems[0], nullptr);
    EXPECT_EQ(altar->_collectedItems[0]->ItemID(), "jar");
    MoveTo(second, {20.0f, 0.3f, 20.0f});
    EXPECT_EQ(InSlot(0), nullptr);
    EXPECT_EQ(altar->_collectedItems[0], nullptr);
}

TEST_F(MonsterCombineTest, APickableWithoutItemTakesTheSlotButIsNotCounted)
{
    engine::GameObject* bare = Make("box");
    // The slot takes the pickable itself, but the altar counts items. With no item to hand over,
    // its entry stays null and the volume stays off even though both slots are occupied.
    bare->GetComponent<PickablesScript>()->itemToPlace = nullptr;
    OnSlots({bare, Make("jar", "emberling|1")});
    EXPECT_EQ(InSlot(0), bare->GetComponent<PickablesScript>());
    EXPECT_EQ(altar->_collectedItems[0], nullptr);
    EXPECT_FALSE(VolumeOn());
    altar->Interact();
    EXPECT_EQ(banners.lines, std::vector<std::string>{std::string("popup-jar-not-enough-item@3 ") + kWitch});
}

TEST_F(MonsterCombineTest, WhileTheWitchWorksTheSlotsIgnoreItemsAndASecondAskIsIgnored)
{
    engine::GameObject* first = Make("jar", "emberling|1");
    engine::GameObject* second = Make("jar", "emberling|1");
    engine::GameObject* late = Make("jar", "emberling|3");
    OnSlots({first, second});
    trigger->Execute();
    // The slot keeps the jar it had when the work started. If the late jar took over or the second
    // jar's leaving cleared its slot, the routine could consume the wrong objects.
    MoveTo(late, PadAt(0) + glm::vec3(0.2f, 0.0f, 0.0f));
    EXPECT_EQ(InSlot(0), first->GetComponent<PickablesScript>()) << "an item entering while the witch works";
    MoveTo(second, {20.0f, 0.3f, 20.0f});
    EXPECT_EQ(InSlot(1), second->GetComponent<PickablesScript>()) << "an item leaving while the witch works";
    altar->Interact();
    Seconds(5.1f);
    EXPECT_EQ(banners.lines, std::vector<std::string>{std::string("popup-monster-success@3 ") + kWitch}) << "one combination";
    // The tier 3 jar was not consumed, and the two jars of tier 1 became one of tier 2. The late
    // jar was made earlier than the result, so it comes first.
    EXPECT_EQ(JarsLying(), (std::vector<std::string>{"jar=emberling|3", "jar=emberling|2"}));

    // The late jar still lies in slot 0's volume, but it entered while the slots ignored items.
    EXPECT_EQ(InSlot(0), nullptr);
    // A slot fills when something enters its volume, so lying there is not enough and the jar has
    // to leave and come back.
    MoveTo(late, {20.0f, 0.3f, 20.0f});
    MoveTo(late, PadAt(0));
    EXPECT_EQ(InSlot(0), late->GetComponent<PickablesScript>());
}

TEST_F(MonsterCombineTest, ACombinationCutShortGivesBothJarsBackAndTheAltarWorksAgain)
{
    engine::GameObject* first = Make("jar", "mossback|1");
    engine::GameObject* second = Make("jar", "mossback|1");
    engine::Ref<engine::GameObject> a(first), b(second);
    OnSlots({first, second});
    trigger->Execute();
    Seconds(2.0f);
    ASSERT_LT(first->transform()->localScale().x, 0.8f) << "the jars shrink before the cut";

    // Switching the altar's object off ends its routine after 2 of the 5 s, so the processing
    // state, the effects, the jars' scale and their layer have to be restored at this point.
    altar->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_FALSE(altar->isProcessing);
    EXPECT_FALSE(altar->_NPCAnim->GetBool("magic"));
    EXPECT_FALSE(altar->_magicParticle->isPlaying());
    for (engine::GameObject* jar : {first, second}) {
        EXPECT_NEAR(jar->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(jar->layer(), PickupPlaceScript::kPickableLayer) << "it can be picked up again";
    }
    altar->gameObject()->SetActive(true);
    // 2 s before the cut and 5 s after it exceed the 5 s of a whole combination, so a routine that
    // resumed would have consumed the jars by now.
    Seconds(5.0f);
    ASSERT_TRUE(a && b) << "the cut routine does not come back";
    EXPECT_EQ(JarsLying(), (std::vector<std::string>{"jar=mossback|1", "jar=mossback|1"}));

    // The jars were not moved, so the slots kept them through the switch off and on.
    trigger->Execute();
    Seconds(5.1f);
    EXPECT_EQ(JarsLying(), std::vector<std::string>{"jar=mossback|2"}) << "the altar combines again";
}

TEST_F(MonsterCombineTest, ASlotZeroItemThatMakesNoJarIsRefusedAndConsumesNothing)
{
    engine::GameObject* first = Make("jar", "mossback|1");
    engine::GameObject* second = Make("jar", "mossback|1");
    OnSlots({first, second});
    // The slot's object is still a jar with a monster, so the checks pass. Just the item that the
    // new jar is made from is exchanged, and the failure comes up when the altar tries to make it.
    altar->_collectedItems[0] = DataManager::Instance()->GetBuildItemData("box");
    LogCapture log;
    trigger->Execute();
    Seconds(5.1f);
    EXPECT_EQ(banners.lines, std::vector<std::string>{std::string("popup-combination-fail@3 ") + kWitch});
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("makes no jar") != l.npos; }));
    EXPECT_FALSE(altar->isProcessing);
    // Both jars remain, so the altar has to have its new jar before it destroys the old ones.
    EXPECT_EQ(JarsLying(), (std::vector<std::string>{"jar=mossback|1", "jar=mossback|1"})) << "nothing is consumed";
}

TEST_F(MonsterCombineTest, TheVolumeIsOnExactlyWhileEverySlotHoldsAnItemAndTheWitchIsIdle)
{
    EXPECT_EQ(altar->_collectedItems.size(), 2u) << "one entry per slot once the game has loaded";
    EXPECT_FALSE(VolumeOn());
    engine::GameObject* first = Make("jar", "emberling|1");
    engine::GameObject* second = Make("jar", "emberling|1");
    MoveTo(first, PadAt(0));
    EXPECT_FALSE(VolumeOn());
    MoveTo(second, PadAt(1));
    EXPECT_TRUE(VolumeOn());
    trigger->Execute();
    EXPECT_FALSE(VolumeOn());
    Seconds(5.1f);
    EXPECT_FALSE(VolumeOn());
    // A box and a chair turn it on as well: the volume depends on filled slots, while the question
    // whether they are jars is left to the checks at the interaction.
    OnSlots({Make("box"), Make("chair")});
    EXPECT_TRUE(VolumeOn());
}

} // namespace
