#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace engine {
class Image;
}
class ButtonWithSound;
class LocalisedTextLabel;
class MiniQuestCardDescription;
class MiniQuestHolder;
class QuestJournal;

// One accepted mini-quest in the journal: its kind's icon, title, one line per counter and a mark
// button that asks the journal to mark the quest's target on the map.
class MiniQuestCard : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The kind's icon.
    engine::Ref<engine::Image> npcIcon;
    // The quest's title.
    engine::Ref<LocalisedTextLabel> questName;
    // Asks for the map marker of the quest's target.
    engine::Ref<ButtonWithSound> markQuestButton;
    // The counter lines, by counter.
    std::vector<engine::Ref<MiniQuestCardDescription>> descriptions;
    // The kinds' icons: 0 bounty, 1 delivery.
    std::vector<engine::Sprite> questIcons;

    // Shows the holder: a bounty's counters with their objective icons, a delivery's with each
    // receiver's line; lines past the counters are hidden. The mark button asks the journal at once.
    void AssignCard(const MiniQuestHolder& holder, QuestJournal* journal);

private:
    void SetIcon(std::size_t kind);
};
