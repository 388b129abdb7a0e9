/*
 * Counts physics steps after a throw and reports the ball's end to MinigameBasketSystem, which
 * decides whether it was the current ball.
 */
#include "game/minigames/basketball/BolaBasketScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"

void BolaBasketScript::Register()
{
    engine::TypeRegistry::Component<BolaBasketScript>("BolaBasketScript")
        .Method("Thrown", &BolaBasketScript::Thrown)
        .Method("ThrowDestroy", &BolaBasketScript::ThrowDestroy);
}

void BolaBasketScript::Thrown() { stepsToDefault_ = 2; }

void BolaBasketScript::OnPhysicsStep()
{
    // Thrown sets 2: the first step leaves 1 and returns, the second reaches 0 and moves the
    // layer, and later steps stop at the first test.
    if (stepsToDefault_ <= 0 || --stepsToDefault_ > 0) return;
    gameObject()->SetLayer(engine::Layers::Default);
}

void BolaBasketScript::ThrowDestroy()
{
    if (MinigameBasketSystem::HasInstance()) MinigameBasketSystem::Instance()->BallDestroyed(gameObject());
}
