/*
 * Checks that the currency display reads both balances when enabled, follows their change events,
 * and stops following once disabled.
 */
#include "game/ui/widgets/UICurrencyScript.h"

#include "UiGameTest.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"

namespace {

class UICurrencyScriptTest : public UiGameTest {};

TEST_F(UICurrencyScriptTest, FollowsBothBalancesOnlyWhileEnabled)
{
    // Set before the display exists, so "2.500" must be read on enabling and can't come from an
    // event. Dots group the thousands.
    GameManager::Instance()->SetMoneyCrsytal(2500);
    engine::GameObject* object = engine::GameObject::Create("Currencies");
    // Kept inactive until both labels are assigned, because enabling writes to them.
    object->SetActive(false);
    auto* currencies = object->AddComponent<UICurrencyScript>();
    currencies->textLp = engine::GameObject::Create("Lp")->AddComponent<engine::Label>();
    currencies->textCrystal = engine::GameObject::Create("Crystal")->AddComponent<engine::Label>();
    object->SetActive(true);
    EXPECT_EQ(currencies->textCrystal->text(), "2.500");
    EXPECT_EQ(currencies->textLp->text(), "0");
    GameManager::Instance()->SetMoneyLp(1234567);
    EXPECT_EQ(currencies->textLp->text(), "1.234.567");
    object->SetActive(false);
    GameManager::Instance()->SetMoneyLp(5);
    EXPECT_EQ(currencies->textLp->text(), "1.234.567") << "a disabled display left the events";
}

} // namespace
