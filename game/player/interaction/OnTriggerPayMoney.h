#pragma once
#include "engine/content/EventList.h"
#include "game/data/CurrencyType.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <string>

// A payment gate: pressing its button pays valueNeeded of a currency, or tells the player it is short.
class OnTriggerPayMoney : public TriggerEventBaseClass {
public:
    // The currency paid.
    CurrencyType type = CurrencyType::Lp;
    // The amount paid.
    float valueNeeded = 0.0f;
    // Raised when the balance is short.
    engine::EventList<> OnNotEnoughMoney;
    // Notice shown when the balance is short; empty shows none.
    std::string notEnoughMoneyStringID = "pay-interaction-not-enough-money";
    // Raised after paying.
    engine::EventList<> OnMoneyGiven;
    // Notice shown after paying; empty shows none.
    std::string moneyGivenStringID;
    // Sound played after paying; empty plays none.
    std::string moneyGivenAudioID = "Pay";

    // Pays or refuses.
    void Execute() override { CheckAndPayMoney(); }
    // Pays valueNeeded with its sound and notice and raises OnMoneyGiven, or shows the short notice and raises OnNotEnoughMoney.
    void CheckAndPayMoney();

    TriggerHud HudKind() const override { return TriggerHud::Money; }
    void OpenHud() override;
    void ShowButtonPanels(InteractionButtonScript& button) override;

    // Registers the type and its fields.
    static void Register();
};
