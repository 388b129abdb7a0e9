#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/paintings/LukisanManager.h"
#include "game/items/paintings/LukisanScript.h"
#include "game/items/paintings/OnTriggerBuyLukisan.h"
#include "support/RewardFakes.h"

#include <string>
#include <vector>

namespace {

// A loaded scene with the painting seller of the content's two paintings.
class PaintingSellerTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        noticesJoin.Join(&notices);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(3);
        game = GameManager::Instance();
        inventory = InventoryManager::Instance();
        pictures = LukisanManager::Instance();
        pictures->lukisanColors = {{"pic-a", "Sprites/Items/Vase"}, {"pic-b", ""}};
        pictures->legendaryLukisan = {{"pic-gold", "Sprites/Monsters/Sunqilin"}};
        pictures->_lukisanAll = {pictures->lukisanColors[0], pictures->lukisanColors[1], pictures->legendaryLukisan[0]};
        seller = engine::GameObject::Create("Seller")->AddComponent<OnTriggerBuyLukisan>();
        seller->lukisanNormal = DataManager::Instance()->GetBuildItemData("painting-normal");
        seller->lukisanLegendary = DataManager::Instance()->GetBuildItemData("painting-legendary");
    }
    void TearDown() override
    {
        noticesJoin.Leave();
        StoreTest::TearDown();
    }
    void SetLp(float value) { game->AddCurrency(CurrencyType::Lp, value - game->GetCurrency(CurrencyType::Lp), false); }
    float Lp() const { return game->GetCurrency(CurrencyType::Lp); }

    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin;
    GameManager* game = nullptr;
    InventoryManager* inventory = nullptr;
    LukisanManager* pictures = nullptr;
    OnTriggerBuyLukisan* seller = nullptr;
};

TEST_F(PaintingSellerTest, ADrawIsLegendaryOnlyBelowThePercentage)
{
    struct Case {
        int draw;
        float percentage;
        bool legendary;
    };
    for (const Case& c : std::vector<Case>{{0, 0.0f, false},
                                           {0, 10.0f, true},
                                           {9, 10.0f, true},
                                           {10, 10.0f, false},
                                           {98, 99.0f, true},
                                           {99, 99.0f, false},
                                           {99, 100.0f, true}})
        EXPECT_EQ(OnTriggerBuyLukisan::IsLegendary(c.draw, c.percentage), c.legendary) << c.draw << " at " << c.percentage;
}

TEST_F(PaintingSellerTest, TenThousandPurchasesHitTheLegendaryRateAndPayTheGivenPainting)
{
    engine::Random::InitState(20261231);
    const float normal = seller->lukisanNormal->GetItemPrice().BuyPrice();
    const float legendary = seller->lukisanLegendary->GetItemPrice().BuyPrice();
    ASSERT_NE(normal, legendary);
    int legendaries = 0;
    for (int i = 0; i < 10000; ++i) {
        SetLp(1000.0f);
        seller->Execute();
        const ItemDataRuntime* slot = inventory->GetItemRuntime(0);
        ASSERT_TRUE(slot && slot->ItemData) << "purchase " << i;
        const bool gold = slot->ItemData == seller->lukisanLegendary;
        legendaries += gold;
        EXPECT_FLOAT_EQ(Lp(), 1000.0f - (gold ? legendary : normal));
        EXPECT_EQ(slot->ItemProperties == "pic-gold", gold) << "a legendary painting shows a legendary picture";
        inventory->DestroyItem(0);
    }
    EXPECT_NEAR(legendaries / 10000.0, 0.10, 0.01);
}

TEST_F(PaintingSellerTest, AShortBalanceForTheDrawnPaintingIsRefusedAndNeverGoesNegative)
{
    seller->_legendaryPercentage = 100.0f;
    SetLp(seller->lukisanNormal->GetItemPrice().BuyPrice());
    seller->Execute();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-no-money@3"})) << "the legendary price is tested, not the normal one";
    EXPECT_FLOAT_EQ(Lp(), seller->lukisanNormal->GetItemPrice().BuyPrice());
    EXPECT_EQ(inventory->GetItemStock(seller->lukisanLegendary), 0);
}

TEST_F(PaintingSellerTest, AFullBagIsRefusedBeforeTheLegendaryBanner)
{
    seller->_legendaryPercentage = 100.0f;
    SetLp(5000.0f);
    int leftover = 0;
    inventory->AddItem(DataManager::Instance()->GetBuildItemData("box"), leftover, {}, InventoryType::GlobalBag, ItemChangeSource::System,
                       inventory->MaxGlobalBagItemAmount());
    seller->Execute();
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-inventory-full@3"}));
    EXPECT_FLOAT_EQ(Lp(), 5000.0f);
    inventory->DestroyItem(3);
    seller->Execute();
    EXPECT_EQ(notices.banners.back(), "popup-legendary-painting@3");
    EXPECT_EQ(notices.feed, (std::vector<std::string>{"popup-obtain-item/item-painting-legendary-name/"}));
}

TEST_F(PaintingSellerTest, APaintingShowsAKnownPictureAndKeepsAnUnknownIDAsItsText)
{
    engine::GameObject* frame = seller->lukisanNormal->Prefab()->Instantiate(nullptr);
    auto* painting = frame->GetComponent<LukisanScript>();
    ASSERT_TRUE(painting && painting->mesh);
    painting->SetItemProperties("pic-a");
    engine::MaterialPropertyBlock block;
    painting->mesh->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetTexture("_BaseMap", ""), "Sprites/Items/Vase");
    painting->SetItemProperties("pic-missing");
    EXPECT_EQ(painting->GetItemProperties(), "pic-missing");
    painting->mesh->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetTexture("_BaseMap", ""), "Sprites/Items/Vase") << "an unknown picture keeps what the frame shows";
    painting->SetItemProperties("");
    EXPECT_EQ(painting->GetItemProperties(), "pic-missing");
}

} // namespace
