/*
 * Charges the player an amount of one currency and reports success or refusal through a sound,
 * notices and events. CheckAndPayMoney does the payment in a single pass, while ShowButtonPanels
 * puts the same amount and currency on the interaction button beforehand.
 */
#include "game/player/interaction/OnTriggerPayMoney.h"

#include "engine/content/TypeRegistry.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/TriggerHudPanels.h"

void OnTriggerPayMoney::CheckAndPayMoney()
{
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    PlayerNotices* notices = PlayerNotices::Registered();
    // An exact balance is enough: 100 pays a price of 100, while 99 is refused. Without a
    // GameManager the payment is refused as well.
    if (!game || game->GetCurrency(type) < valueNeeded) {
        if (notices && !notEnoughMoneyStringID.empty()) notices->AddBanner(notEnoughMoneyStringID, {}, true, {}, 3.0f);
        OnNotEnoughMoney.Invoke();
        return;
    }
    // The amount is taken before OnMoneyGiven is raised, so its listeners see the balance after
    // payment.
    game->AddCurrency(type, -valueNeeded, false);
    if (AudioManager::HasInstance() && !moneyGivenAudioID.empty()) AudioManager::Instance()->PlaySFX(moneyGivenAudioID);
    if (notices && !moneyGivenStringID.empty()) notices->AddBanner(moneyGivenStringID, {}, true, {}, 3.0f);
    OnMoneyGiven.Invoke();
}

void OnTriggerPayMoney::OpenHud() { TriggerHudPanels::OpenMoney(type); }

// Called by InteractionButtonManager on a reused button, so both panels are set in every case;
// otherwise a free trigger could show the price of the one before it.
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
        .Field("moneyGivenStringID", &OnTriggerPayMoney::moneyGivenStringID)
        .Field("moneyGivenAudioID", &OnTriggerPayMoney::moneyGivenAudioID)
        .Method("CheckAndPayMoney", &OnTriggerPayMoney::CheckAndPayMoney);
}
