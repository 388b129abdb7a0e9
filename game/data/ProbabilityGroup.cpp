/*
 * Registers the group's fields by name and reads a case's groups in two stages: the general reader
 * fills a local list, then one pass checks weights and items and reports faults through the load
 * context, counting groups from 0.
 */
#include "game/data/ProbabilityGroup.h"

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeRegistry.h"
#include "game/data/BuildItem.h"
#include "game/data/ItemData.h"

#include <set>

namespace Brimlode::Spinvault::Probability {

void ProbabilityGroup::Register()
{
    engine::TypeRegistry::Record<ProbabilityGroup>("ProbabilityGroup")
        .Field("items", &ProbabilityGroup::items)
        .Field("probability", &ProbabilityGroup::probability)
        .Field("trueProbability", &ProbabilityGroup::trueProbability)
        .Field("trueProbabilityDisplay", &ProbabilityGroup::trueProbabilityDisplay)
        .Field("cachedProbabilityForInternalEditorUse", &ProbabilityGroup::cachedProbabilityForInternalEditorUse)
        .Field("rarity", &ProbabilityGroup::rarity);
}

void ReadField(std::vector<ProbabilityGroup>& out, const engine::ContentValue& j, engine::LoadContext& c)
{
    std::vector<ProbabilityGroup> read;
    // The engine:: qualifier picks the general reader; an unqualified call would match this
    // overload and recurse.
    engine::ReadField(read, j, c);
    bool anyWeight = false;
    // Shared by the whole list, so an ID in group 0 that returns in group 2 is refused just like a
    // repeat within one group.
    std::set<std::string> seen;
    for (std::size_t g = 0; g < read.size(); ++g) {
        const ProbabilityGroup& group = read[g];
        const std::string where = "group " + std::to_string(g);
        if (group.probability < 0) c.Fail(where + " has the negative weight " + std::to_string(group.probability));
        // Weight 0 with no items passes this check.
        if (group.probability > 0 && group.items.empty())
            c.Fail(where + " has a weight but no items; a draw could hit it and find nothing");
        anyWeight = anyWeight || group.probability > 0;
        for (const auto& item : group.items) {
            if (!item) c.Fail(where + " lists an empty item");
            if (!dynamic_cast<const BuildSystem::BuildItem*>(item.get()))
                c.Fail(where + ": '" + item->ItemID() + "' is not an item the bag can hold");
            if (!seen.insert(item->ItemID()).second) c.Fail(where + ": '" + item->ItemID() + "' is listed twice; each item takes one card");
        }
    }
    // Weights 0, 0, 5 pass; 0, 0 or an empty list do not.
    if (!anyWeight) c.Fail("no group has a positive weight; the case could never draw an item");
    out = std::move(read);
}

} // namespace Brimlode::Spinvault::Probability
