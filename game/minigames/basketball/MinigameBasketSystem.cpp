/*
 * Runs a paid basketball game as a chain of throws, each set up while the screen is black.
 * StartGame takes the price and fades to the first throw; PlaceThrow puts player and ball in
 * position; a throw ends through OnUpdate or BallDestroyed, and both lead to NextThrow, which
 * fades to the next spot or finishes. Scoring happens beside this chain and does not end a throw.
 * Two flags guard it: playing_ covers the whole game up to the finish dialogue, throwRunning_ only
 * the time a ball is in play, so nothing is judged during a fade.
 */
#include "game/minigames/basketball/MinigameBasketSystem.h"

#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/CooldownManager.h"
#include "game/core/DataManager.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/data/BuildItem.h"
#include "game/minigames/basketball/NPCMinigameBasket.h"
#include "game/minigames/basketball/PickableDeactivator.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/ui/UIUtilityManager.h"

#include <algorithm>
#include <initializer_list>

#include <glm/geometric.hpp>

namespace {

// The locks a game holds on the player's input while it runs; walking is stopped on the controller, so the
// hand still picks up and throws.
constexpr std::initializer_list<InputLock> kBasketLocks = {InputLock::TopRightBtnsDisabled};
// The cooldown of the special prize.
constexpr const char* kSpecialCooldown = "basket-special-reward";
// Farthest the player may stand from the spot for a point.
constexpr float kScoreDistance = 2.0f;
// The finish dialogue of the highest score.
constexpr int kTopFinishScore = 6;

void Teleport(const engine::Ref<engine::Transform>& to)
{
    if (!to || !PlayerScript::HasInstance()) return;
    PlayerScript::Instance()->TeleportPlayer(to->position(), to->eulerAngles(), true, false);
}

void SetPlayerCanMove(bool canMove)
{
    if (PlayerScript::HasInstance()) PlayerScript::Instance()->SetPlayerCanMove(canMove);
}

void SetActive(engine::Component* component, bool active)
{
    if (component) component->gameObject()->SetActive(active);
}

// Keeps the order of first appearance and skips null items and those already in the list.
void AddOnce(std::vector<std::shared_ptr<BuildSystem::BuildItem>>& into, const ItemDropChances& table)
{
    for (const std::shared_ptr<BuildSystem::BuildItem>& item : table.GetAllItems())
        if (item && std::find(into.begin(), into.end(), item) == into.end()) into.push_back(item);
}

} // namespace

void MinigameBasketSystem::Register()
{
    engine::TypeRegistry::Record<MinigameBasketThrowPos>("MinigameBasketThrowPos")
        .Field("ballPos", &MinigameBasketThrowPos::ballPos)
        .Field("playerPos", &MinigameBasketThrowPos::playerPos);
    engine::TypeRegistry::Record<MinigameBasketRandomPos>("MinigameBasketRandomPos").Field("pos", &MinigameBasketRandomPos::pos);
    engine::TypeRegistry::Record<MinigameBasketPrizes>("MinigameBasketPrizes")
        .Field("prizes", &MinigameBasketPrizes::prizes)
        .Field("specialRewardChance", &MinigameBasketPrizes::specialRewardChance)
        .Field("specialReward", &MinigameBasketPrizes::specialReward);
    engine::TypeRegistry::Component<MinigameBasketSystem>("MinigameBasketSystem")
        .Field("priceType", &MinigameBasketSystem::priceType)
        .Field("price", &MinigameBasketSystem::price)
        .Field("bolaBasketItem", &MinigameBasketSystem::bolaBasketItem)
        .Field("positions", &MinigameBasketSystem::positions)
        .Field("finishPlayerPos", &MinigameBasketSystem::finishPlayerPos)
        .Field("triggerRingBasket", &MinigameBasketSystem::triggerRingBasket)
        .Field("npc", &MinigameBasketSystem::npc)
        .Field("OnScore", &MinigameBasketSystem::OnScore)
        .Field("prizeSpawnPos", &MinigameBasketSystem::prizeSpawnPos)
        .Field("prizes", &MinigameBasketSystem::prizes)
        .Field("topPopupIcon", &MinigameBasketSystem::topPopupIcon)
        .Field("pickableDeactivator", &MinigameBasketSystem::pickableDeactivator)
        .Field("throwTimeLimit", &MinigameBasketSystem::throwTimeLimit)
        .Field("playAreaRadius", &MinigameBasketSystem::playAreaRadius)
        .Method("StartGame", &MinigameBasketSystem::StartGame);
}

// Checks come before any change of state, so a refused start costs nothing and leaves no lock
// behind. The price is taken once for the whole game, not per throw.
void MinigameBasketSystem::StartGame()
{
    if (playing_) return;
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    // Having exactly the price is enough: with a price of 50, a balance of 50 starts the game and
    // 49 plays the refusal dialogue.
    if (!game || game->GetCurrency(priceType) < price) {
        engine::Log::Debug("basketball: cannot pay the price");
        if (npc) npc->PlayCutscene("npc-basket-no-money");
        return;
    }
    if (positions.empty()) {
        engine::Log::Error("basketball: the game has no throw positions");
        return;
    }
    throwIndex = 0;
    score = 0;
    game->AddCurrency(priceType, -price, false);
    playing_ = true;
    engine::Log::Debug("basketball: start");
    // The locks are held in the name of this object; EndGame releases them with the same list and
    // holder, so the two calls must stay in step.
    GameInputManager::SetHeld(kBasketLocks, this, true);
    SetPlayerCanMove(false);
    if (npc && npc->interactionTrigger) npc->interactionTrigger->SetActive(false);
    SetActive(pickableDeactivator.get(), true);
    if (AchievementManager::HasInstance())
        AchievementManager::Instance()->AddAchievementProgress({"achievement-basket-1", "achievement-basket-2", "achievement-basket-3"}, 1);
    FadeToThrow(true);
}

// Needs throwIndex to be a valid index into positions: StartGame ensures it by refusing an empty
// list, NextThrow by checking the end before it calls here.
void MinigameBasketSystem::FadeToThrow(bool first)
{
    const std::vector<MinigameBasketThrowPos>& candidates = positions[static_cast<std::size_t>(throwIndex)].pos;
    if (candidates.empty()) {
        engine::Log::Error("basketball: throw {} has no spots", throwIndex + 1);
        // A throw without spots is skipped, not retried; as the index rises with each skip, a run
        // of empty throws ends in FinishGame.
        NextThrow();
        return;
    }
    MinigameBasketThrowPos spot = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // The spot is captured by value, because the callback may run after this method has returned
    // and its locals are gone.
    Fade([this, spot, first] {
        if (first) SetActive(pickableDeactivator.get(), false);
        PlaceThrow(spot);
    });
}

// Runs at black, so the player does not see the jump or the new ball appear. When no ball can be
// made the throw still starts, and the next OnUpdate ends it as a miss, which keeps the game from
// getting stuck.
void MinigameBasketSystem::PlaceThrow(const MinigameBasketThrowPos& spot)
{
    Teleport(spot.playerPos);
    SetPlayerCanMove(false);
    std::shared_ptr<BuildSystem::BuildItem> item = DataManager::Instance()->GetBuildItemData(bolaBasketItem);
    std::shared_ptr<engine::Template> prefab = item ? item->Prefab() : nullptr;
    ball_ = prefab ? prefab->Instantiate(nullptr) : nullptr;
    if (!ball_) engine::Log::Error("basketball: the ball item '{}' has no object template", bolaBasketItem);
    if (ball_ && spot.ballPos) ball_->transform()->SetPosition(spot.ballPos->position());
    SetRing(true);
    currentThrowPos = spot;
    // Set after ball_ and currentThrowPos are in place, since OnUpdate judges the throw by them as
    // soon as this is true.
    throwRunning_ = true;
    throwTimer_ = 0.0f;
    engine::Log::Debug("basketball: throw {}", throwIndex + 1);
}

void MinigameBasketSystem::OnUpdate()
{
    if (!throwRunning_) return;
    throwTimer_ += engine::Time::deltaTime();
    const char* why = nullptr;
    // The missing ball is tested first because the next test reads the ball's transform. Without a
    // player position the distance test is skipped, and the time limit still ends the throw.
    if (!ball_) why = "the ball is gone";
    else if (currentThrowPos.playerPos &&
             glm::distance(ball_->transform()->position(), currentThrowPos.playerPos->position()) > playAreaRadius)
        why = "the ball left the play area";
    else if (throwTimer_ > throwTimeLimit) why = "the throw's time ran out";
    if (!why) return;
    engine::Log::Debug("basketball: a miss, {}", why);
    RemoveBall();
    NextThrow();
}

void MinigameBasketSystem::RemoveBall()
{
    if (!ball_) return;
    PickupPlaceScript* hand = PlayerScript::HasInstance() ? PlayerScript::Instance()->pickupScript.get() : nullptr;
    // A ball still in the hand leaves it through the hand, so the hand's slot is emptied too.
    if (hand && hand->heldObject == ball_) hand->DestroyCurrHeldItem();
    else engine::Object::Destroy(ball_.get());
}

// Only the ball in play advances the game; the end of another ball, or one reported between
// throws, is ignored.
void MinigameBasketSystem::BallDestroyed(const engine::GameObject* ball)
{
    if (throwRunning_ && ball == ball_.get()) NextThrow();
}

void MinigameBasketSystem::NextThrow()
{
    if (!playing_) return;
    // Clearing the flag and the ball first stops OnUpdate and BallDestroyed from ending the same
    // throw again during the fade.
    throwRunning_ = false;
    ball_ = nullptr;
    throwIndex += 1;
    // With 5 positions the indexes 0 to 4 are played, and the step to 5 finishes the game.
    if (throwIndex >= static_cast<int>(positions.size())) {
        FinishGame();
        return;
    }
    // The ring stays off until PlaceThrow arms it, so nothing can score between throws.
    SetRing(false);
    FadeToThrow(false);
}

void MinigameBasketSystem::AddScore()
{
    if (!currentThrowPos.playerPos || !PlayerScript::HasInstance()) return;
    engine::Transform* player = PlayerScript::Instance()->PlayerTransform();
    // Distance is measured from the player to the throw's spot, not from the ball: standing 1.5
    // away counts, 2.5 does not.
    if (!player || glm::distance(player->position(), currentThrowPos.playerPos->position()) > kScoreDistance) {
        engine::Log::Debug("basketball: through the ring from too far");
        return;
    }
    score += 1;
    // Switching the ring off limits a throw to one point, even if the ball passes through again.
    SetRing(false);
    engine::Log::Debug("basketball: score {}", score);
    OnScore.Invoke();
    // The score already includes this point: 1 and 2 give the first cheer, 3 and 4 the second, 5
    // and above the third.
    const char* cheer = score < 3 ? "basketCheer1" : score < 5 ? "basketCheer2" : "basketCheer3";
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(cheer);
}

// Splits the ending over the fade: player, locks and prize are dealt with at black, the dialogue
// once the picture is back. The score must last through both, so it is reset only in the second
// part.
void MinigameBasketSystem::FinishGame()
{
    throwRunning_ = false;
    Fade([this] { EndGame(); }, [this] { PlayFinishDialogue(); });
}

void MinigameBasketSystem::EndGame()
{
    Teleport(finishPlayerPos);
    GameInputManager::SetHeld(kBasketLocks, this, false);
    SetPlayerCanMove(true);
    if (npc) npc->ReactivateInteractionAndCanvas();
    if (pickableDeactivator) pickableDeactivator->ActivateAllObjectsAndResetList();
    // Reads the score of the game just played, so it has to run before PlayFinishDialogue sets it
    // to 0.
    GivePrize();
    engine::Log::Debug("basketball: finish with {}", score);
}

void MinigameBasketSystem::PlayFinishDialogue()
{
    // Scores above the top share its dialogue: 8 becomes 6 and plays npc-basket-finish-6, while 0
    // has a dialogue of its own.
    const int finish = std::min(score, kTopFinishScore);
    if (npc)
        npc->PlayCutscene("npc-basket-finish-" + std::to_string(finish), [] {
            if (ExternalManager::HasInstance()) ExternalManager::Instance()->ShowAdsWhenMiniGame({});
        });
    throwIndex = 0;
    score = 0;
    SetRing(false);
    // Until this point StartGame returns at once, so a new game cannot begin during the closing
    // fade.
    playing_ = false;
}

// Gives at most one prize, the special one in place of the normal one. Row score - 1 belongs to
// the score, so 3 points read prizes[2]; a score of 0 or one beyond the last row gives nothing.
void MinigameBasketSystem::GivePrize()
{
    if (score <= 0 || score > static_cast<int>(prizes.size())) return;
    const MinigameBasketPrizes& row = prizes[static_cast<std::size_t>(score - 1)];
    // An empty normal table ends the method here, so a row needs normal prizes for its special
    // ones to be tried.
    if (row.prizes.itemChances.empty()) return;
    CooldownManager* cooldowns = CooldownManager::HasInstance() ? CooldownManager::Instance() : nullptr;
    // The chance is tested against 0 separately because the roll may be exactly 0 and the
    // comparison includes equality. The roll comes last, so it is made only when a special prize
    // is possible.
    if (cooldowns && cooldowns->IsCooldownDone(kSpecialCooldown) && row.specialRewardChance != 0.0f &&
        !row.specialReward.itemChances.empty() && engine::Random::Range(0.0f, 100.0f) <= row.specialRewardChance) {
        // The cooldown starts only when the table yields an item; an empty roll falls through to
        // the normal prize.
        if (std::shared_ptr<BuildSystem::BuildItem> special = row.specialReward.RollItem()) {
            SpawnPrize(special);
            cooldowns->StartCooldown(kSpecialCooldown);
            return;
        }
    }
    SpawnPrize(row.prizes.RollItem());
}

// A null item or one without a template spawns nothing. An object can exist only if item was set,
// which is why the log line may read its ID.
void MinigameBasketSystem::SpawnPrize(const std::shared_ptr<BuildSystem::BuildItem>& item)
{
    std::shared_ptr<engine::Template> prefab = item ? item->Prefab() : nullptr;
    engine::GameObject* made = prefab ? prefab->Instantiate(PlacedObjectStorage::GroundParent()) : nullptr;
    if (!made) return;
    if (prizeSpawnPos) made->transform()->SetPosition(prizeSpawnPos->position());
    engine::Log::Debug("basketball: prize {}", item->itemID);
}

void MinigameBasketSystem::SetRing(bool armed)
{
    if (triggerRingBasket) triggerRingBasket->SetActive(armed);
}

void MinigameBasketSystem::Fade(std::function<void()> atBlack, std::function<void()> back)
{
    UIUtilityManager* fades = UIUtilityManager::HasInstance() ? UIUtilityManager::Instance() : nullptr;
    // Without the fade service both callbacks run at once and in the same order, so the game still
    // advances. A caller must therefore have its state ready before calling, as the next step may
    // be over when this returns.
    if (!fades) {
        atBlack();
        if (back) back();
        return;
    }
    fades->FadeTransition(std::move(atBlack), std::move(back), -1.0f, 0.5f, -1.0f, 1.0f, engine::EaseType::InSine,
                          engine::EaseType::OutSine);
}

// Walks the rows in score order, normal before special, so rows holding A, B and then B, C give A,
// B, C.
std::vector<std::shared_ptr<BuildSystem::BuildItem>> MinigameBasketSystem::GetRewardList() const
{
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> items;
    for (const MinigameBasketPrizes& row : prizes) {
        AddOnce(items, row.prizes);
        AddOnce(items, row.specialReward);
    }
    return items;
}
