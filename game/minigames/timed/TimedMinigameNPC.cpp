/*
 * Supplies the price check and dialogue starts that the minigame NPCs build on; the check only
 * compares the balance and takes no Lp.
 */
#include "game/minigames/timed/TimedMinigameNPC.h"

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/quests/cutscene/QuestDialogScript.h"

bool TimedMinigameNPC::CanAffordMinigame() const
{
    return GameManager::Instance()->GetCurrency(CurrencyType::Lp) >= static_cast<float>(playCost);
}

void TimedMinigameNPC::EnableDialogInteraction(bool enable)
{
    if (dialogueInteraction) dialogueInteraction->SetActive(enable);
}

void TimedMinigameNPC::OfferGame(const std::string& playID, const std::string& noMoneyID)
{
    if (dialogScript) dialogScript->StartStartingCutscene(CanAffordMinigame() ? playID : noMoneyID);
}

void TimedMinigameNPC::CommentResult(const std::string& dialogueID, Action onFinished, Action onDialogueOver)
{
    // Without a dialogScript, onDialogueOver runs before onFinished, so neither callback may rely
    // on the other having run first.
    if (dialogScript) dialogScript->StartStartingCutscene(dialogueID, {}, onDialogueOver, onDialogueOver);
    else if (onDialogueOver) onDialogueOver();
    if (onFinished) onFinished();
}
