/*
 * Registers the case asset and provides what a draw needs: the flat item list, a weighted choice
 * of group and a price check. The choice uses each group's probability, while trueProbability is
 * only handed to the items. BuildItemList has to run again after the groups change, or ItemList
 * keeps the earlier result.
 */
#include "game/data/CaseConfig.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/ItemData.h"

namespace Brimlode::Spinvault {

void CaseConfig::Register()
{
    // The group type is registered first, as the asset below has a list of it.
    Probability::ProbabilityGroup::Register();
    engine::TypeRegistry::Asset<CaseConfig>("CaseConfig")
        .Field("caseNameID", &CaseConfig::caseNameID)
        .Field("caseSprite", &CaseConfig::caseSprite)
        .Field("moneyType", &CaseConfig::moneyType)
        .Field("BuyPrice", &CaseConfig::BuyPrice)
        .Field("fillerItems", &CaseConfig::fillerItems)
        .Field("_totalProbability", &CaseConfig::_totalProbability)
        .Field("probabilityGroups", &CaseConfig::probabilityGroups)
        .Field("isReceiveStarOnSpin", &CaseConfig::isReceiveStarOnSpin)
        .Field("receiveStarValue", &CaseConfig::receiveStarValue)
        .Field("_cachedElementsCount", &CaseConfig::_cachedElementsCount)
        .Field("_elementsCountCached", &CaseConfig::_elementsCountCached);
}

void CaseConfig::BuildItemList()
{
    itemList_.clear();
    for (const Probability::ProbabilityGroup& group : probabilityGroups)
        for (const auto& item : group.items) {
            if (!item) continue;
            // Sets the value on the shared item itself, so an item found in two groups is listed
            // twice and receives the later group's value last.
            item->SetProbabilityInheritedFromGroup(group.trueProbability);
            itemList_.push_back(item);
        }
}

int CaseConfig::PickGroupIndex() const
{
    int total = 0;
    // Weights of zero or less count as nothing, as in the loop below, so the total matches the
    // weights walked there.
    for (const Probability::ProbabilityGroup& group : probabilityGroups) total += group.probability > 0 ? group.probability : 0;
    int r = engine::Random::Range(0, total);
    // With a total of 0 the loop is skipped, r goes unused and the call ends in the warning.
    for (std::size_t i = 0; total > 0 && i < probabilityGroups.size(); ++i) {
        const int weight = probabilityGroups[i].probability;
        if (weight <= 0) continue;
        // Weights 5, 0, 3 give a total of 8. With r = 6 the first group is passed and leaves 1,
        // the second is skipped, and 1 < 3 picks index 2.
        if (r < weight) return static_cast<int>(i);
        r -= weight;
    }
    engine::Log::Warning(
        "Something was wrong with the probabilities. Make sure there is at least one group with a probability. Returning -1");
    return -1;
}

bool CaseConfig::CanAfford(int& code) const
{
    code = -99;
    return false;
}

bool CaseConfig::CanAfford(int& code, const std::vector<float>& arguments) const
{
    if (arguments.empty()) return CanAfford(code);
    // Written as a negated >= so that a balance that is not a number is refused too. With a price
    // of 100, a balance of 100 passes and 99.5 gives -3.
    if (!(arguments.front() >= static_cast<float>(BuyPrice))) {
        code = -3;
        return false;
    }
    code = 1;
    return true;
}

} // namespace Brimlode::Spinvault
