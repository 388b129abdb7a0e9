/*
 * Describes a whole cutscene to the content registry, so that its fades, spots, shared camera and
 * lines can be filled in by field name.
 */
#include "game/quests/cutscene/MultiNPCCutsceneStuff.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void MultiNPCCutsceneStuff::Register()
{
    // NPCPositions and dialogues are lists of records that have a Register of their own. The
    // strings stand apart from the members, so renaming a member leaves its registered name
    // unchanged.
    engine::TypeRegistry::Record<MultiNPCCutsceneStuff>("MultiNPCCutsceneStuff")
        .Field("questID", &MultiNPCCutsceneStuff::questID)
        .Field("beginCutsceneFadeToBlackDur", &MultiNPCCutsceneStuff::beginCutsceneFadeToBlackDur)
        .Field("beginCutsceneFadeInDur", &MultiNPCCutsceneStuff::beginCutsceneFadeInDur)
        .Field("endCutsceneFadeToBlackDur", &MultiNPCCutsceneStuff::endCutsceneFadeToBlackDur)
        .Field("endCutsceneFadeInDur", &MultiNPCCutsceneStuff::endCutsceneFadeInDur)
        .Field("NPCPositions", &MultiNPCCutsceneStuff::NPCPositions)
        .Field("playerCutscenePos", &MultiNPCCutsceneStuff::playerCutscenePos)
        .Field("playerDonePos", &MultiNPCCutsceneStuff::playerDonePos)
        .Field("allDialoguesCam", &MultiNPCCutsceneStuff::allDialoguesCam)
        .Field("allDialoguesCamSwitchType", &MultiNPCCutsceneStuff::allDialoguesCamSwitchType)
        .Field("dialogues", &MultiNPCCutsceneStuff::dialogues);
}
