#pragma once
#include "game/quests/cutscene/MultiNPCCutsceneStuff.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Transform;
}
class NPCControllerScript;
class NPCIconData;

// Makes a mini-quest's cutscene ready for one run with a given NPC: a copy of the shared data with
// the NPC cast in, so the data asset itself is never written.
class MiniQuestCutscene {
public:
    // The method name that marks the line at whose start or end a mini-quest is accepted.
    static constexpr const char* kAcceptMark = "AcceptMiniQuest";

    // A copy of the scene under the quest ID, the NPC at the first position (added when there is
    // none) standing where it stands, and the speaker, talking NPC and camera target of every line;
    // the lines' events keep only their authored entries.
    static MultiNPCCutsceneStuff Cast(const MultiNPCCutsceneStuff& source, const std::string& questID, NPCControllerScript* npc,
                                      const std::shared_ptr<NPCIconData>& npcData, engine::Transform* lookTarget);
    // Gives each event list whose first authored entry is the accept mark the accept action in its
    // place; true when a mark was found.
    static bool BindAcceptMarks(MultiNPCCutsceneStuff& scene, const std::function<void()>& accept);
};
