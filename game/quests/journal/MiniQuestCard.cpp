/*
 * Fills one mini-quest card of the journal from a holder. AssignCard finds the kind of quest by
 * casting the holder's data, sets the icon by kind and sends each description line through
 * ShowLine, with its numbers from Counter. It then sets the title and ties the mark button to the
 * journal's popup. Nothing here watches the holder, so the card shows the counters as they stood
 * when it was assigned.
 */
#include "game/quests/journal/MiniQuestCard.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/quests/journal/MiniQuestCardDescription.h"
#include "game/quests/journal/QuestJournal.h"
#include "game/quests/mini/BountyMiniQuestData.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestHolder.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <memory>
#include <string>

#include <fmt/format.h>

namespace {

// "current/target" of counter i, each in its shortest form.
std::string Counter(const MiniQuestHolder& holder, std::size_t i)
{
    // CurrentProgress is indexed without a check, so the caller must keep i inside it. A counter
    // with no entry in MaxProgress gets the target 0.
    const float target = i < holder.MaxProgress.size() ? holder.MaxProgress[i] : 0.0f;
    return fmt::format("{}/{}", holder.CurrentProgress[i], target);
}

// Shows or hides the line; a shown one gets its text (when given), counter and icon.
void ShowLine(MiniQuestCardDescription* line, bool shown, const std::string& textID = {}, const std::string& counter = {},
              bool icon = false)
{
    if (!line) return;
    line->gameObject()->SetActive(shown);
    if (!shown) return;
    // An empty id keeps the text the line already has.
    if (line->desc && !textID.empty()) line->desc->SetStringID(textID);
    if (line->progress) line->progress->SetText(counter);
    if (line->objIcon) line->objIcon->gameObject()->SetActive(icon);
}

} // namespace

void MiniQuestCard::Register()
{
    engine::TypeRegistry::Component<MiniQuestCard>("MiniQuestCard")
        .Field("npcIcon", &MiniQuestCard::npcIcon)
        .Field("questName", &MiniQuestCard::questName)
        .Field("markQuestButton", &MiniQuestCard::markQuestButton)
        .Field("descriptions", &MiniQuestCard::descriptions)
        .Field("questIcons", &MiniQuestCard::questIcons);
}

void MiniQuestCard::SetIcon(std::size_t kind)
{
    // With too few icons in the content the card keeps the sprite it has.
    if (npcIcon && kind < questIcons.size()) npcIcon->SetSprite(questIcons[kind]);
}

void MiniQuestCard::AssignCard(const MiniQuestHolder& holder, QuestJournal* journal)
{
    if (npcIcon) npcIcon->SetColor(glm::vec4(1.0f));
    const BaseMiniQuestData* data = holder.MiniQuestData.get();
    const std::size_t counters = holder.CurrentProgress.size();
    if (const auto* bounty = dynamic_cast<const BountyMiniQuestData*>(data)) {
        SetIcon(0);
        for (std::size_t i = 0; i < descriptions.size(); ++i) {
            const bool shown = i < bounty->EnemyBounties().size() && i < counters;
            ShowLine(descriptions[i].get(), shown, bounty->QuestDescID(), shown ? Counter(holder, i) : std::string(), true);
        }
    } else if (const auto* delivery = dynamic_cast<const DeliveryMiniQuestData*>(data)) {
        SetIcon(1);
        const auto& deliveries = delivery->DeliveryDatas();
        for (std::size_t i = 0; i < descriptions.size(); ++i) {
            // The counters alone decide what shows; a counter without a delivery entry still gets
            // its line, with the text left as it was.
            const bool shown = i < counters;
            ShowLine(descriptions[i].get(), shown, shown && i < deliveries.size() ? deliveries[i].descStringID : std::string(),
                     shown ? Counter(holder, i) : std::string(), false);
        }
    } else {
        for (const auto& line : descriptions) ShowLine(line.get(), false);
    }
    // Null data fails both casts above, so the lines are already hidden by now; title and button
    // stay as they were.
    if (!data) return;
    if (questName) questName->SetStringID(data->QuestTitleID());
    if (!markQuestButton || !journal) return;
    engine::Ref<QuestJournal> owner(journal);
    const std::string target = QuestJournal::TargetName(data->markableTargetIDEnum);
    const std::string scene = data->sceneLocation;
    // Clearing first keeps a card that is assigned again from opening the popup for its earlier
    // quest too.
    markQuestButton->onClick.RemoveAllListeners();
    // The lambda holds its own copies of the strings, so a click does not need the holder any
    // more, and it tests the journal reference before using it.
    markQuestButton->onClick.AddListener(this, [owner, target, scene] {
        if (owner) owner->ShowMarkQuestPopup(target, scene);
    });
}
