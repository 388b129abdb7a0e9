/*
 * Checks the money display: how balances are written, when they are refreshed and which rows an
 * opening shows. Balances are changed through GameManager, and the labels are read straight after,
 * with no frame run in between. One test goes through Init and the other through AnimOpen alone,
 * so each must bring the amounts up to date by itself.
 */
#include "game/ui/widgets/MoneyHUDDisplayScript.h"

#include "UiGameTest.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace {

class MoneyHUDDisplayScriptTest : public UiGameTest {
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Money HUD");
        hud = object->AddComponent<MoneyHUDDisplayScript>();
        hud->anim = object->AddComponent<AnimationOpenClose>();
        hud->anim->TargetObject = object;
        hud->moneyDisplay = engine::GameObject::Create("Lp row");
        hud->moneyText = hud->moneyDisplay->AddComponent<engine::Label>();
        hud->crystelDisplay = engine::GameObject::Create("Crystal row");
        hud->crystalText = hud->crystelDisplay->AddComponent<engine::Label>();
    }

    MoneyHUDDisplayScript* hud = nullptr;
};

TEST_F(MoneyHUDDisplayScriptTest, ShowsBalancesGroupedWithoutUnitAndFollowsChanges)
{
    // Set before Init, so the first text must come from reading the current balance. The later
    // change reaches the label with no further call on the display.
    GameManager::Instance()->SetMoneyCrsytal(2500);
    hud->Init();
    EXPECT_EQ(hud->crystalText->text(), "2.500");
    EXPECT_EQ(hud->moneyText->text(), "0");
    GameManager::Instance()->SetMoneyLp(1234567);
    EXPECT_EQ(hud->moneyText->text(), "1.234.567");
}

TEST_F(MoneyHUDDisplayScriptTest, OpenShowsOnlyTheListedRowsWithFreshAmounts)
{
    hud->AnimOpen({CurrencyType::Crystal});
    EXPECT_FALSE(hud->moneyDisplay->activeSelf());
    EXPECT_TRUE(hud->crystelDisplay->activeSelf());
    EXPECT_TRUE(hud->anim->IsAnimating());
    hud->AnimClose();
    // Changed while the display is closing and then shown as 1.000, so opening reads the balance
    // afresh and drops the fraction.
    GameManager::Instance()->SetMoneyLp(1000.4f);
    hud->AnimOpen({CurrencyType::Lp, CurrencyType::Crystal});
    EXPECT_TRUE(hud->moneyDisplay->activeSelf());
    EXPECT_TRUE(hud->crystelDisplay->activeSelf());
    EXPECT_EQ(hud->moneyText->text(), "1.000");
}

} // namespace
