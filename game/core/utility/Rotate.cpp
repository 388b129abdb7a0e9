/*
 * Reads the world angles once at start, then raises its own copy of y and writes all three back
 * each frame, overwriting rotations made elsewhere.
 */
#include "game/core/utility/Rotate.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kDegreesPerSecond = 100.0f;
}

void Rotate::OnStart() { rotationEuler = transform()->eulerAngles(); }

void Rotate::OnUpdate()
{
    // A frame of 0.02 s adds 2 degrees.
    rotationEuler.y += kDegreesPerSecond * engine::Time::deltaTime();
    transform()->SetEulerAngles(rotationEuler);
}

void Rotate::Register() { engine::TypeRegistry::Component<Rotate>("Rotate"); }
