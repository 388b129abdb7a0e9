#pragma once
#include "engine/content/TypeBuilder.h"
#include "engine/core/Ref.h"
#include "game/core/InputLock.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
} // namespace engine
namespace Trekkor {
class InputManager;
}
class ItemDropChances;
class LocalisedTextLabel;
class SpecialItemDropChances;

// The shape both timed minigames share: the canvas fades, the countdown, the timer text, the abort
// popup, the game-over banner and the reward roll. A system derives from it beside its component base.
class TimedMinigameFlow {
public:
    using Action = std::function<void()>;
    using Item = std::shared_ptr<BuildSystem::BuildItem>;
    // Seconds between the countdown's pops.
    static constexpr float kPopInterval = 1.3f;
    // Seconds the game-over banner stays before it fades.
    static constexpr float kGameOverHold = 3.0f;
    // Scale the game-over text is set to before its pop.
    static constexpr float kGameOverScale = 1.5f;
    // Seconds of each half of the opening and closing fade.
    static constexpr float kFadeSeconds = 1.0f;
    // Seconds of the canvas's own fade in or out.
    static constexpr float kCanvasFadeSeconds = 0.2f;
    // View distance while the game is being set up, and the one meaning "the saved setting".
    static constexpr float kNoOverride = -1.0f;

    // The minigame's canvas (timer and centre text).
    engine::Ref<engine::GameObject> UICanvas;
    // The timer text.
    engine::Ref<LocalisedTextLabel> timeCounter;
    // The centre text (countdown, go text, game over).
    engine::Ref<LocalisedTextLabel> startGameInfo;
    // Alpha of the centre text.
    engine::Ref<engine::CanvasGroup> startGameInfoGroup;
    // Alpha of the whole canvas.
    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    // Scale from which every pop of the centre text starts.
    glm::vec3 startTextScale{2.0f};
    // Seconds of a pop.
    float scaleTweenTime = 0.8f;
    // Seconds of a fade of the centre text.
    float fadeTweenTime = 0.5f;
    // The player is in the timed part of the game.
    bool isPlaying = false;
    // The abort popup is open.
    bool isAskingAbort = false;
    // The input manager, taken when the scene starts the system.
    engine::Ref<Trekkor::InputManager> inputManager;

    virtual ~TimedMinigameFlow() = default;

    // The time left as minutes and seconds, "mm:ss", never below 00:00.
    static std::string TimerText(float seconds);
    // Asks the player whether to abort; nothing unless the timed part runs and no popup is open.
    void AbortGame();
    // Ends the game at once as a failure.
    virtual void ConfirmAbortGame() = 0;

    // Registers the shared fields and the abort methods on a system's type.
    template <class T> static void Describe(engine::TypeBuilder<T>& type);

protected:
    TimedMinigameFlow(std::string cooldownID, std::string abortTitleID, std::string abortDescID);

    // The object that owns the sequences' delayed calls.
    virtual engine::GameObject* FlowObject() = 0;
    // True while the state machine is in its gameplay state.
    virtual bool InGameplay() const = 0;

    // Shows the time left in timeCounter.
    void UpdateTimerText(float seconds);
    // Shows or hides the canvas: behind a fade to black and back (onStart at black, onFinish after), or at once (onFinish only).
    void SetupTransition(bool show, bool withFade, Action onStart, Action onFinish);
    // Counts "3", "2", "1" and shows the go text; with activateCanvas the canvas goes on and onStart runs first.
    void ShowGoSequence(const std::string& goTextID, bool activateCanvas, Action onStart, Action onFinish);
    // Pops the game-over text and fades it after kGameOverHold; with activateCanvas the canvas goes on and onStart runs first.
    void ShowGameOverSequence(const std::string& textID, bool activateCanvas, Action onStart, Action onFinish);
    // Runs once a frame after the screens have read the menu key: the menu key asks to abort unless another owner blocks escape.
    void CheckAbortInput();
    // The special table when the cooldown is done and a draw from 0 to 100 is at most its chance, else the normal one.
    const ItemDropChances* PickRewardTable(const ItemDropChances& normal, const SpecialItemDropChances& special) const;
    // Rolls the table and spawns copies of the item at the point; a special table restarts the cooldown.
    void RollAndSpawn(const ItemDropChances& table, bool special, int copies, const engine::Transform* at) const;
    // Every item of the tables, in order, each once.
    static std::vector<Item> CollectRewards(const std::vector<const ItemDropChances*>& tables);
    // Holds (or lets go of) the locks for the running game.
    void Hold(std::initializer_list<InputLock> locks, bool held);
    // Lets go of every lock the game may hold.
    void ReleaseAll();

    // The cooldown that gates the special table.
    std::string cooldownID_;

private:
    // One pop of the centre text: its text, the scale from startTextScale to one and the alpha in; onPopped when the scale is done.
    void Pop(const std::string& text, bool isStringID, Action onPopped);
    // Shows the text on the label: a string id, or as written.
    static void SetCentreText(LocalisedTextLabel* label, const std::string& text, bool isStringID);

    std::string abortTitleID_;
    std::string abortDescID_;
    // The frame in which the popup was answered; its menu key does not ask again.
    std::int64_t answeredFrame_ = -1;
};

template <class T> void TimedMinigameFlow::Describe(engine::TypeBuilder<T>& type)
{
    type.Field("UICanvas", &TimedMinigameFlow::UICanvas)
        .Field("timeCounter", &TimedMinigameFlow::timeCounter)
        .Field("startGameInfo", &TimedMinigameFlow::startGameInfo)
        .Field("startGameInfoGroup", &TimedMinigameFlow::startGameInfoGroup)
        .Field("mainCanvasGroup", &TimedMinigameFlow::mainCanvasGroup)
        .Field("startTextScale", &TimedMinigameFlow::startTextScale)
        .Field("scaleTweenTime", &TimedMinigameFlow::scaleTweenTime)
        .Field("fadeTweenTime", &TimedMinigameFlow::fadeTweenTime)
        .Field("isPlaying", &TimedMinigameFlow::isPlaying)
        .Field("isAskingAbort", &TimedMinigameFlow::isAskingAbort)
        .Method("AbortGame", &TimedMinigameFlow::AbortGame)
        .Method("ConfirmAbortGame", &TimedMinigameFlow::ConfirmAbortGame);
}
