#pragma once
#include "engine/content/DataAsset.h"
#include "engine/ui/Sprite.h"
#include "game/data/CurrencyType.h"
#include "game/data/ProbabilityGroup.h"

#include <memory>
#include <string>
#include <vector>

class ItemData;

namespace Brimlode::Spinvault {

// A lootbox case: its name and picture, its price, the weighted groups of items it draws from and
// the filler items shown around them on the strip.
class CaseConfig : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // Localisation id of the case's name.
    std::string caseNameID;
    // Picture of the case.
    engine::Sprite caseSprite;
    // Currency of the price.
    CurrencyType moneyType = CurrencyType::Lp;
    // Price of one draw.
    int BuyPrice = 0;
    // Items shown on the filler cards around the real ones.
    std::vector<std::shared_ptr<ItemData>> fillerItems;
    // Editor display of the total; not read at run time.
    std::string _totalProbability;
    // The weighted groups, in order.
    std::vector<Probability::ProbabilityGroup> probabilityGroups;
    // Serialised flag; not read at run time.
    bool isReceiveStarOnSpin = false;
    // The value shown in the lootbox tips text.
    float receiveStarValue = 1.0f;
    // Editor cache; not read at run time.
    int _cachedElementsCount = 0;
    // Editor cache; not read at run time.
    bool _elementsCountCached = false;

    // The items of all groups flattened, as BuildItemList last made them.
    const std::vector<std::shared_ptr<ItemData>>& ItemList() const { return itemList_; }
    // Rebuilds ItemList group after group, giving each item its group's trueProbability.
    void BuildItemList();
    // Draws a group by weight: r in [0, total), then the first group whose weight is above what is
    // left of r; -1 with a warning when no group has a positive weight.
    int PickGroupIndex() const;
    // Without an argument list: code -99 and false.
    virtual bool CanAfford(int& code) const;
    // The first argument is the balance in moneyType: below BuyPrice (or not a number) gives code -3
    // and false; an empty list has no balance: code -99 and false; otherwise code 1 and true.
    virtual bool CanAfford(int& code, const std::vector<float>& arguments) const;

private:
    std::vector<std::shared_ptr<ItemData>> itemList_;
};

} // namespace Brimlode::Spinvault
