#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"

#include <string>

#include <glm/vec3.hpp>

// Event lists bound in content, one per argument type.
using GameEventBool = engine::EventList<bool>;
using GameEventFloat = engine::EventList<float>;
using GameEventInt = engine::EventList<int>;
using GameEventString = engine::EventList<std::string>;
using GameEventObject = engine::EventList<engine::Object*>;
using GameEventTransform = engine::EventList<engine::Transform*>;
using GameEventVector3 = engine::EventList<glm::vec3>;
using GameEventCollider = engine::EventList<engine::Collider*>;
using GameEventCollider2D = engine::EventList<engine::Collider2D*>;
using GameEventCollision = engine::EventList<const engine::Collision&>;
using GameEventCollision2D = engine::EventList<const engine::Collision2D&>;
