/*
 * Checks how interaction triggers near the player get an on-screen button and what pressing it
 * does. PlayerInteractScript lists triggers from two sources, the view ray and the volumes the
 * player stands in, and InteractionButtonManager gives the listed ones a button from a fixed pool.
 * Most tests make triggers in code, enter volumes by calling TriggerEnter and run a frame where
 * the ray has to look again. Others use the course's own gates, the player facade's locks and
 * teleport, and the out-of-bounds volume.
 */
#include "CourseTest.h"
#include "HandHelpers.h"
#include "engine/input/Cursor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/MinigameRewardPanel.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/interaction/GenericInteractEventScript.h"
#include "game/player/interaction/GenericInteractOnlyOneTimeScript.h"
#include "game/player/interaction/InteractionButtonManager.h"
#include "game/player/interaction/OnTriggerGiveItem.h"
#include "game/player/interaction/OnTriggerPayMoney.h"
#include "game/player/interaction/PlayerInteractScript.h"
#include "game/player/interaction/PlayerOutOfBoundsTeleport.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

namespace {

// Counts its executions, so a test can tell which trigger a button belongs to. The kind is
// settable to choose the panel that goes with the trigger.
struct CountingTrigger : TriggerEventBaseClass {
    int uses = 0;
    TriggerHud kind = TriggerHud::None;
    void Execute() override { ++uses; }
    TriggerHud HudKind() const override { return kind; }
};

struct RewardPanel : MinigameRewardPanel {
    int closes = 0;
    void AnimClose() override { ++closes; }
};

// The test course with the player's own facade, targeting and button pool.
class InteractionTest : public CourseTest {
protected:
    // The base loads the course and the player, so it has to come first. At least two buttons are
    // required because the tests below show two triggers at once.
    void SetUp() override
    {
        CourseTest::SetUp();
        ASSERT_TRUE(PlayerScript::HasInstance());
        facade = PlayerScript::Instance();
        targeting = facade->playerInteractScript.get();
        ASSERT_NE(targeting, nullptr);
        ASSERT_EQ(targeting->gameObject(), player->gameObject());
        ASSERT_TRUE(InteractionButtonManager::HasInstance());
        buttons = InteractionButtonManager::Instance();
        ASSERT_GE(buttons->buttonWithSounds.size(), 2u);
    }

    // A box trigger at a point, with a trigger component of type T.
    template <class T> T* MakeTrigger(glm::vec3 position, const char* label)
    {
        // The label serves both as the object's name and as the text id. The collider is not made
        // a trigger volume here: the ray hits it, and volume entry is played by calling
        // TriggerEnter. The closing sync lets the ray find the box in the next frame.
        engine::GameObject* object = engine::GameObject::Create(label);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        T* trigger = object->AddComponent<T>();
        trigger->interactionNameStringID = label;
        engine::Physics::SyncTransforms();
        return trigger;
    }
    // Null means that the trigger has no button, whether it is not listed or the pool had none
    // left.
    engine::Button* ButtonOf(TriggerEventBaseClass* trigger)
    {
        for (auto& record : buttons->activeButtons)
            if (record.triggerEvent.get() == trigger) return record.interactionButton.get();
        return nullptr;
    }

    InteractionButtonManager* buttons = nullptr;
    PlayerInteractScript* targeting = nullptr;
    PlayerScript* facade = nullptr;
};

// One trigger is entered as a volume far from the view and the other stands 2 units ahead for the
// ray. Both must be listed with a button each, and a press must run its own trigger alone.
TEST_F(InteractionTest, RayAndVolumeTriggersEachGetTheirOwnButton)
{
    auto* volume = MakeTrigger<CountingTrigger>({50.0f, -20.0f, 50.0f}, "volume");
    targeting->TriggerEnter(volume->gameObject());
    const glm::vec3 eye = player->playerCamera->transform()->position();
    const glm::vec3 ahead = eye + player->playerCamera->transform()->forward() * 2.0f;
    auto* looked = MakeTrigger<CountingTrigger>(ahead, "looked");
    engine::Loop::RunFrame(1.0f / 60.0f);

    ASSERT_EQ(targeting->triggerEventsList.size(), 2u);
    EXPECT_EQ(targeting->rayTarget.get(), looked->gameObject());
    ASSERT_NE(ButtonOf(volume), nullptr);
    ASSERT_NE(ButtonOf(looked), nullptr);
    EXPECT_NE(ButtonOf(volume), ButtonOf(looked));
    ButtonOf(looked)->onClick.Invoke();
    EXPECT_EQ(looked->uses, 1);
    EXPECT_EQ(volume->uses, 0);

    // Looking on at a plain box drops only the ray's trigger.
    looked->transform()->SetPosition({50.0f, -40.0f, 50.0f});
    engine::GameObject* box = engine::GameObject::Create("box");
    // The plain box takes the trigger's place, so the ray does hit something, but nothing to
    // interact with. This must clear the ray's own trigger and leave the volume's.
    box->transform()->SetPosition(ahead);
    box->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    engine::Physics::SyncTransforms();
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(targeting->IsListed(looked));
    EXPECT_TRUE(targeting->IsListed(volume)) << "the ray cleared a volume trigger";
    EXPECT_NE(ButtonOf(volume), nullptr);
}

// The desk has two holders, the ray and the volume. It goes through ray, both, volume alone, both,
// ray alone and none; its button must be the same one throughout and vanish only in the last
// state.
TEST_F(InteractionTest, ATriggerHeldByTheRayAndAVolumeKeepsItsButtonWhileEitherHoldsIt)
{
    const glm::vec3 eye = player->playerCamera->transform()->position();
    const glm::vec3 ahead = eye + player->playerCamera->transform()->forward() * 2.0f;
    const glm::vec3 away{50.0f, -40.0f, 50.0f};
    auto* desk = MakeTrigger<CountingTrigger>(ahead, "desk");
    // The frame at the end makes the ray look again from the unchanged camera, so moving the desk
    // stands in for looking away.
    auto moveDesk = [&](glm::vec3 to) {
        desk->transform()->SetPosition(to);
        engine::Physics::SyncTransforms();
        engine::Loop::RunFrame(1.0f / 60.0f);
    };
    engine::Loop::RunFrame(1.0f / 60.0f);
    ASSERT_EQ(targeting->rayTarget.get(), desk->gameObject());

    // Walking into its volume while looking at it, then looking away: the volume still holds it.
    targeting->TriggerEnter(desk->gameObject());
    engine::Button* button = ButtonOf(desk);
    ASSERT_NE(button, nullptr);
    moveDesk(away);
    EXPECT_TRUE(targeting->IsListed(desk)) << "the ray took the volume's trigger away";
    EXPECT_EQ(ButtonOf(desk), button);

    // Looking at it again, then leaving the volume: the ray still holds it.
    moveDesk(ahead);
    EXPECT_EQ(targeting->rayTarget.get(), desk->gameObject());
    // The desk is still in view, so leaving the volume takes away one holder and not the listing.
    targeting->TriggerExit(desk->gameObject());
    EXPECT_TRUE(targeting->IsListed(desk)) << "the volume took the ray's trigger away";
    ASSERT_EQ(ButtonOf(desk), button);
    button->onClick.Invoke();
    EXPECT_EQ(desk->uses, 1);

    // Neither holds it: the button goes.
    moveDesk(away);
    EXPECT_FALSE(targeting->IsListed(desk));
    EXPECT_EQ(ButtonOf(desk), nullptr);
}

// The two triggers are of different kinds, so clearing has to close the reward panel even though
// the list also holds a money trigger.
TEST_F(InteractionTest, ClearingAllClosesEveryPanelKindAndDisablingDropsTheButton)
{
    RewardPanel panel;
    Registration<MinigameRewardPanel>::Handle panelJoin(&panel);
    auto* pay = MakeTrigger<CountingTrigger>({50.0f, -20.0f, 50.0f}, "pay");
    pay->kind = TriggerHud::Money;
    auto* fishing = MakeTrigger<CountingTrigger>({55.0f, -20.0f, 50.0f}, "fishing");
    fishing->kind = TriggerHud::MinigameReward;
    targeting->TriggerEnter(pay->gameObject());
    targeting->TriggerEnter(fishing->gameObject());
    int changes = 0;
    // Adds 100 for an event with a trigger and 1 for one without. A sum of exactly 1 means a
    // single event carrying null, not one for each trigger removed.
    targeting->OnTriggerEventChange.AddListener([&](TriggerEventBaseClass* t) { changes += t ? 100 : 1; });
    targeting->ClearAllTriggerEvents();
    EXPECT_TRUE(targeting->triggerEventsList.empty());
    EXPECT_TRUE(buttons->activeButtons.empty());
    EXPECT_EQ(panel.closes, 1) << "the reward panel stayed open beside the money display";
    EXPECT_EQ(changes, 1);

    targeting->TriggerEnter(pay->gameObject());
    // Disabling the component alone must take it off the list and free its button, without a frame
    // or a TriggerExit.
    pay->SetEnabled(false);
    EXPECT_FALSE(targeting->IsListed(pay));
    EXPECT_TRUE(buttons->activeButtons.empty());
}

// Enters one trigger more than there are buttons, as the loop runs up to and including pool. The
// last is listed without a button, and entering the first again returns false instead of listing
// it twice.
TEST_F(InteractionTest, AFullPoolListsOneMoreTriggerWithoutAButton)
{
    const std::size_t pool = buttons->buttonWithSounds.size();
    std::vector<CountingTrigger*> triggers;
    for (std::size_t i = 0; i <= pool; ++i) {
        // Steps of 3 units keep the boxes, 1 unit wide, apart.
        triggers.push_back(MakeTrigger<CountingTrigger>({50.0f + 3.0f * static_cast<float>(i), -20.0f, 50.0f}, "t"));
        targeting->TriggerEnter(triggers.back()->gameObject());
    }
    EXPECT_EQ(targeting->triggerEventsList.size(), pool + 1);
    EXPECT_EQ(buttons->activeButtons.size(), pool);
    EXPECT_EQ(ButtonOf(triggers[pool]), nullptr);
    EXPECT_FALSE(targeting->TriggerEnter(triggers[0]->gameObject())) << "listed twice";
}

// The press must run the action first and then drop the trigger, with a single change event for
// both.
TEST_F(InteractionTest, ClearOnInteractDropsTheTriggerAfterItsAction)
{
    auto* trigger = MakeTrigger<CountingTrigger>({50.0f, -20.0f, 50.0f}, "once");
    trigger->clearInteractionOnInteract = true;
    targeting->TriggerEnter(trigger->gameObject());
    int changes = 0;
    targeting->OnTriggerEventChange.AddListener([&](TriggerEventBaseClass*) { ++changes; });
    ButtonOf(trigger)->onClick.Invoke();
    EXPECT_EQ(trigger->uses, 1);
    EXPECT_FALSE(targeting->IsListed(trigger));
    EXPECT_TRUE(buttons->activeButtons.empty());
    EXPECT_EQ(changes, 1);
}

TEST_F(InteractionTest, PayTriggerRefusesWithoutMoneyAndPaysTheExactBalance)
{
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    auto* gate = MakeTrigger<OnTriggerPayMoney>({50.0f, -20.0f, 50.0f}, "gate");
    gate->valueNeeded = 25.0f;
    int refused = 0, paid = 0;
    gate->OnNotEnoughMoney.AddListener([&] { ++refused; });
    gate->OnMoneyGiven.AddListener([&] { ++paid; });
    // Adding the negative balance plus 10 leaves 10, whatever the player had. That is under the
    // price of 25, so the first try is refused and takes nothing. With 15 more the balance is
    // exactly 25, which must be enough and leave 0.
    game->AddCurrency(CurrencyType::Lp, -game->GetCurrency(CurrencyType::Lp) + 10.0f, false);
    gate->Execute();
    EXPECT_EQ(refused, 1);
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 10.0f) << "nothing is taken";
    game->AddCurrency(CurrencyType::Lp, 15.0f, false);
    gate->Execute();
    EXPECT_EQ(paid, 1);
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 0.0f);
}

// Covers the facade's locks in pairs, then the cursor, then the teleport. The walk input is held
// during the lock, so standing still shows that the lock works and not that input was absent.
TEST_F(InteractionTest, FacadeLocksMovementAndLookAndTeleportsOntoTheGround)
{
    facade->SetPlayerCanMove(false);
    facade->SetLook(false);
    EXPECT_TRUE(movement->movementDisabled);
    EXPECT_FALSE(movement->allowJumping);
    EXPECT_TRUE(Trekkor::InputManager::instance()->disableMouseLook);
    const glm::vec3 before = Position();
    Walk({0.0f, 1.0f});
    Run(0.5f);
    EXPECT_LT(glm::length(Position() - before), 0.05f) << "walked while locked";
    facade->SetPlayerCanMove(true);
    facade->SetLook(true);
    EXPECT_FALSE(Trekkor::InputManager::instance()->disableMouseLook);
    // The input is released so that walking does not disturb the teleport checks below.
    StopWalking();

    facade->SetCursor(true);
    EXPECT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::None);
    EXPECT_TRUE(engine::Cursor::visible());

    // The course's ground is at y 0: 3 units below snaps, 5.5 below keeps the height.
    player->rigidbody()->SetVelocity({0.0f, -30.0f, 0.0f});
    // The player's position is the capsule's centre, so standing on ground at y 0 means half the
    // capsule's height. The fall speed of 30 set above must be wiped as well, or the player would
    // carry it on after the teleport.
    facade->TeleportPlayer({0.0f, 3.0f, 0.0f}, {10.0f, 90.0f, 0.0f}, true, true);
    EXPECT_NEAR(Position().y, movement->capsule->height() * 0.5f, 0.01f);
    EXPECT_EQ(player->rigidbody()->velocity(), glm::vec3(0.0f));
    facade->TeleportPlayer({0.0f, 5.5f, 0.0f}, {}, false, true);
    EXPECT_NEAR(Position().y, 5.5f, 0.01f);
}

// The required item is a blank one that the player does not hold. The ray still remembers the gate
// as its target, but it is neither listed nor given a button.
TEST_F(InteractionTest, GiveItemTriggerLookedAtWithTheWrongItemShowsNoButton)
{
    const glm::vec3 eye = player->playerCamera->transform()->position();
    auto* gate = MakeTrigger<OnTriggerGiveItem>(eye + player->playerCamera->transform()->forward() * 2.0f, "gate");
    gate->requiredItems = {std::make_shared<BuildSystem::BuildItem>()};
    engine::Loop::RunFrame(1.0f / 60.0f);
    EXPECT_EQ(targeting->rayTarget.get(), gate->gameObject()) << "the ray keeps the gate as its target";
    EXPECT_FALSE(targeting->IsListed(gate));
    EXPECT_TRUE(buttons->activeButtons.empty());
    // Resets the ray's memory of the gate, so that a later look can judge it afresh.
    targeting->ClearGiveItemInteraction();
    EXPECT_EQ(targeting->rayTarget.get(), nullptr);
}

// Follows the order of events: the player is locked on entering the pit, moved to the target and
// unlocked afterwards. Each wait has a limit in seconds, so a sequence that hangs fails instead of
// running on.
TEST_F(InteractionTest, OutOfBoundsVolumeFadesAndPutsThePlayerBackUnlocked)
{
    ASSERT_NE(UIUtilityManager::Instance(), nullptr);
    engine::GameObject* target = engine::GameObject::Create("Back");
    target->transform()->SetPosition({0.0f, 1.05f, 20.0f});
    engine::GameObject* pit = engine::GameObject::Create("Pit");
    pit->transform()->SetPosition({-30.0f, 1.0f, 0.0f});
    pit->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 4.0f});
    pit->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pit->AddComponent<PlayerOutOfBoundsTeleport>()->targetTeleport = target->transform();
    engine::Physics::SyncTransforms();

    // Puts the player inside the pit's volume, which spans x -32 to -28 and y -1 to 3.
    player->Teleport({-30.0f, 1.05f, 0.0f}, engine::Mathf::FromEuler({0.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(RunUntil([&] { return movement->movementDisabled; }, 0.2f)) << "the fall did not lock the player";
    EXPECT_TRUE(RunUntil([&] { return glm::length(Position() - target->transform()->position()) < 0.3f; }, 1.0f));
    EXPECT_TRUE(RunUntil([&] { return !movement->movementDisabled; }, 1.0f)) << "the player stayed locked after the fade";
    EXPECT_FALSE(Trekkor::InputManager::instance()->disableMouseLook);
}

// Checks the course's authored data against the code: the named objects exist, carry a trigger,
// and have a label in English and Indonesian. It then takes the pay gate through a refusal and a
// payment by its real button.
TEST_F(InteractionTest, CourseTriggersCarryLabelsInBothLanguagesAndThePayGateRefusesThenPays)
{
    for (const char* name : {"Interaction Target", "Pay Gate", "Give Item Gate", "Easter Egg", "Save Zone"}) {
        engine::GameObject* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* trigger = object->GetComponent<TriggerEventBaseClass>();
        ASSERT_NE(trigger, nullptr) << name;
        std::string text;
        EXPECT_TRUE(LanguageLibraryManager::GetText(trigger->interactionNameStringID, text, GameLanguage::English)) << name;
        EXPECT_TRUE(LanguageLibraryManager::GetText(trigger->interactionNameStringID, text, GameLanguage::Indonesia)) << name;
    }
    auto* egg = engine::GameObject::Find("Easter Egg")->GetComponent<GenericInteractOnlyOneTimeScript>();
    ASSERT_EQ(egg->rewardData.size(), 2u);
    EXPECT_EQ(egg->rewardData[0].RewardType, RewardType::Item);
    EXPECT_EQ(egg->rewardData[0].RewardID, "box");
    EXPECT_EQ(engine::GameObject::Find("Give Item Gate")->GetComponent<OnTriggerGiveItem>()->requiredItems.size(), 1u);

    BannerRecorder notices;
    // Declared after the recorder, so it is destroyed first and leaves no pointer to a dead
    // recorder.
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    auto* gate = engine::GameObject::Find("Pay Gate")->GetComponent<OnTriggerPayMoney>();
    targeting->TriggerEnter(gate->gameObject()->GetComponent<engine::Collider>());
    ASSERT_NE(ButtonOf(gate), nullptr);
    EXPECT_EQ(buttons->lastButtonLabel, "interact-pay-gate");
    GameManager* game = GameManager::Instance();
    // Brings the balance to exactly 0, so the refusal does not depend on the starting money.
    game->AddCurrency(CurrencyType::Lp, -game->GetCurrency(CurrencyType::Lp), false);
    ButtonOf(gate)->onClick.Invoke();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"pay-interaction-not-enough-money"}));
    std::string english, indonesian;
    EXPECT_TRUE(LanguageLibraryManager::GetText(notices.banners[0], english, GameLanguage::English));
    EXPECT_TRUE(LanguageLibraryManager::GetText(notices.banners[0], indonesian, GameLanguage::Indonesia));
    // Equal texts would mean that one language merely repeats the other.
    EXPECT_NE(english, indonesian);
    game->AddCurrency(CurrencyType::Lp, 30.0f, false);
    ButtonOf(gate)->onClick.Invoke();
    // The gate's price comes from the scene: 30 less the 5 left over makes it 25. The second press
    // also shows that a refusal leaves the button in place.
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), 5.0f);
}

} // namespace
