#pragma once
#include "engine/content/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/ui/Sprite.h"
#include "game/core/audio/SceneBGM.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/data/CurrencyType.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <functional>
#include <string>
#include <vector>

// The per-scene hub of the game state: waits for the save store, pushes the saved state into the
// scene's managers, holds the two balances and has the frame's end save after their changes, and autosaves.
// It is the participant of the currencies.
class GameManager : public SceneInstance<GameManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();
    // Icon of Lp.
    engine::Sprite _moneyLpSprite;
    // Icon of Crystal.
    engine::Sprite _moneyCrystalSprite;
    // Raised with the new Lp balance on every write.
    engine::EventList<float> OnLpChange;
    // Raised with the new Crystal balance on every write.
    engine::EventList<float> OnCrystalChange;
    // True once the saved state has been pushed into the scene's managers.
    bool isFinishLoading = false;
    // Background track per scene.
    std::vector<SceneBGM> sceneBGMList;
    // The post-processing object the settings switch on and off.
    engine::Ref<engine::GameObject> postProcessVolume;
    // The scene's lights whose shadows the settings set.
    std::vector<engine::Ref<engine::Light>> lights;
    // Seconds of scaled time between autosaves.
    float autoSaveDelay = 60.0f;
    // Scaled seconds since the last autosave.
    float autoSaveTimer = 0.0f;

    // The Lp balance.
    float moneyLp() const { return _moneyLp; }
    // Stores the Lp balance, raises OnLpChange and, once loaded, marks the record for the frame's save.
    void SetMoneyLp(float value);
    // The Crystal balance.
    float moneyCrsytal() const { return _moneyCrsytal; }
    // Stores the Crystal balance, raises OnCrystalChange and, once loaded, marks the record for the frame's save.
    void SetMoneyCrsytal(float value);
    // Adds the signed amount to the balance of the type (Lp, else Crystal).
    void AddCurrency(CurrencyType type, float amount, bool notify);
    // The balance of the type (Lp, else Crystal).
    float GetCurrency(CurrencyType type) const;
    // The amount as shown: "Lp1.500", "1.500 Crystal", or the bare number without the unit.
    std::string GetFormattedCurrency(CurrencyType type, float amount, bool withUnit) const;
    // The icon of the type (Lp, else Crystal).
    const engine::Sprite& GetSpriteCurrency(CurrencyType type) const;
    // Plays the background track listed for the active scene; keeps the current music when none is.
    void PlaySceneBGM();
    // Restarts the autosave period.
    void ResetAutoSaveTimer();
    // Runs the action once the scene's game manager has loaded (checked once per frame; an empty action is skipped).
    static void WaitUntilInitialize(std::function<void()> action);
    // Runs the action once the scene loader shows no loading screen (checked once per frame on the scene's
    // game manager; an empty action is skipped).
    static void WaitUntilFinishLoadingScene(std::function<void()> action);
    // Takes the saved balances (through the setters, so the change events fire).
    void LoadFrom(const SavedModel& model) override;
    // Puts the balances back into the saved model.
    void CollectInto(SavedModel& model) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Routine WaitForSaveThenLoad();
    engine::Routine RunWhen(std::function<bool()> condition, std::function<void()> action);
    void LoadGameFromSave();
    void MarkBalancesChanged();
    static float FiniteBalance(float value, float previous, const char* currency);

    float _moneyLp = 0.0f;
    float _moneyCrsytal = 0.0f;
    // Its place among the save participants; leaving also ends its scene load.
    SaveParticipants::Handle saveJoin_;
};
