#pragma once
#include "game/data/CurrencyType.h"
#include "game/quests/steps/BaseQuestExecution.h"

// Adds an amount of a currency to the balance.
class AddMoneyExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // Announce the gain.
    bool usePopUp = false;
    // The currency.
    CurrencyType type = CurrencyType::Lp;
    // The signed amount.
    float value = 0.0f;

    // Adds value to the balance of type through the game manager; nothing in a scene without one.
    void Execute(const Args& args) override;
};
