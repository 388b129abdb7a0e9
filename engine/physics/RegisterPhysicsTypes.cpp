/*
 * Registers the module's components and assets by calling the static Register of each class listed
 * here, so a new physics type that content should name needs its own call added to the list.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes()
{
    BoxCollider::Register();
    CapsuleCollider::Register();
    Collider2D::Register();
    Mesh::Register();
    MeshCollider::Register();
    PhysicsMaterial::Register();
    Rigidbody::Register();
    SphereCollider::Register();
}

} // namespace engine
