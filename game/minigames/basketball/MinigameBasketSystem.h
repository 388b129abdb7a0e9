#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/CurrencyType.h"
#include "game/minigames/basketball/MinigameBasketPrizes.h"
#include "game/minigames/basketball/MinigameBasketRandomPos.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class NPCMinigameBasket;
class PickableDeactivator;

// The scene's basketball game: the player pays, throws a ball from one spot per throw at the ring, and
// gets a prize by his score. A throw ends when its thrown ball is destroyed, or as a miss when the ball
// leaves the play area, is gone without a throw, or the throw's time runs out. Each step writes a debug
// line ("basketball: ...").
class MinigameBasketSystem : public SceneInstance<MinigameBasketSystem> {
public:
    // Adds the type and its records to the content registry.
    static void Register();

    // Currency of the play price.
    CurrencyType priceType = CurrencyType::Lp;
    // The play price.
    float price = 0.0f;
    // Item id of the ball; its object template is placed at each throw spot.
    std::string bolaBasketItem;
    // One entry per throw, in throw order.
    std::vector<MinigameBasketRandomPos> positions;
    // Where the player is put after the game.
    engine::Ref<engine::Transform> finishPlayerPos;
    // The ring's scoring trigger, active only while a ball can score.
    engine::Ref<engine::GameObject> triggerRingBasket;
    // The NPC of the game.
    engine::Ref<NPCMinigameBasket> npc;
    // Raised on every point.
    engine::EventList<> OnScore;
    // Where the prize object is placed.
    engine::Ref<engine::Transform> prizeSpawnPos;
    // The prize row of score 1, 2, 3, ...
    std::vector<MinigameBasketPrizes> prizes;
    // Carried in the scene data.
    engine::Sprite topPopupIcon;
    // Hides the pickables of the play area during a game.
    engine::Ref<PickableDeactivator> pickableDeactivator;
    // Seconds a throw may last before it ends as a miss.
    float throwTimeLimit = 20.0f;
    // Distance from the throw spot beyond which the ball has left the play area.
    float playAreaRadius = 30.0f;
    // Index into positions.
    int throwIndex = 0;
    // Points of the running game.
    int score = 0;
    // The spot of the running throw.
    MinigameBasketThrowPos currentThrowPos;

    // Pays and starts a game; a player short of the price gets the no-money dialogue instead.
    void StartGame();
    // The next throw, or the finish after the last one.
    void NextThrow();
    // A point when the player stands within 2 units of the spot; the ring is disarmed until the next ball.
    void AddScore();
    // Brings the player back, gives the prize of the score and plays the finish dialogue.
    void FinishGame();
    // Called by a thrown ball about to be destroyed: the throw of the current ball ends.
    void BallDestroyed(const engine::GameObject* ball);
    // The distinct items of every row's normal and special tables, in first-seen order.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> GetRewardList() const;
    // True from the payment until the finish fade.
    bool isPlaying() const { return playing_; }
    // The ball of the running throw; null between throws.
    engine::GameObject* currentBall() const { return ball_.get(); }

protected:
    // Runs every frame: ends a throw whose ball is gone or away, or whose time ran out, as a miss.
    void OnUpdate() override;

private:
    // Draws the spot of the throw and fades to it; at black the player and a new ball are put there.
    void FadeToThrow(bool first);
    // At black: teleports the player to the spot, places a ball and arms the ring.
    void PlaceThrow(const MinigameBasketThrowPos& spot);
    // At black of the finish: the player back and the prize.
    void EndGame();
    // Once the finish fade is back (a cutscene's own fade would cut it short): the dialogue of the score.
    void PlayFinishDialogue();
    // The prize of the score, instantiated at prizeSpawnPos; nothing for no row or an empty table.
    void GivePrize();
    // Instantiates the item's object template at the prize spawn.
    void SpawnPrize(const std::shared_ptr<BuildSystem::BuildItem>& item);
    // Destroys the ball of the throw, through the hand when the player holds it.
    void RemoveBall();
    // Arms or disarms the ring.
    void SetRing(bool armed);
    // Fades to black and back as the game's steps do; back runs when the fade is back.
    static void Fade(std::function<void()> atBlack, std::function<void()> back = {});

    // The game runs.
    bool playing_ = false;
    // A ball waits to be thrown or flies; cleared when its throw ends.
    bool throwRunning_ = false;
    // Seconds since the ball of the throw was placed.
    float throwTimer_ = 0.0f;
    // The ball of the throw.
    engine::Ref<engine::GameObject> ball_;
};
