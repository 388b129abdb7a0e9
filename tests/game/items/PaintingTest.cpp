#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/items/paint/PaintApplyMaterialModel.h"
#include "game/items/paint/PaintCanScript.h"
#include "game/items/paint/PaintColorManager.h"
#include "game/items/paint/PaintableSurfaceManager.h"
#include "game/items/paint/PaintableSurfaceScript.h"
#include "game/items/paint/PropertyBlockPainter.h"
#include "support/TestCourseScene.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The test course's build room: two paintable walls, the scene's list of them and the paint table.
class PaintingTest : public TestCourseScene {
protected:
    void LoadCourse() override
    {
        TestCourseScene::LoadCourse();
        ASSERT_TRUE(PaintableSurfaceManager::HasInstance());
        auto& list = PaintableSurfaceManager::Instance()->paintableSurfacesList;
        ASSERT_EQ(list.size(), 2u);
        wall = list[0].get();
        side = list[1].get();
        ASSERT_NE(PaintColorManager::Instance(), nullptr);
    }
    static glm::vec4 Shown(const PaintableSurfaceScript& surface)
    {
        engine::MaterialPropertyBlock block;
        surface.mesh->GetPropertyBlock(block, surface.matIdx);
        return block.GetColor(PropertyBlockPainter::kColor, glm::vec4(-1.0f));
    }
    static glm::vec4 Paint(const std::string& id) { return PaintColorManager::Instance()->GetPaint(id)->color; }

    PaintableSurfaceScript* wall = nullptr;
    PaintableSurfaceScript* side = nullptr;
};

TEST_F(PaintingTest, APaintColoursTheSlotsBlockAndLeavesTheSharedMaterial)
{
    const glm::vec4 authored = wall->mesh->sharedMaterial()->color;
    wall->ApplyPaint("paint-blue");
    EXPECT_EQ(wall->appliedPaintID, "paint-blue");
    EXPECT_EQ(Shown(*wall), Paint("paint-blue"));
    EXPECT_EQ(wall->mesh->sharedMaterial()->color, authored);
    engine::MaterialPropertyBlock block;
    wall->mesh->GetPropertyBlock(block, 0);
    EXPECT_FALSE(block.HasTexture(PropertyBlockPainter::kTexture)) << "a paint without a texture keeps the surface's";

    PaintColorManager::Instance()->paintColors.push_back({"paint-bricks", "Textures/Bricks", {1, 1, 1, 1}});
    wall->ApplyPaint("paint-bricks");
    wall->mesh->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetTexture(PropertyBlockPainter::kTexture), "Textures/Bricks");

    wall->ApplyPaint("");
    EXPECT_EQ(wall->appliedPaintID, "paint-bricks") << "an empty ID changes nothing";
}

TEST_F(PaintingTest, OnlyAPaintCanPaintsASurface)
{
    engine::GameObject* can = engine::GameObject::Find("Paint Can");
    ASSERT_NE(can, nullptr);
    engine::GameObject* box = engine::GameObject::Create("Not A Can");
    side->ApplyPaintFrom(box);
    side->ApplyPaintFrom(nullptr);
    EXPECT_TRUE(side->appliedPaintID.empty());
    EXPECT_EQ(Shown(*side), glm::vec4(-1.0f));
    auto* paint = can->GetComponent<PaintCanScript>();
    paint->SetItemProperties("paint-green");
    side->ApplyPaintFrom(can);
    EXPECT_EQ(side->appliedPaintID, "paint-green");
    EXPECT_EQ(Shown(*side), Paint("paint-green"));
}

TEST_F(PaintingTest, APaintCanCarriesItsPaintAsItsPropertyText)
{
    auto* can = engine::GameObject::Find("Paint Can")->GetComponent<PaintCanScript>();
    EXPECT_EQ(can->GetItemProperties(), "paint-blue");
    engine::MaterialPropertyBlock block;
    can->SetItemProperties("paint-terracotta");
    can->mesh->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor(PropertyBlockPainter::kColor), Paint("paint-terracotta"));
    can->SetItemProperties("");
    EXPECT_EQ(can->GetItemProperties(), "paint-terracotta");
    can->SetItemProperties("paint-unknown");
    EXPECT_EQ(can->GetItemProperties(), "paint-unknown");
    can->mesh->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor(PropertyBlockPainter::kColor), Paint("paint-terracotta")) << "an unknown paint leaves the can's colour";
}

TEST_F(PaintingTest, AModelShowsItsFixedPaintAtStart)
{
    engine::GameObject* model = engine::GameObject::Create("Model");
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    auto* fixed = model->AddComponent<PaintApplyMaterialModel>();
    fixed->paintID = "paint-cream";
    fixed->mesh = renderer;
    Run(1);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor(PropertyBlockPainter::kColor), Paint("paint-cream"));
}

TEST_F(PaintingTest, PaintsAreSavedPerSurfaceAndComeBackAfterAReload)
{
    OfflineDataManager& store = *OfflineDataManager::Instance();
    store.paintableSurfaceDataList.push_back({"museum-wall-north", "paint-green"});
    store.paintableSurfaceDataList.push_back({wall->surfaceID, "paint-cream"});
    wall->ApplyPaint("paint-blue");
    side->ApplyPaint("paint-missing");
    store.SaveAllData(true, false, false);
    auto saved = store.paintableSurfaceDataList;
    auto find = [&](const std::string& id) {
        auto it = std::find_if(saved.begin(), saved.end(), [&](const PaintableSurfaceSaveData& s) { return s.surfaceID == id; });
        return it == saved.end() ? std::string("(none)") : it->appliedPaintID;
    };
    EXPECT_EQ(find("museum-wall-north"), "paint-green") << "another scene's surface keeps its record";
    EXPECT_EQ(find(wall->surfaceID), "paint-blue");
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [&](const auto& s) { return s.surfaceID == wall->surfaceID; }), 1);
    EXPECT_EQ(find(side->surfaceID), "paint-missing") << "a paint missing from the table is saved again as it was";

    LoadCourse();
    EXPECT_EQ(wall->appliedPaintID, "paint-blue");
    EXPECT_EQ(Shown(*wall), Paint("paint-blue"));
    EXPECT_EQ(side->appliedPaintID, "paint-missing");
    EXPECT_EQ(Shown(*side), glm::vec4(-1.0f)) << "an unknown paint keeps the authored look";
}

TEST_F(PaintingTest, ASurfaceWithoutARecordKeepsItsLook)
{
    PaintableSurfaceManager::Instance()->Load({{"elsewhere", "paint-blue"}});
    EXPECT_TRUE(wall->appliedPaintID.empty());
    EXPECT_EQ(Shown(*wall), glm::vec4(-1.0f));
    EXPECT_EQ(PaintColorManager::Instance()->GetPaint("no-such-paint"), nullptr);
}

} // namespace
