/*
 * Checks the world bounds a mesh renderer reports and the property blocks it keeps per material
 * slot. Make builds an object whose MeshFilter describes the shape and whose MeshRenderer reads
 * that shape, placed by the object's transform, when bounds are asked for. Tests therefore change
 * the filter or the transform after Make and before calling bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

class MeshRendererTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
    // The filter is filled in before the renderer is added; the pointer returned leads back to
    // both through its object.
    static engine::MeshRenderer* Make(engine::PrimitiveType primitive, glm::vec3 size, glm::vec3 center = glm::vec3(0.0f))
    {
        engine::GameObject* object = engine::GameObject::Create("Shape");
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->primitive = primitive;
        filter->size = size;
        filter->center = center;
        return object->AddComponent<engine::MeshRenderer>();
    }
    static void ExpectNear(glm::vec3 got, glm::vec3 want)
    {
        EXPECT_LT(glm::distance(got, want), 1e-4f) << got.x << ", " << got.y << ", " << got.z;
    }
};

TEST_F(MeshRendererTest, BoundsFollowTheShapeAndTheTransform)
{
    struct Case {
        engine::PrimitiveType primitive;
        glm::vec3 size, center, position, euler, scale;
        glm::vec3 wantCenter, wantExtents;
    };
    using P = engine::PrimitiveType;
    // Extents are half sizes along the world axes. In the second box, scale 2 makes them (1, 2, 3)
    // and a quarter turn about y swaps x and z to (3, 2, 1), while the local centre scales from 1
    // to 2 up. The 9s are sizes that must be ignored: a sphere takes its diameter from x alone,
    // and a cylinder takes its diameter from x and its height from y. A plane has no thickness
    // whatever its y size.
    const Case cases[] = {
        {P::Box, {1, 2, 3}, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {5, 0, 0}, {0.5f, 1, 1.5f}},
        {P::Box, {1, 2, 3}, {0, 1, 0}, {0, 0, 0}, {0, 90, 0}, {2, 2, 2}, {0, 2, 0}, {3, 2, 1}},
        {P::Sphere, {2, 9, 9}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {P::Cylinder, {1, 4, 9}, {0, 0, 0}, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {2, 0.5f, 0.5f}},
        {P::Plane, {10, 1, 10}, {0, 0, 0}, {0, 3, 0}, {0, 0, 0}, {1, 1, 1}, {0, 3, 0}, {5, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.primitive));
        engine::MeshRenderer* r = Make(c.primitive, c.size, c.center);
        r->transform()->SetPosition(c.position);
        r->transform()->SetRotation(engine::Mathf::FromEuler(c.euler));
        r->transform()->SetLocalScale(c.scale);
        const engine::Bounds b = r->bounds();
        ExpectNear(b.center, c.wantCenter);
        ExpectNear(b.extents, c.wantExtents);
    }
}

TEST_F(MeshRendererTest, BoundsOfATriangleMeshAndOfNoShape)
{
    // With no primitive set, the triangle mesh given below is the shape, and the filter's size of
    // 1 must not count.
    engine::MeshRenderer* r = Make(engine::PrimitiveType::None, glm::vec3(1.0f));
    auto mesh = std::make_shared<engine::Mesh>();
    // The corners span x from -1 to 3, y from 0 to 2 and z from 0 to 4, which gives the centre (1,
    // 1, 2) and half sizes (2, 1, 2).
    mesh->vertices = {{-1, 0, 0}, {3, 2, 0}, {0, 0, 4}};
    r->GetComponent<engine::MeshFilter>()->mesh = mesh;
    const engine::Bounds b = r->bounds();
    ExpectNear(b.center, {1, 1, 2});
    ExpectNear(b.extents, {2, 1, 2});

    // Without a MeshFilter the bounds shrink to a point at the object's position rather than at
    // the world origin.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::MeshRenderer>();
    bare->transform()->SetPosition({1, 2, 3});
    ExpectNear(bare->bounds().center, {1, 2, 3});
    ExpectNear(bare->bounds().extents, {0, 0, 0});
}

TEST_F(MeshRendererTest, PropertyBlocksArePerSlotAndCopied)
{
    engine::MeshRenderer* r = Make(engine::PrimitiveType::Box, glm::vec3(1.0f));
    EXPECT_EQ(r->propertyBlock(0), nullptr);
    engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", {1, 0, 0, 1});
    r->SetPropertyBlock(block, 2);
    // A negative slot must be taken without harm to the others: slot 2 keeps its block and slot 1
    // stays without one.
    r->SetPropertyBlock(block, -1);
    block.SetTexture("_BaseMap", "Textures/T");
    ASSERT_NE(r->propertyBlock(2), nullptr);
    EXPECT_FALSE(r->propertyBlock(2)->HasTexture("_BaseMap")) << "the renderer keeps its own copy";
    EXPECT_EQ(r->propertyBlock(1), nullptr);
    // The block passed in still holds a colour and a texture, so an empty result shows that old
    // contents are cleared, not merged.
    r->GetPropertyBlock(block, 1);
    EXPECT_TRUE(block.isEmpty()) << "reading a slot without a block clears the given one";
    r->GetPropertyBlock(block, 2);
    EXPECT_EQ(block.GetColor("_BaseColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(block.GetColor("_Other", glm::vec4(0.5f)), glm::vec4(0.5f));
}

} // namespace
