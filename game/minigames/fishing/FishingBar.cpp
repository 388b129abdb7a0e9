/*
 * Runs the reeling game as a loop over one horizontal coordinate. Starting a game copies a
 * difficulty row and draws a save zone; each frame then moves the pointer, and a stop compares its
 * position with the zone edges, changes the meter and draws a new zone. The bar itself never ends
 * the game: the meter merely stays at 0 or 1, and other code has to read it.
 */
#include "game/minigames/fishing/FishingBar.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

void SetFill(const engine::Ref<engine::Image>& image, float amount)
{
    if (image) image->SetFillAmount(amount);
}

} // namespace

void FishingBar::Register()
{
    engine::TypeRegistry::Record<FishingBarDifficulty>("FishingBarDifficulty")
        .Field("fishRarity", &FishingBarDifficulty::fishRarity)
        .Field("greenZoneArea", &FishingBarDifficulty::greenZoneArea)
        .Field("yellowZoneArea", &FishingBarDifficulty::yellowZoneArea)
        .Field("pointerSpeedMult", &FishingBarDifficulty::pointerSpeedMult)
        .Field("goodPoint", &FishingBarDifficulty::goodPoint)
        .Field("perfectPoint", &FishingBarDifficulty::perfectPoint)
        .Field("badPoint", &FishingBarDifficulty::badPoint);
    engine::TypeRegistry::Component<FishingBar>("FishingBar")
        .Field("pointer", &FishingBar::pointer)
        .Field("leftYellowZone", &FishingBar::leftYellowZone)
        .Field("rightYellowZone", &FishingBar::rightYellowZone)
        .Field("leftGreenZone", &FishingBar::leftGreenZone)
        .Field("rightGreenZone", &FishingBar::rightGreenZone)
        .Field("saveZone", &FishingBar::saveZone)
        .Field("minPos", &FishingBar::minPos)
        .Field("maxPos", &FishingBar::maxPos)
        .Field("fishBarFill", &FishingBar::fishBarFill)
        .Field("saveZoneSpread", &FishingBar::saveZoneSpread)
        .Field("basePointerSpeed", &FishingBar::basePointerSpeed)
        .Field("difficulty", &FishingBar::difficulty);
}

const FishingBarDifficulty* FishingBar::FindDifficulty(ItemRarity rarity) const
{
    auto row =
        std::find_if(difficulty.begin(), difficulty.end(), [rarity](const FishingBarDifficulty& d) { return d.fishRarity == rarity; });
    return row == difficulty.end() ? nullptr : &*row;
}

bool FishingBar::InitializeBar(ItemRarity rarity)
{
    const FishingBarDifficulty* row = FindDifficulty(rarity);
    // A rarity without a row of its own plays with the first one, so the order of the rows
    // matters. With no rows the method returns before touching the state of an earlier game.
    if (!row && !difficulty.empty()) row = &difficulty.front();
    if (!row) return false;
    MovePointer(minPos);
    SetMeter(0.5f);
    // The row is copied, so later stops keep drawing zones from it without pointing into the
    // vector.
    currentDifficulty = *row;
    RandomiseSaveZone(*currentDifficulty);
    goodPoints = row->goodPoint;
    perfectPoints = row->perfectPoint;
    badPoints = row->badPoint;
    isRunning = true;
    pointerSpeed = basePointerSpeed * row->pointerSpeedMult;
    return true;
}

void FishingBar::RandomiseSaveZone(const FishingBarDifficulty& row)
{
    // With the defaults, 0.4 * 400 * 0.5 gives 80, so the centre falls between -80 and 80.
    const float spread = saveZoneSpread * (maxPos - minPos) * 0.5f;
    saveZoneCenter = engine::Random::Range(-spread, spread);
    if (saveZone) saveZone->SetAnchoredPosition({saveZoneCenter, saveZone->anchoredPosition().y});
    // The area is a percentage of the whole bar, split over two halves: 20 gives a fill of 0.1 on
    // each side.
    greenFill_ = row.greenZoneArea / 100.0f * 0.5f;
    yellowFill_ = row.yellowZoneArea / 100.0f * 0.5f;
    SetFill(leftGreenZone, greenFill_);
    SetFill(rightGreenZone, greenFill_);
    SetFill(leftYellowZone, yellowFill_);
    SetFill(rightYellowZone, yellowFill_);
    ComputeZoneEdges();
}

// Edges share the pointer's coordinates. For a 400 wide bar, centre 50 and green fill 0.1, the
// green core runs from 10 to 90. Needs the centre and both fills set beforehand.
void FishingBar::ComputeZoneEdges()
{
    barWidth = maxPos - minPos;
    yellowLeftEdge = saveZoneCenter - barWidth * yellowFill_;
    yellowRightEdge = saveZoneCenter + barWidth * yellowFill_;
    greenLeftEdge = saveZoneCenter - barWidth * greenFill_;
    greenRightEdge = saveZoneCenter + barWidth * greenFill_;
}

FishingBar::Zone FishingBar::BarZoneOfPointer(float x) const
{
    // Bad means outside both bands. A position exactly on a green edge passes none of these strict
    // comparisons and counts as Perfect.
    if (x < greenLeftEdge && x < yellowLeftEdge) return Zone::Bad;
    if (x > greenRightEdge && x > yellowRightEdge) return Zone::Bad;
    if (x < greenLeftEdge && x > yellowLeftEdge) return Zone::Good;
    if (x > greenRightEdge && x < yellowRightEdge) return Zone::Good;
    return Zone::Perfect;
}

void FishingBar::StopPointer()
{
    if (!currentDifficulty) return;
    isRunning = false;
    // Scoring comes first, because the calls below replace the edges and the position it depends
    // on. Points are percentages added with their sign, so a bad stop lowers the meter only if its
    // row holds a negative value.
    switch (BarZoneOfPointer(pointerX_)) {
    case Zone::Bad: SetMeter(meter_ + badPoints / 100.0f); break;
    case Zone::Good: SetMeter(meter_ + goodPoints / 100.0f); break;
    case Zone::Perfect: SetMeter(meter_ + perfectPoints / 100.0f); break;
    }
    RandomiseSaveZone(*currentDifficulty);
    MovePointer(minPos);
    isRunning = true;
}

float FishingBar::NextPointerTarget() const
{
    // The comparisons include positions beyond the ends, since a step can overshoot them.
    if (pointerX_ <= minPos) return maxPos;
    if (pointerX_ >= maxPos) return minPos;
    return -1.0f;
}

void FishingBar::PointerStep(float deltaTime)
{
    if (!isRunning) return;
    // -1 stands for no target yet; it is resolved here from the end at which the pointer rests.
    if (pointerTarget == -1.0f) pointerTarget = NextPointerTarget();
    bool sweepEnded = false;
    if (pointerTarget == maxPos) {
        MovePointer(pointerX_ + pointerSpeed * deltaTime);
        // The position isn't clamped: at speed 400, a 0.1 second step from 180 reaches 220, which
        // ends the sweep, turns the target to minPos and takes the meter from 0.5 to 0.49.
        sweepEnded = pointerX_ >= maxPos;
    } else if (pointerTarget == minPos) {
        MovePointer(pointerX_ - pointerSpeed * deltaTime);
        sweepEnded = pointerX_ <= minPos;
    }
    if (!sweepEnded) return;
    pointerTarget = NextPointerTarget();
    SetMeter(meter_ - 0.01f);
}

void FishingBar::SetMeter(float value)
{
    meter_ = std::clamp(value, 0.0f, 1.0f);
    SetFill(fishBarFill, meter_);
}

void FishingBar::MovePointer(float x)
{
    pointerX_ = x;
    if (pointer) pointer->SetAnchoredPosition({x, 0.0f});
}

void FishingBar::OnUpdate() { PointerStep(engine::Time::deltaTime()); }
