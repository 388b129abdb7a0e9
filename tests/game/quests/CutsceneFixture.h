#pragma once
#include "../core/StoreTest.h"
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "game/core/GameInputManager.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"
#include "game/quests/npc/NPCControllerScript.h"
#include "game/quests/npc/NPCQuestUtility.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <string>
#include <vector>

// The authored dialogue box, a runner on its own object, NPCs with a talk trigger and an animator,
// and scenes of lines whose texts are their ids.
class CutsceneFixture : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        MakeStore();
        std::vector<std::string> errors;
        engine::Assets::LoadTemplate("UI/Dialogue Box")->Instantiate(nullptr, errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        box = DialogueSceneInstance::Instance();
        runner = engine::GameObject::Create("Runner")->AddComponent<QuestDialogScript>();
        Frames();
    }

    // A line of the id, whose text is the id itself.
    static MultiNPCCutsceneDialogue Line(const std::string& id, const std::string& next = {})
    {
        LanguageLibraryManager::Instance()->LanguageLibrary[id] = {id, id};
        MultiNPCCutsceneDialogue line;
        line.dialogueStringID = id;
        line.nextDialogueID = next;
        return line;
    }
    // A line the NPC says.
    static MultiNPCCutsceneDialogue SaidBy(const std::string& id, NPCControllerScript* npc)
    {
        MultiNPCCutsceneDialogue line = Line(id);
        line.talkingNPC = npc;
        return line;
    }
    // A scene without fades.
    static MultiNPCCutsceneStuff Scene(const std::string& id, std::vector<MultiNPCCutsceneDialogue> lines)
    {
        MultiNPCCutsceneStuff scene;
        scene.questID = id;
        scene.beginCutsceneFadeToBlackDur = scene.beginCutsceneFadeInDur = 0.0f;
        scene.endCutsceneFadeToBlackDur = scene.endCutsceneFadeInDur = 0.0f;
        scene.dialogues = std::move(lines);
        return scene;
    }
    // An NPC with an animator and a talk trigger, standing at the origin.
    static NPCControllerScript* MakeNPC(const std::string& name)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Animator>()->parameters = {
            NPCControllerScript::kSpeedParameter, NPCControllerScript::kTalkingParameter, NPCControllerScript::kTalkingRandomParameter};
        auto* utility = object->AddComponent<NPCQuestUtility>();
        utility->interactionTrigger = engine::GameObject::Create(name + " Trigger");
        utility->interactionTrigger->transform()->SetParent(object->transform(), false);
        auto* npc = object->AddComponent<NPCControllerScript>();
        npc->questUtility = utility;
        return npc;
    }
    static bool Talking(const NPCControllerScript* npc) { return npc->animator->GetBool(NPCControllerScript::kTalkingParameter); }
    static bool TriggerOn(const NPCControllerScript* npc) { return npc->questUtility->interactionTrigger->activeSelf(); }
    static engine::Transform* Spot(const std::string& name, glm::vec3 at, float yaw = 0.0f)
    {
        engine::Transform* spot = engine::GameObject::Create(name)->transform();
        spot->SetPosition(at);
        spot->SetEulerAngles({0.0f, yaw, 0.0f});
        return spot;
    }
    // The id of the line on screen; empty when none is.
    std::string Shown() const { return box->currentDialogue ? box->currentDialogue->dialogueStringID : std::string(); }
    // The player's continue input, once the line is typed.
    void Continue() const
    {
        box->FinishTyping();
        box->NextDialogueOrChooseOption();
    }
    static bool DialogueMode() { return GameInputManager::Instance()->IsInDialogueCutscene(); }
    static bool PlayerFree()
    {
        const GameInputManager* input = GameInputManager::Instance();
        return !input->IsInDialogueCutscene() && input->MayPlayerAct() && input->MayPlayerLook() && !input->IsHeld(InputLock::Cursor);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    DialogueSceneInstance* box = nullptr;
    QuestDialogScript* runner = nullptr;
};
