/*
 * Copies a cutscene, recasts the copy for one NPC, and swaps an authored marker for a run-time
 * action. Cast carries over every authored event entry, the marker included, so BindAcceptMarks
 * can still find it in the copy afterwards.
 */
#include "game/quests/mini/MiniQuestCutscene.h"

#include "engine/core/Transform.h"
#include "game/quests/npc/NPCControllerScript.h"

namespace {

// A list of the same authored entries, without the listeners added at run time.
engine::EventList<> Authored(const engine::EventList<>& list, bool dropFirst)
{
    engine::EventList<> fresh;
    const auto& entries = list.persistent();
    // With dropFirst, {mark, A, B} becomes {A, B}; the other entries keep their order.
    for (std::size_t i = dropFirst ? 1 : 0; i < entries.size(); ++i) fresh.AddPersistent(entries[i]);
    return fresh;
}

bool Marked(const engine::EventList<>& list)
{
    // Just the first entry is compared, so a mark further down the list is not recognised. The
    // empty test has to come first because front() needs an entry.
    return !list.persistent().empty() && list.persistent().front().method == MiniQuestCutscene::kAcceptMark;
}

} // namespace

MultiNPCCutsceneStuff MiniQuestCutscene::Cast(const MultiNPCCutsceneStuff& source, const std::string& questID, NPCControllerScript* npc,
                                              const std::shared_ptr<NPCIconData>& npcData, engine::Transform* lookTarget)
{
    MultiNPCCutsceneStuff scene = source;
    scene.questID = questID;
    if (scene.NPCPositions.empty()) scene.NPCPositions.emplace_back();
    MultiNPCCutscenePos& first = scene.NPCPositions.front();
    first.NPC = npc;
    // Without an NPC both positions of the first place become null. Further places in the list
    // stay as authored.
    first.cutscenePos = npc ? npc->transform() : nullptr;
    first.donePos = first.cutscenePos;
    for (MultiNPCCutsceneDialogue& line : scene.dialogues) {
        line.dialogueData.onDialogueStart = Authored(line.dialogueData.onDialogueStart, false);
        line.dialogueData.onDialogueEnd = Authored(line.dialogueData.onDialogueEnd, false);
        line.dialogueData.NPCData = npcData;
        line.talkingNPC = npc;
        line.mainCamTarget = lookTarget;
    }
    return scene;
}

bool MiniQuestCutscene::BindAcceptMarks(MultiNPCCutsceneStuff& scene, const std::function<void()>& accept)
{
    bool found = false;
    for (MultiNPCCutsceneDialogue& line : scene.dialogues) {
        for (engine::EventList<>* list : {&line.dialogueData.onDialogueStart, &line.dialogueData.onDialogueEnd}) {
            if (!Marked(*list)) continue;
            *list = Authored(*list, true);
            // The list was rebuilt without its mark just before, so a second pass over the same
            // scene finds nothing and adds no second action. A scene with several marked lists
            // gets the action on each of them.
            list->AddListener(accept);
            found = true;
        }
    }
    return found;
}
