/*
 * Brings the saved state into a scene and carries balance changes back to the save store. OnCreate
 * joins the save participants and opens the scene load; OnStart then starts a routine that waits
 * for the store, loads the participants in SaveOrder::kLoad order and sets isFinishLoading. From
 * then on each balance write goes through its setter, which stores the value, raises the event,
 * copies both balances into the store and marks it dirty. OnUpdate adds a periodic save on top of
 * that.
 */
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/SaveOrder.h"
#include "game/core/utility/TextFormat.h"
#include "game/data/SavedModel.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipants.h"
#include "game/interface/SceneLoadingState.h"

#include <cmath>
#include <limits>

void GameManager::OnCreate()
{
    SceneInstance::OnCreate();
    saveJoin_.Join(SaveParticipantKey::Currencies, this);
    // Opens the scene load that MarkSceneLoaded closes at the end of LoadGameFromSave; both calls
    // pass this manager as the key.
    SaveParticipants::BeginSceneLoad(this);
}

void GameManager::OnStart()
{
    StartRoutine(WaitForSaveThenLoad());
    PlaySceneBGM();
}

engine::Routine GameManager::WaitForSaveThenLoad()
{
    if (!OfflineDataManager::Instance()) co_return;
    // The store is fetched again at each check instead of being captured, so no pointer is kept
    // across the frames spent waiting.
    co_await engine::Wait::Until([] {
        OfflineDataManager* store = OfflineDataManager::Instance();
        return store && store->hasFinishedLoadSaveFile;
    });
    LoadGameFromSave();
}

void GameManager::LoadGameFromSave()
{
    if (OfflineDataManager::HasInstance()) {
        OfflineDataManager* store = OfflineDataManager::Instance();
        for (SaveParticipantKey key : SaveOrder::kLoad)
            if (SaveParticipant* participant = SaveParticipants::Find(key)) participant->LoadFrom(*store);
    }
    // Must follow the loop. While it is false, the setters that LoadFrom calls do not write to the
    // store. Were it already true, SetMoneyLp would copy the old Crystal balance into the model
    // before LoadFrom had read moneyMp, and the saved Crystal would be lost.
    isFinishLoading = true;
    SaveParticipants::MarkSceneLoaded(this);
    engine::Log::Debug("GameManager: loaded {} Lp and {} Crystal", _moneyLp, _moneyCrsytal);
}

void GameManager::OnUpdate()
{
    autoSaveTimer += engine::Time::deltaTime();
    // The save needs more than the delay: with 60, a timer of exactly 60 waits one more frame. The
    // overshoot is dropped at the reset, and the timer stands still while the time scale is 0.
    if (autoSaveTimer <= autoSaveDelay) return;
    autoSaveTimer = 0.0f;
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, true);
}

void GameManager::LoadFrom(const SavedModel& model)
{
    SetMoneyLp(model.money);
    SetMoneyCrsytal(model.moneyMp);
}

void GameManager::CollectInto(SavedModel& model)
{
    model.money = _moneyLp;
    model.moneyMp = _moneyCrsytal;
}

void GameManager::MarkBalancesChanged()
{
    if (!isFinishLoading) return;
    OfflineDataManager* store = OfflineDataManager::Instance();
    if (!store) return;
    // The model holds the balance at once; the record is written whole at the end of the frame.
    CollectInto(*store);
    store->MarkDirty();
}

// Both setters pass through here, so a stored balance is always finite. NaN keeps the previous
// balance, while an infinity becomes the largest float of the same sign: 3e38 plus 3e38 overflows
// to infinity and is kept as about 3.4e38.
float GameManager::FiniteBalance(float value, float previous, const char* currency)
{
    if (std::isfinite(value)) return value;
    constexpr float largest = std::numeric_limits<float>::max();
    const float kept = std::isnan(value) ? previous : std::copysign(largest, value);
    engine::Log::Warning("GameManager: {} balance {} is not a finite number; keeping {}", currency, value, kept);
    return kept;
}

void GameManager::SetMoneyLp(float value)
{
    value = FiniteBalance(value, _moneyLp, "Lp");
    _moneyLp = value;
    // The field is written before the event, so a listener that reads moneyLp() already sees the
    // new balance.
    OnLpChange.Invoke(value);
    MarkBalancesChanged();
}

void GameManager::SetMoneyCrsytal(float value)
{
    value = FiniteBalance(value, _moneyCrsytal, "Crystal");
    _moneyCrsytal = value;
    OnCrystalChange.Invoke(value);
    MarkBalancesChanged();
}

void GameManager::AddCurrency(CurrencyType type, float amount, bool notify)
{
    bool lp = type == CurrencyType::Lp;
    if (lp) SetMoneyLp(_moneyLp + amount);
    else SetMoneyCrsytal(_moneyCrsytal + amount);
    // Spending, a zero amount and a caller that passes notify as false change the balance without
    // a feed line.
    if (amount <= 0.0f || !notify) return;
    if (PlayerNotices* notices = PlayerNotices::Registered())
        notices->AddFeedLine(GetFormattedCurrency(type, amount, true), "", "", false, lp ? NotifyIconType::LP : NotifyIconType::Crystal,
                             GetSpriteCurrency(type));
}

float GameManager::GetCurrency(CurrencyType type) const { return type == CurrencyType::Lp ? _moneyLp : _moneyCrsytal; }

std::string GameManager::GetFormattedCurrency(CurrencyType type, float amount, bool withUnit) const
{
    std::string number = TextFormat::Format(amount);
    if (!withUnit) return number;
    if (type == CurrencyType::Lp) return "Lp" + number;
    if (type == CurrencyType::Crystal) return number + " Crystal";
    return number;
}

const engine::Sprite& GameManager::GetSpriteCurrency(CurrencyType type) const
{
    return type == CurrencyType::Lp ? _moneyLpSprite : _moneyCrystalSprite;
}

void GameManager::PlaySceneBGM()
{
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!active) return;
    for (const SceneBGM& entry : sceneBGMList) {
        // The first entry with the scene's name wins; later entries for the same scene are not
        // reached.
        if (entry.sceneName != active->name()) continue;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(entry.bgmAudioID, 1.0f);
        return;
    }
}

void GameManager::ResetAutoSaveTimer() { autoSaveTimer = 0.0f; }

void GameManager::WaitUntilInitialize(std::function<void()> action)
{
    GameManager* game = Instance();
    game->StartRoutine(game->RunWhen([game] { return game->isFinishLoading; }, std::move(action)));
}

void GameManager::WaitUntilFinishLoadingScene(std::function<void()> action)
{
    GameManager* game = Instance();
    game->StartRoutine(game->RunWhen([] { return !SceneLoadingState::LoadingScreenShown(); }, std::move(action)));
}

// Both functions are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has returned and the routine is still waiting.
engine::Routine GameManager::RunWhen(std::function<bool()> condition, std::function<void()> action)
{
    co_await engine::Wait::Until(std::move(condition));
    if (action) action();
}

void GameManager::Register()
{
    engine::TypeRegistry::Enum<CurrencyType>({{"Lp", 0}, {"Crystal", 1}});
    engine::TypeRegistry::Record<SceneBGM>("SceneBGM").Field("sceneName", &SceneBGM::sceneName).Field("bgmAudioID", &SceneBGM::bgmAudioID);
    // The strings are the names content uses, so they have to stay as they are even when a C++
    // member is renamed.
    engine::TypeRegistry::Component<GameManager>("GameManager")
        .Field("_moneyLpSprite", &GameManager::_moneyLpSprite)
        .Field("_moneyCrystalSprite", &GameManager::_moneyCrystalSprite)
        .Field("OnLpChange", &GameManager::OnLpChange)
        .Field("OnCrystalChange", &GameManager::OnCrystalChange)
        .Field("sceneBGMList", &GameManager::sceneBGMList)
        .Field("postProcessVolume", &GameManager::postProcessVolume)
        .Field("lights", &GameManager::lights)
        .Field("autoSaveDelay", &GameManager::autoSaveDelay)
        .Method("SetMoneyLp", &GameManager::SetMoneyLp)
        .Method("SetMoneyCrsytal", &GameManager::SetMoneyCrsytal)
        .Method("AddCurrency", &GameManager::AddCurrency)
        .Method("PlaySceneBGM", &GameManager::PlaySceneBGM)
        .Method("ResetAutoSaveTimer", &GameManager::ResetAutoSaveTimer);
}
