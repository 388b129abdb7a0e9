/*
 * Implements a list row that toggles between selected and not selected and passes each toggle to
 * its owner. Show binds it to a quest and an owner, and ResetComponent undoes that so the row can
 * be reused.
 */
#include "game/core/cheats/CompleteQuestButton.h"

#include "engine/content/TypeRegistry.h"

void CompleteQuestButton::OnSelect()
{
    // The flag flips first, so the call below reports the new state: the first click after Show
    // adds the quest, the second removes it.
    isSelected = !isSelected;
    if (Indicator) Indicator->SetActive(isSelected);
    QuestSelection* owner = cheatInstance.get();
    if (!owner || QuestID.empty()) return;
    if (isSelected) owner->AddSelectedQuest(QuestID);
    else owner->RemoveSelectedQuest(QuestID);
}

void CompleteQuestButton::Show(QuestSelection* owner, const std::string& questID)
{
    cheatInstance = owner;
    if (Indicator) Indicator->SetActive(false);
    // Set directly, without telling the owner, so showing a row never alters the selection.
    isSelected = false;
    if (text) text->SetText(questID);
    QuestID = questID;
}

void CompleteQuestButton::ResetComponent()
{
    QuestID.clear();
    if (text) text->SetText("");
    if (Indicator) Indicator->SetActive(false);
    cheatInstance.Reset();
    isSelected = false;
    gameObject()->SetActive(false);
}

void CompleteQuestButton::Register()
{
    engine::TypeRegistry::Component<CompleteQuestButton>("CompleteQuestButton")
        .Field("QuestID", &CompleteQuestButton::QuestID)
        .Field("text", &CompleteQuestButton::text)
        .Field("Indicator", &CompleteQuestButton::Indicator)
        .Field("cheatInstance", &CompleteQuestButton::cheatInstance)
        .Field("isSelected", &CompleteQuestButton::isSelected)
        .Method("OnSelect", &CompleteQuestButton::OnSelect)
        .Method("ResetComponent", &CompleteQuestButton::ResetComponent);
}
