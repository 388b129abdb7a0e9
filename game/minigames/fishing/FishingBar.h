#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/minigames/fishing/FishingBarDifficulty.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// The reeling game of fishing: a pointer sweeps along the bar; each stop adds the points of the zone it
// stopped in to the catch meter (0..1, starting at half), and each end of a sweep takes one percent off.
class FishingBar : public engine::Behaviour {
public:
    // Adds the type and its row to the content registry.
    static void Register();

    // Where a stop of the pointer lands.
    enum class Zone { Bad, Good, Perfect };

    // The pointer; only its horizontal position is used.
    engine::Ref<engine::RectTransform> pointer;
    // Left half of the yellow band, drawn outwards from the zone centre.
    engine::Ref<engine::Image> leftYellowZone;
    // Right half of the yellow band.
    engine::Ref<engine::Image> rightYellowZone;
    // Left half of the green core.
    engine::Ref<engine::Image> leftGreenZone;
    // Right half of the green core.
    engine::Ref<engine::Image> rightGreenZone;
    // Parent of the four halves, moved to the zone centre.
    engine::Ref<engine::RectTransform> saveZone;
    // Horizontal position of the bar's left end.
    float minPos = -200.0f;
    // Horizontal position of the bar's right end.
    float maxPos = 200.0f;
    // The catch meter; its fill amount is the meter.
    engine::Ref<engine::Image> fishBarFill;
    // Part of the half width within which the zone centre is drawn.
    float saveZoneSpread = 0.4f;
    // The current zone centre.
    float saveZoneCenter = 0.0f;
    // goodPoint of the current row.
    float goodPoints = 0.0f;
    // perfectPoint of the current row.
    float perfectPoints = 0.0f;
    // badPoint of the current row.
    float badPoints = 0.0f;
    // Left edge of the yellow band.
    float yellowLeftEdge = 0.0f;
    // Right edge of the yellow band.
    float yellowRightEdge = 0.0f;
    // Left edge of the green core.
    float greenLeftEdge = 0.0f;
    // Right edge of the green core.
    float greenRightEdge = 0.0f;
    // Pointer speed in bar units per second at multiplier 1.
    float basePointerSpeed = 400.0f;
    // The current speed.
    float pointerSpeed = 0.0f;
    // maxPos - minPos.
    float barWidth = 0.0f;
    // The row in use; none before the first game.
    std::optional<FishingBarDifficulty> currentDifficulty;
    // The rows.
    std::vector<FishingBarDifficulty> difficulty;
    // The pointer moves and can be stopped.
    bool isRunning = false;
    // The end the pointer moves towards (minPos or maxPos), -1 for none.
    float pointerTarget = -1.0f;

    // The first row of the rarity; null when the bar has none.
    const FishingBarDifficulty* FindDifficulty(ItemRarity rarity) const;
    // Starts a game with the row of the rarity, or the first row when the rarity has none; false (nothing
    // started) when the bar has no rows at all.
    bool InitializeBar(ItemRarity rarity);
    // Scores the pointer's position and restarts it from the left end.
    void StopPointer();
    // Moves the pointer by one frame of the time; an end of a sweep takes 0.01 off the meter.
    void PointerStep(float deltaTime);
    // The catch meter, 0..1.
    float Meter() const { return meter_; }
    // Sets the meter within 0..1.
    void SetMeter(float value);
    // The pointer's horizontal position.
    float PointerX() const { return pointerX_; }
    // The zone under a horizontal position.
    Zone BarZoneOfPointer(float x) const;

protected:
    // Runs every frame while the bar's object is active: the pointer step in scaled time.
    void OnUpdate() override;

private:
    // Draws a new zone centre and recomputes the edges from the row.
    void RandomiseSaveZone(const FishingBarDifficulty& row);
    // The zone edges from the centre and the halves' fills.
    void ComputeZoneEdges();
    // The end the pointer turns towards from where it is; -1 between the ends.
    float NextPointerTarget() const;
    // Puts the pointer at a horizontal position.
    void MovePointer(float x);

    // The meter.
    float meter_ = 0.5f;
    // The pointer's horizontal position.
    float pointerX_ = 0.0f;
    // The fill of each green half and of each yellow half.
    float greenFill_ = 0.0f, yellowFill_ = 0.0f;
};
