/*
 * Registers the price record and tells whether a balance covers the buy price, answering with a
 * bool and a result code that agree: only code 1 comes with true.
 */
#include "game/data/ItemPrice.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void ItemPrice::Register()
{
    engine::TypeRegistry::Record<ItemPrice>("ItemPrice")
        .Field("moneyType", &ItemPrice::moneyType)
        .Field("isDifferentByPlatform", &ItemPrice::isDifferentByPlatform)
        .Field("buyPriceProtected", &ItemPrice::buyPriceProtected)
        .Field("buyPricePCProtected", &ItemPrice::buyPricePCProtected)
        .Field("buyPriceMobileProtected", &ItemPrice::buyPriceMobileProtected)
        .Field("moneyTypeSell", &ItemPrice::moneyTypeSell)
        .Field("usePercetange", &ItemPrice::usePercetange)
        .Field("isDifferentByPlatformSell", &ItemPrice::isDifferentByPlatformSell)
        .Field("sellPriceProtected", &ItemPrice::sellPriceProtected)
        .Field("sellPricePCProtected", &ItemPrice::sellPricePCProtected)
        .Field("sellPriceMobileProtected", &ItemPrice::sellPriceMobileProtected);
}

bool ItemPrice::CanAfford(int& result) const
{
    result = -99;
    return false;
}

bool ItemPrice::CanAfford(int& result, const std::vector<float>& arguments) const
{
    // The empty test must come first, since front() on an empty vector is undefined. A balance
    // equal to the price is enough: against a price of 50, 50 gives 1 and 49 gives -3.
    if (!arguments.empty() && !(arguments.front() >= BuyPrice())) {
        result = -3;
        return false;
    }
    result = 1;
    return true;
}
