/*
 * Counts named cooldowns up in fixed steps and exchanges their timers with the saved model. The
 * manager joins the save participants when it is initialised; LoadFrom then applies the saved
 * timers and starts the tick routine. Until that has happened no cooldown advances, even one
 * restarted by StartCooldown.
 */
#include "game/core/CooldownManager.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipants.h"
#include "game/interface/SceneLoadingState.h"

void CooldownManager::OnSingletonInit() { saveJoin_.Join(SaveParticipantKey::Cooldowns, this); }

CooldownData* CooldownManager::Find(const std::string& id)
{
    for (CooldownData& cooldown : cooldowns)
        if (cooldown.cooldownID == id) return &cooldown;
    return nullptr;
}

// The cast is sound because the non-const Find only reads; it lets both versions share one search.
const CooldownData* CooldownManager::Find(const std::string& id) const { return const_cast<CooldownManager*>(this)->Find(id); }

void CooldownManager::StartCooldown(const std::string& id)
{
    CooldownData* cooldown = Find(id);
    if (!cooldown) return;
    cooldown->isCooldownDone = false;
    cooldown->timer = 0.0f;
}

bool CooldownManager::IsCooldownDone(const std::string& id) const
{
    const CooldownData* cooldown = Find(id);
    return cooldown && cooldown->isCooldownDone;
}

std::vector<CooldownSaveData> CooldownManager::SaveCooldowns() const
{
    std::vector<CooldownSaveData> saved;
    saved.reserve(cooldowns.size());
    // The done flag is not saved, as loading derives it again from the timer and the duration.
    for (const CooldownData& cooldown : cooldowns) saved.push_back({cooldown.cooldownID, cooldown.timer});
    return saved;
}

void CooldownManager::LoadCooldowns(const std::vector<CooldownSaveData>& saved)
{
    // A second load would overwrite running timers and start a second tick routine, doubling the
    // speed.
    if (cooldownsLoaded) return;
    cooldownsLoaded = true;
    for (CooldownData& cooldown : cooldowns) {
        // Everything starts out as done, so a cooldown without a saved entry, such as a newly
        // added one, is available at once.
        cooldown.isCooldownDone = true;
        cooldown.timer = cooldown.cooldownDur;
    }
    for (const CooldownSaveData& entry : saved) {
        CooldownData* cooldown = Find(entry.cooldownID);
        if (!cooldown) continue;
        cooldown->timer = SavedTimer(entry, cooldown->cooldownDur);
        cooldown->isCooldownDone = cooldown->timer >= cooldown->cooldownDur;
    }
    StartRoutine(TickRoutine());
}

float CooldownManager::SavedTimer(const CooldownSaveData& entry, float duration)
{
    if (entry.timer >= 0.0f && entry.timer <= duration) return entry.timer;
    // NaN fails both range comparisons and the one here, so it ends at 0, as a negative timer
    // does. With a duration of 10, a saved 12 becomes 10.
    const float corrected = entry.timer > duration ? duration : 0.0f;
    engine::Log::Warning("CooldownManager: saved timer {} of '{}' is out of range; using {}", entry.timer, entry.cooldownID, corrected);
    return corrected;
}

void CooldownManager::Tick()
{
    // The routine keeps running under the loading screen; its steps just add nothing.
    if (SceneLoadingState::LoadingScreenShown()) return;
    for (CooldownData& cooldown : cooldowns) {
        if (cooldown.isCooldownDone || cooldown.timer >= cooldown.cooldownDur) continue;
        // The step is not clipped to the duration: 1.2 seconds at a delay of 0.5 runs 0.5, 1.0,
        // 1.5 and is done on the third tick.
        cooldown.timer += cooldownUpdateDelay;
        if (cooldown.timer >= cooldown.cooldownDur) cooldown.isCooldownDone = true;
    }
}

engine::Routine CooldownManager::TickRoutine()
{
    for (;;) {
        // Ticking comes before the wait, so the first step is added without a delay ahead of it.
        Tick();
        co_await engine::Wait::Seconds(cooldownUpdateDelay);
    }
}

void CooldownManager::LoadFrom(const SavedModel& model) { LoadCooldowns(model.cooldownsList); }

void CooldownManager::CollectInto(SavedModel& model) { model.cooldownsList = SaveCooldowns(); }

void CooldownManager::Register()
{
    engine::TypeRegistry::Record<CooldownData>("CooldownData")
        .Field("cooldownID", &CooldownData::cooldownID)
        .Field("cooldownDur", &CooldownData::cooldownDur)
        .Field("timer", &CooldownData::timer)
        .Field("isCooldownDone", &CooldownData::isCooldownDone);
    auto type = engine::TypeRegistry::Component<CooldownManager>("CooldownManager");
    SingletonSceneSpecific::Describe(type);
    type.Field("cooldownUpdateDelay", &CooldownManager::cooldownUpdateDelay)
        .Field("cooldowns", &CooldownManager::cooldowns)
        .Method("StartCooldown", &CooldownManager::StartCooldown);
}
