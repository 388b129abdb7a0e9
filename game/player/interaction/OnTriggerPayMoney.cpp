#include "game/player/interaction/OnTriggerPayMoney.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/interaction/InteractionButtonScript.h"

void OnTriggerPayMoney::CheckAndPayMoney()
{
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!game || game->GetCurrency(type) < valueNeeded) {
        if (PlayerNotices* notices = PlayerNotices::Registered(); notices && !notEnoughMoneyStringID.empty())
            notices->AddBanner(notEnoughMoneyStringID, {}, true, {}, 3.0f);
        OnNotEnoughMoney.Invoke();
        return;
    }
    game->AddCurrency(type, -valueNeeded, false);
    OnMoneyGiven.Invoke();
}

void OnTriggerPayMoney::OpenHud()
{
    // The money display is reached through the screen manager, which this build does not have yet.
}

void OnTriggerPayMoney::ShowButtonPanels(InteractionButtonScript& button)
{
    if (valueNeeded > 0.0f) button.ShowPrice(type, valueNeeded);
    else button.SetPricePanel(false);
    button.SetPopularityPanel(false);
}

void OnTriggerPayMoney::Register()
{
    engine::TypeRegistry::Component<OnTriggerPayMoney>("OnTriggerPayMoney")
        .Base<TriggerEventBaseClass>()
        .Field("type", &OnTriggerPayMoney::type)
        .Field("valueNeeded", &OnTriggerPayMoney::valueNeeded)
        .Field("OnNotEnoughMoney", &OnTriggerPayMoney::OnNotEnoughMoney)
        .Field("notEnoughMoneyStringID", &OnTriggerPayMoney::notEnoughMoneyStringID)
        .Field("OnMoneyGiven", &OnTriggerPayMoney::OnMoneyGiven)
        .Method("CheckAndPayMoney", &OnTriggerPayMoney::CheckAndPayMoney);
}
