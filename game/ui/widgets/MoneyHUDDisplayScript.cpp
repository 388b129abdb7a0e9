/*
 * Keeps two currency labels in step with the game manager and opens or closes the display around
 * them. Init connects the balance events; from then on each event writes its own label. Refresh
 * reads both balances and sends them through the same two handlers, so pulled and pushed values
 * are formatted alike.
 */
#include "game/ui/widgets/MoneyHUDDisplayScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

#include <algorithm>

void MoneyHUDDisplayScript::Register()
{
    engine::TypeRegistry::Component<MoneyHUDDisplayScript>("MoneyHUDDisplayScript")
        .Field("moneyDisplay", &MoneyHUDDisplayScript::moneyDisplay)
        .Field("moneyText", &MoneyHUDDisplayScript::moneyText)
        .Field("crystelDisplay", &MoneyHUDDisplayScript::crystelDisplay)
        .Field("crystalText", &MoneyHUDDisplayScript::crystalText)
        .Field("anim", &MoneyHUDDisplayScript::anim)
        .Method("Init", &MoneyHUDDisplayScript::Init)
        .Method("AnimClose", &MoneyHUDDisplayScript::AnimClose)
        .Method("OnLpChanged", &MoneyHUDDisplayScript::OnLpChanged)
        .Method("OnCrystalChanged", &MoneyHUDDisplayScript::OnCrystalChanged);
}

void MoneyHUDDisplayScript::Init()
{
    // The manager is used without a test, so it must exist before Init runs.
    GameManager* game = GameManager::Instance();
    game->OnLpChange.AddListener(this, [this](float balance) { OnLpChanged(balance); });
    game->OnCrystalChange.AddListener(this, [this](float balance) { OnCrystalChanged(balance); });
    Refresh();
}

void MoneyHUDDisplayScript::AnimOpen(const std::vector<CurrencyType>& currencies)
{
    // The rows and amounts are set before the animation starts, so the display does not open with
    // the rows or balances of an earlier call.
    SetDisplay(currencies);
    Refresh();
    if (anim) anim->AnimationOpen();
}

void MoneyHUDDisplayScript::AnimClose()
{
    if (anim) anim->AnimationClose();
}

void MoneyHUDDisplayScript::SetDisplay(const std::vector<CurrencyType>& currencies)
{
    // Only membership counts: order and duplicates make no difference, an empty list hides both
    // rows, and a currency other than these two has no row here.
    auto listed = [&](CurrencyType type) { return std::find(currencies.begin(), currencies.end(), type) != currencies.end(); };
    if (moneyDisplay) moneyDisplay->SetActive(listed(CurrencyType::Lp));
    if (crystelDisplay) crystelDisplay->SetActive(listed(CurrencyType::Crystal));
}

void MoneyHUDDisplayScript::OnLpChanged(float balance)
{
    if (moneyText) moneyText->SetText(GameManager::Instance()->GetFormattedCurrency(CurrencyType::Lp, balance, false));
}

void MoneyHUDDisplayScript::OnCrystalChanged(float balance)
{
    if (crystalText) crystalText->SetText(GameManager::Instance()->GetFormattedCurrency(CurrencyType::Crystal, balance, false));
}

void MoneyHUDDisplayScript::Refresh()
{
    GameManager* game = GameManager::Instance();
    OnLpChanged(game->GetCurrency(CurrencyType::Lp));
    OnCrystalChanged(game->GetCurrency(CurrencyType::Crystal));
}
