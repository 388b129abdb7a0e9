/*
 * Advances a clock of 24 hours and derives the scene's light and the period of the day from it.
 * Each update moves the time, applies the lighting, checks for a new period and then reports a
 * changed minute. Listeners therefore run after the lighting has been set for the new time. The
 * time of day is also what gets saved and loaded.
 */
#include "game/core/daynight/DayNightManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipants.h"

#include <algorithm>
#include <cmath>

namespace {

// Each angle brought into [0, 360).
glm::vec3 Wrapped(glm::vec3 degrees)
{
    for (int i = 0; i < 3; ++i) {
        // The remainder keeps the sign of the input, so negative angles need a full turn added:
        // -90 becomes 270.
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360.0f;
    }
    return degrees;
}

} // namespace

void DayNightManager::OnCreate()
{
    SceneInstance::OnCreate();
    saveJoin_.Join(SaveParticipantKey::TimeOfDay, this);
}

void DayNightManager::SetTimeDay(DayPeriod value)
{
    // Stored before the event is raised, so a listener that reads the period sees the new one.
    period = value;
    switch (value) {
    case DayPeriod::Morning: OnMorningStartEvent.Invoke(); break;
    case DayPeriod::Noon: OnNoonStartEvent.Invoke(); break;
    case DayPeriod::Evening: OnEveningStartEvent.Invoke(); break;
    case DayPeriod::Night: OnNightStartEvent.Invoke(); break;
    }
}

void DayNightManager::CheckTimeDay(bool force)
{
    const float t = timeOfDay;
    // Night is what remains when no other range matches. Ranges include their start and exclude
    // their end, and where they overlap the earlier test wins.
    DayPeriod found = DayPeriod::Night;
    if (morningStarts <= t && t < morningEnds) found = DayPeriod::Morning;
    else if (noonStarts <= t && t < noonEnds) found = DayPeriod::Noon;
    else if (eveningStarts <= t && t < eveningEnds) found = DayPeriod::Evening;
    if (found == period && !force) return;
    SetTimeDay(found);
}

void DayNightManager::Initialize()
{
    if (directionalLight) sunEuler = Wrapped(directionalLight->transform()->localEulerAngles());
    // Forced, so the event of the current period is raised even if the period has not changed.
    CheckTimeDay(true);
}

bool DayNightManager::IsCurrentTimeWithinRange(glm::vec2 range) const
{
    if (range.x < range.y) return range.x <= timeOfDay && timeOfDay < range.y;
    // The range runs past midnight: from 22 to 4, the times 23 and 3 are inside and 12 is not.
    // Equal bounds also come here and cover the whole day.
    return timeOfDay >= range.x || timeOfDay < range.y;
}

void DayNightManager::ApplyLighting(float f)
{
    engine::Environment& scene = engine::RenderSettings::environment();
    if (usePresetForEnvironmentLightning && lightPreset) {
        scene.ambientSkyColor = lightPreset->ambientSkyColor.Evaluate(f);
        scene.ambientEquatorColor = lightPreset->ambientEquatorColor.Evaluate(f);
    }
    if (!directionalLight) return;
    scene.skyboxTransition = GetCubemapTransition();
    if (lightPreset) directionalLight->color = lightPreset->directionalLightColor.Evaluate(f);
    // The sun turns once a day: a fraction of 0.25 gives 0 degrees, 0.5 gives 90 and 0.75 gives
    // 180. The light itself is clamped to 0 to 180, while sunEuler keeps the full angle.
    sunEuler = glm::vec3(f * 360.0f - 90.0f, -47.651f, -20.793f);
    directionalLight->transform()->SetLocalEulerAngles({std::clamp(sunEuler.x, 0.0f, 180.0f), sunEuler.y, sunEuler.z});
}

// Gives 0 by day, 1 by night and a linear ramp between. It relies on nightEnds, dayStarts, dayEnds
// and nightStarts rising in that order. With dayEnds 18 and nightStarts 20, the time 19 gives 0.5.
float DayNightManager::GetCubemapTransition() const
{
    const float t = timeOfDay;
    if (dayStarts <= t && t <= dayEnds) return 0.0f;
    if (dayEnds < t && t < nightStarts) return (t - dayEnds) / (nightStarts - dayEnds);
    if (t >= nightStarts) return 1.0f;
    if (t <= nightEnds) return 1.0f;
    // Only the dawn is left here, falling from 1 at nightEnds to 0 at dayStarts.
    return 1.0f - (t - nightEnds) / (dayStarts - nightEnds);
}

void DayNightManager::LoadFrom(const SavedModel& model)
{
    // An infinite or NaN time would spread through all later clock arithmetic, so the current time
    // is kept instead.
    if (!std::isfinite(model.currTime)) {
        engine::Log::Warning("DayNightManager: saved time of day {} is not a number; keeping {}", model.currTime, timeOfDay);
        return;
    }
    // Brings a finite value into one day: 25.5 becomes 1.5 and -1 becomes 23.
    float t = std::fmod(model.currTime, 24.0f);
    if (t < 0) t += 24.0f;
    if (t != model.currTime) engine::Log::Warning("DayNightManager: saved time of day {} taken as {}", model.currTime, t);
    timeOfDay = t;
}

void DayNightManager::CollectInto(SavedModel& model) { model.currTime = timeOfDay; }

void DayNightManager::OnUpdate()
{
    // Without a preset the clock stands still too, and neither period nor minute events are raised
    // from here.
    if (!lightPreset) return;
    float t = timeOfDay;
    // Real seconds become game minutes, then hours: at 2 seconds per minute, a frame of 1 second
    // adds half a minute. A setting of zero or less stops the clock, but the lighting is still
    // applied.
    if (realLifeSecondsTo1InGameMinute > 0) t += engine::Time::deltaTime() / realLifeSecondsTo1InGameMinute / 60.0f;
    timeOfDay = std::fmod(t, 24.0f);
    ApplyLighting(timeOfDay / 24.0f);
    CheckTimeDay(false);
    const int hour = static_cast<int>(std::floor(timeOfDay));
    const int minute = static_cast<int>(std::floor((timeOfDay - std::floor(timeOfDay)) * 60.0f));
    // Raised once when the displayed minute changes, not every frame; 13.5 is reported as 13 and
    // 30. A long frame that skips several minutes reports only the last.
    if (hour != lastHour || minute != lastMinute) timeChanged.Invoke(hour, minute, timeOfDay);
    lastHour = hour;
    lastMinute = minute;
}

// Registers the period names with their numbers as well as the component, and binds Initialize so
// it can be called by name.
void DayNightManager::Register()
{
    engine::TypeRegistry::Enum<DayPeriod>({{"Morning", 0}, {"Noon", 1}, {"Evening", 2}, {"Night", 3}});
    engine::TypeRegistry::Component<DayNightManager>("DayNightManager")
        .Field("directionalLight", &DayNightManager::directionalLight)
        .Field("lightPreset", &DayNightManager::lightPreset)
        .Field("usePresetForEnvironmentLightning", &DayNightManager::usePresetForEnvironmentLightning)
        .Field("timeOfDay", &DayNightManager::timeOfDay)
        .Field("realLifeSecondsTo1InGameMinute", &DayNightManager::realLifeSecondsTo1InGameMinute)
        .Field("dayStarts", &DayNightManager::dayStarts)
        .Field("dayEnds", &DayNightManager::dayEnds)
        .Field("nightStarts", &DayNightManager::nightStarts)
        .Field("nightEnds", &DayNightManager::nightEnds)
        .Field("morningStarts", &DayNightManager::morningStarts)
        .Field("morningEnds", &DayNightManager::morningEnds)
        .Field("noonStarts", &DayNightManager::noonStarts)
        .Field("noonEnds", &DayNightManager::noonEnds)
        .Field("eveningStarts", &DayNightManager::eveningStarts)
        .Field("eveningEnds", &DayNightManager::eveningEnds)
        .Field("dayStartsNightEnds", &DayNightManager::dayStartsNightEnds)
        .Field("nightStartsDayEnds", &DayNightManager::nightStartsDayEnds)
        .Field("OnMorningStartEvent", &DayNightManager::OnMorningStartEvent)
        .Field("OnNoonStartEvent", &DayNightManager::OnNoonStartEvent)
        .Field("OnEveningStartEvent", &DayNightManager::OnEveningStartEvent)
        .Field("OnNightStartEvent", &DayNightManager::OnNightStartEvent)
        .Field("timeChanged", &DayNightManager::timeChanged)
        .Method("Initialize", &DayNightManager::Initialize);
}
