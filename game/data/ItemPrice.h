#pragma once
#include "game/data/CurrencyType.h"

#include <vector>

// One currency offer of an item: buy and sell prices, each with phone and desktop values.
struct ItemPrice {
    // Adds the type to the content registry.
    static void Register();

    // Currency of the buy price.
    CurrencyType moneyType = CurrencyType::Lp;
    // The buy price differs per platform.
    bool isDifferentByPlatform = false;
    // Buy price used when the platform flag is clear.
    float buyPriceProtected = 0.0f;
    // Desktop buy price.
    float buyPricePCProtected = 0.0f;
    // Phone buy price.
    float buyPriceMobileProtected = 0.0f;
    // Currency paid when the item is sold.
    CurrencyType moneyTypeSell = CurrencyType::Lp;
    // Carried with the data; no rule reads it.
    bool usePercetange = false;
    // The sell price differs per platform.
    bool isDifferentByPlatformSell = false;
    // Sell price used when the sell flag is clear.
    float sellPriceProtected = 0.0f;
    // Desktop sell price.
    float sellPricePCProtected = 0.0f;
    // Phone sell price.
    float sellPriceMobileProtected = 0.0f;

    // The phone buy price when the platform flag is set, else the plain one.
    float BuyPrice() const { return isDifferentByPlatform ? buyPriceMobileProtected : buyPriceProtected; }
    // Writes the plain buy price.
    void SetBuyPrice(float value) { buyPriceProtected = value; }
    // The phone sell price when the sell flag is set, else the plain one.
    float SellPrice() const { return isDifferentByPlatformSell ? sellPriceMobileProtected : sellPriceProtected; }
    // Writes the plain sell price.
    void SetSellPrice(float value) { sellPriceProtected = value; }
    // The percentage flag.
    bool UsePercentage() const { return usePercetange; }
    // Sets the percentage flag.
    void SetUsePercentage(bool value) { usePercetange = value; }
    // Without an argument list: result -99, false.
    bool CanAfford(int& result) const;
    // The first argument is the payer's balance in moneyType: below BuyPrice (or not a number) gives
    // result -3 and false; otherwise, and for an empty list, result 1 and true.
    bool CanAfford(int& result, const std::vector<float>& arguments) const;
};
