#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/core/daynight/DayNightLightningPreset.h"
#include "game/core/daynight/DayPeriod.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The scene's 24-hour clock: lights the scene for the time of day and raises the hour, minute and
// period events. Its time of day is the record's, read after each scene load and saved with the core values.
class DayNightManager : public SceneInstance<DayNightManager>, public SaveParticipant {
public:
    // Adds the type to the content registry.
    static void Register();
    // The sun: its colour and local rotation follow the clock.
    engine::Ref<engine::Light> directionalLight;
    // Colours over the day; without it the clock stands still.
    std::shared_ptr<DayNightLightningPreset> lightPreset;
    // Also drive the ambient colours.
    bool usePresetForEnvironmentLightning = true;
    // The clock in hours, in [0, 24).
    float timeOfDay = 0.0f;
    // Real seconds per game minute; 0 or less stops the clock.
    float realLifeSecondsTo1InGameMinute = 1.0f;
    // The sky is fully day from here ...
    float dayStarts = 0.0f;
    // ... to here.
    float dayEnds = 0.0f;
    // The sky is fully night from here ...
    float nightStarts = 0.0f;
    // ... until here, past midnight.
    float nightEnds = 0.0f;
    // Start of the morning.
    float morningStarts = 0.0f;
    // End of the morning.
    float morningEnds = 0.0f;
    // Start of the noon period.
    float noonStarts = 0.0f;
    // End of the noon period.
    float noonEnds = 0.0f;
    // Start of the evening.
    float eveningStarts = 0.0f;
    // End of the evening.
    float eveningEnds = 0.0f;
    // Authored, read by nothing.
    float dayStartsNightEnds = 0.0f;
    // Authored, read by nothing.
    float nightStartsDayEnds = 0.0f;
    // Raised when the morning begins.
    engine::EventList<> OnMorningStartEvent;
    // Raised when the noon period begins.
    engine::EventList<> OnNoonStartEvent;
    // Raised when the evening begins.
    engine::EventList<> OnEveningStartEvent;
    // Raised when the night begins.
    engine::EventList<> OnNightStartEvent;
    // Raised with (hour, minute, time of day) when the clock's hour or minute changes.
    engine::EventList<int, int, float> timeChanged;
    // The current period.
    DayPeriod period = DayPeriod::Morning;
    // Sun rotation in degrees before clamping.
    glm::vec3 sunEuler{0.0f};
    // Hour at the last check.
    int lastHour = 0;
    // Minute at the last check.
    int lastMinute = 0;

    // The current period.
    DayPeriod TimeDay() const { return period; }
    // Stores the period and raises its start event (none for a value outside the four).
    void SetTimeDay(DayPeriod value);
    // Finds the period of the time of day; on a change, or when forced, stores it and raises its start event.
    void CheckTimeDay(bool force);
    // Takes the sun's angles from its rotation, then raises the start event of the present period.
    void Initialize();
    // True when the time of day lies in [x, y), or for x >= y in [x, 24) or [0, y).
    bool IsCurrentTimeWithinRange(glm::vec2 range) const;
    // Sets the scene's ambient colours and sky blend, and the sun's colour and angle, for the day fraction f.
    void ApplyLighting(float f);
    // 0 for the day sky, 1 for the night sky, blended at dusk and dawn.
    float GetCubemapTransition() const;

    // Takes the saved time of day.
    void LoadFrom(const SavedModel& model) override;
    // Puts the time of day into the record.
    void CollectInto(SavedModel& model) override;

protected:
    void OnCreate() override;
    // Advances the clock in scaled time, lights the scene and raises the events.
    void OnUpdate() override;

private:
    // Its place under its key among the save participants.
    SaveParticipants::Handle saveJoin_;
};
