#pragma once

// The HUD panel that a trigger opens while it is targeted.
enum class TriggerHud { None, Money, MinigameReward };
