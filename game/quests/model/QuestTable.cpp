/*
 * Registers the quest table and checks, as a list is read, that following NextQuestID from each
 * quest comes to an end.
 */
#include "game/quests/model/QuestTable.h"

#include "engine/content/FieldCodec.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <utility>

namespace {

const QuestNPC* Definition(const std::vector<QuestNPC>& definitions, const std::string& id)
{
    // The first match wins when an ID occurs twice; an unknown ID gives null, which ends a walk in
    // FindCycle.
    auto found = std::find_if(definitions.begin(), definitions.end(), [&id](const QuestNPC& npc) { return npc.QuestID == id; });
    return found == definitions.end() ? nullptr : &*found;
}

} // namespace

void QuestTable::Register() { engine::TypeRegistry::Asset<QuestTable>("QuestTable").Field("quests", &QuestTable::quests); }

const QuestNPC* QuestTable::FindCycle(const std::vector<QuestNPC>& definitions)
{
    for (const QuestNPC& start : definitions) {
        const QuestNPC* at = &start;
        // A walk longer than the table has definitions has met one of them twice.
        for (std::size_t steps = 0; at && !at->NextQuestID.empty(); ++steps) {
            // With three definitions, A to B to A is still walking after three hops and returns A.
            // A quest that only leads into a circle is returned too.
            if (steps == definitions.size()) return &start;
            at = Definition(definitions, at->NextQuestID);
        }
    }
    return nullptr;
}

void ReadField(std::vector<QuestNPC>& out, const engine::ContentValue& j, engine::LoadContext& c)
{
    std::vector<QuestNPC> read;
    // The engine:: prefix matters: an unqualified call with these arguments would pick this same
    // overload and recurse without end.
    engine::ReadField(read, j, c);
    if (const QuestNPC* looped = QuestTable::FindCycle(read))
        c.Fail("the next quests of '" + looped->QuestID + "' lead back in a circle; a quest line must end");
    out = std::move(read);
}
