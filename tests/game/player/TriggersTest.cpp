/*
 * Checks what triggers do when used: one-time rewards, saving, taking items, enter volumes with a
 * time window or a random chance, and name colours. The fixture registers a fake bag and a notice
 * recorder, so rewards and messages land in lists that the tests compare. Tests of stored progress
 * build a scene, use a trigger, then read the record or rebuild the scene to see what survived.
 * The tests without the fixture shut the engine loop down themselves at the end.
 */
#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/BagGrants.h"
#include "game/interface/IItemProperties.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/interaction/GenericInteractOnlyOneTimeScript.h"
#include "game/player/interaction/GenericOnTriggerEnterEventScript.h"
#include "game/player/interaction/InteractableRaycastBaseClass.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerSave.h"
#include "support/RewardFakes.h"

#include <string>
#include <vector>

namespace {

// A store, a game manager, a fake bag and recorded notices.
class TriggersTest : public StoreTest {
protected:
    // The handles register pointers to members of this fixture, so TearDown has to withdraw them
    // before the members are destroyed.
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        bagJoin.Join(&bag);
        noticesJoin.Join(&notices);
    }
    void TearDown() override
    {
        bagJoin.Leave();
        noticesJoin.Leave();
        StoreTest::TearDown();
    }
    // Builds the managers that the triggers rely on and runs three frames before a test uses them.
    // Everything made here goes into scene, so that Restart can remove it again.
    void StartScene()
    {
        scene = {MakeStore()->gameObject(), engine::GameObject::Create("GameManager")};
        scene[1]->AddComponent<GameManager>();
        // The item registry as authored; made here, as an earlier test's end leaves none to make on demand.
        if (!DataManager::HasInstance()) scene.push_back(engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr));
        Frames(3);
    }
    // Together with a following StartScene this acts as a reload: the managers are destroyed and
    // frames run before new ones are made, so only stored data carries over. The list keeps its
    // old pointers until StartScene assigns a new one, so they must not be used in between.
    void Restart()
    {
        for (engine::GameObject* object : scene) engine::Object::Destroy(object);
        Frames();
    }
    // A one-time trigger granting two boxes and 5 Lp.
    GenericInteractOnlyOneTimeScript* MakeEgg()
    {
        auto* egg = engine::GameObject::Create("Egg")->AddComponent<GenericInteractOnlyOneTimeScript>();
        // The ID and the rewards are set before the first frame runs, so the trigger already has
        // them when its start-up runs. The ID is also what marks the egg as found in the stored
        // record.
        egg->easterEggID = "egg-course";
        egg->rewardData = {{RewardType::Item, 2.0f, "box"}, {RewardType::Lp, 5.0f, ""}};
        egg->onInteract.AddListener([this] { ++fired; });
        Frames();
        return egg;
    }

    RoomBag bag;
    RecordedNotices notices;
    // Declared after the bag and the notices, so the handles are destroyed before the objects they
    // point to.
    Registration<BagGrants>::Handle bagJoin;
    Registration<PlayerNotices>::Handle noticesJoin;
    std::vector<engine::GameObject*> scene;
    int fired = 0;
};

TEST_F(TriggersTest, OneTimeTriggerFiresOnceEvenAfterAFullBagRefusal)
{
    StartScene();
    GameManager* game = GameManager::Instance();
    const float lp = game->GetCurrency(CurrencyType::Lp);
    auto* egg = MakeEgg();
    // Room for one of the two boxes. The use is refused as a whole: nothing is given, no event is
    // raised, and the egg stays active and unrecorded, so the player can try again later.
    bag.room = 1;
    egg->Execute();
    EXPECT_EQ(fired, 0) << "the refused use raised its event";
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-inventory-not-enough@3"}));
    EXPECT_TRUE(bag.given.empty());
    EXPECT_TRUE(egg->gameObject()->activeSelf());
    EXPECT_TRUE(OfflineDataManager::Instance()->easterEggList.empty());

    bag.room = 2;
    egg->Execute();
    // A second use straight after the successful one must neither pay again nor raise the event
    // again.
    egg->Execute();
    EXPECT_EQ(fired, 1);
    // The fake bag logs the item, an x, the amount and, after the slash, the properties, which are
    // empty for a box.
    EXPECT_EQ(bag.given, (std::vector<std::string>{"boxx2/"}));
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), lp + 5.0f);
    EXPECT_FALSE(egg->gameObject()->activeSelf());
    // Read from the stored record and not from the live list, which shows that the find was saved
    // as part of the use.
    EXPECT_EQ(StoredRecord().easterEggList, (std::vector<std::string>{"egg-course"}));
    EXPECT_EQ(notices.feed.size(), 3u) << "one line per box and one for the Lp";

    Restart();
    StartScene();
    // The counter belongs to the fixture and outlives the restart, so it is reset for the check at
    // the end.
    fired = 0;
    auto* again = MakeEgg();
    Frames(2);
    EXPECT_FALSE(again->gameObject()->activeSelf()) << "a found egg shows again after a reload";
    again->Execute();
    EXPECT_EQ(fired, 0);
}

TEST_F(TriggersTest, MonsterRewardGoesIntoTheBagAsAJarWithItsProperties)
{
    StartScene();
    auto* egg = engine::GameObject::Create("Egg")->AddComponent<GenericInteractOnlyOneTimeScript>();
    egg->easterEggID = "egg-jar";
    // The text before the first bar names the item and the rest becomes its properties: jar-sealed
    // with mossback|2. The second reward has no bar, so it yields no item and needs no room in the
    // bag.
    egg->rewardData = {{RewardType::Monster, 1.0f, "jar-sealed|mossback|2"}, {RewardType::Monster, 1.0f, "mossback"}};
    bag.room = 1;
    Frames();
    egg->Execute();
    EXPECT_EQ(bag.given, (std::vector<std::string>{"jar-sealedx1/mossback|2"})) << "a malformed monster reward is skipped";
}

TEST_F(TriggersTest, SaveZoneWritesTheCollectedRecord)
{
    StartScene();
    GameManager::Instance()->AddCurrency(CurrencyType::Crystal, 7.0f, false);
    // The balance is read back instead of assuming 7, since the account may not start at zero.
    const float crystal = GameManager::Instance()->GetCurrency(CurrencyType::Crystal);
    engine::GameObject::Create("Save")->AddComponent<OnTriggerSave>()->Execute();
    EXPECT_FLOAT_EQ(StoredRecord().moneyMp, crystal);
}

// A minimal held object with properties: it returns its text unchanged, so the gate's comparison
// alone decides the result.
struct Jar : engine::Behaviour, IItemProperties {
    std::string text;
    std::string GetItemProperties() override { return text; }
    void SetItemProperties(const std::string& value) override { text = value; }
};

TEST(GiveItemTest, AcceptsListedItemsAndOnlyTheListedPropertyTexts)
{
    auto wanted = std::make_shared<BuildSystem::BuildItem>();
    auto other = std::make_shared<BuildSystem::BuildItem>();
    engine::GameObject* plain = engine::GameObject::Create("plain");
    engine::GameObject* jar = engine::GameObject::Create("jar");
    jar->AddComponent<Jar>()->text = "mossback|2";
    struct Case {
        std::shared_ptr<BuildSystem::BuildItem> item;
        engine::GameObject* held;
        std::vector<std::string> properties;
        bool accepted;
    };
    // An empty property list accepts the wanted item with whatever it carries. Otherwise the whole
    // text has to match: mossback|2 passes, while mossback|1 and the bare mossback do not. An
    // object without properties fails as soon as a text is listed.
    const std::vector<Case> cases = {
        {wanted, plain, {}, true},
        {other, plain, {}, false},
        {nullptr, nullptr, {}, false},
        {wanted, jar, {"mossback|2"}, true},
        {wanted, jar, {"mossback|1"}, false},
        {wanted, jar, {"mossback"}, false},
        {wanted, plain, {"mossback|2"}, false},
    };
    OnTriggerGiveItem* gate = engine::GameObject::Create("gate")->AddComponent<OnTriggerGiveItem>();
    gate->requiredItems = {wanted};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        gate->requiredItemProperties = cases[i].properties;
        EXPECT_EQ(gate->Accepts(cases[i].item, cases[i].held), cases[i].accepted) << "case " << i;
    }
    engine::Loop::Shutdown();
}

TEST(GiveItemTest, RefusalRaisesTheEventAndShowsTheNotice)
{
    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    OnTriggerGiveItem* gate = engine::GameObject::Create("gate")->AddComponent<OnTriggerGiveItem>();
    int refused = 0, given = 0;
    gate->OnNotEnoughItems.AddListener([&] { ++refused; });
    gate->OnItemGiven.AddListener([&](OnTriggerGiveItem::Item) { ++given; });
    gate->Execute();
    // Without a message ID the refusal still raises its event but shows no banner, hence two
    // refusals and a single notice.
    gate->notTheRequiredItemStringID.clear();
    gate->Execute();
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(given, 0);
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"not-the-required-item@3"}));
    // The recorder is a local variable, so it is withdrawn before it goes out of scope.
    noticesJoin.Leave();
    engine::Loop::Shutdown();
}

// An enter volume with a time window, started.
GenericOnTriggerEnterEventScript* MakeWindow(float start, float stop)
{
    engine::GameObject* object = engine::GameObject::Create("window");
    object->AddComponent<engine::BoxCollider>();
    auto* volume = object->AddComponent<GenericOnTriggerEnterEventScript>();
    volume->isAvailableAllTheTime = false;
    volume->timeStartAvailable = start;
    volume->timeStopAvailable = stop;
    engine::Loop::RunFrame(1.0f / 60.0f);
    return volume;
}

TEST(EnterEventTest, TimeWindowEnablesTheColliderOnlyInsideIt)
{
    struct Case {
        float start, stop, time;
        bool enabled;
    };
    // The start hour belongs to the window and the stop hour does not: with 8 to 17, 8 is open and
    // 17 is closed. A start later than the stop wraps past midnight, so 20 to 6 is open at 23 and
    // at 5 but closed at 12.
    const std::vector<Case> cases = {
        {20, 6, 23, true}, {20, 6, 5, true}, {20, 6, 12, false}, {8, 17, 8, true}, {8, 17, 17, false}, {8, 17, 12, true},
    };
    for (const Case& c : cases) {
        auto* volume = MakeWindow(c.start, c.stop);
        volume->OnTimeChanged(0, 0, c.time);
        EXPECT_EQ(volume->gameObject()->GetComponent<engine::Collider>()->enabled(), c.enabled)
            << c.start << "-" << c.stop << " at " << c.time;
    }
    // Leaving and coming back into the window re-enables the collider.
    auto* volume = MakeWindow(8, 17);
    // Closes the window first, so that the next call has to switch the collider back on and not
    // merely leave it on.
    volume->OnTimeChanged(17, 0, 17.0f);
    volume->OnTimeChanged(8, 0, 8.0f);
    EXPECT_TRUE(volume->gameObject()->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(volume->IsOpen());
    engine::Loop::Shutdown();
}

TEST(EnterEventTest, RandomChanceOfOneNeverFiresAndOfHundredAlwaysFires)
{
    auto* volume = engine::GameObject::Create("volume")->AddComponent<GenericOnTriggerEnterEventScript>();
    volume->_isRandom = true;
    int entered = 0, lucky = 0;
    volume->onEnter.AddListener([&] { ++entered; });
    volume->onEnterRandomChance.AddListener([&] { ++lucky; });
    volume->_randomChance = 1.0f;
    for (int i = 0; i < 200; ++i) volume->Execute(nullptr);
    // This is exact and not a matter of luck: a true one percent chance would stay at zero over
    // 200 tries in only about 13 percent of runs.
    EXPECT_EQ(lucky, 0);
    volume->_randomChance = 100.0f;
    for (int i = 0; i < 200; ++i) volume->Execute(nullptr);
    EXPECT_EQ(lucky, 200);
    // The plain enter event is raised on all 400 calls, whatever the draw decides.
    EXPECT_EQ(entered, 400);
    engine::Loop::Shutdown();
}

TEST(RaycastInteractableTest, NameColourFollowsTheKindAndAnUnknownKindKeepsTheLast)
{
    auto* target = engine::GameObject::Create("npc")->AddComponent<InteractableRaycastBaseClass>();
    const std::vector<std::pair<InteractionType, glm::vec4>> cases = {
        {InteractionType::InteractNPC, {0xAA / 255.0f, 1.0f, 0xF3 / 255.0f, 1.0f}},
        {InteractionType::Purchase, {0x94 / 255.0f, 1.0f, 0x86 / 255.0f, 1.0f}},
        {InteractionType::InteractItem, {1.0f, 0xA5 / 255.0f, 0xC7 / 255.0f, 1.0f}},
    };
    for (const auto& [type, colour] : cases) {
        target->typeInteraction = type;
        EXPECT_EQ(target->itemNameTextColor(), colour);
    }
    // The value 7 is none of the kinds tested above. The colour must stay that of the last entry
    // in the table, so this check depends on the order of the loop.
    target->typeInteraction = static_cast<InteractionType>(7);
    EXPECT_EQ(target->itemNameTextColor(), cases.back().second);
    engine::Loop::Shutdown();
}

} // namespace
