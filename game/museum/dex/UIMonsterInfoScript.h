#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/data/MonsterElement.h"
#include "game/data/MonsterFaction.h"

#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
class LocalisedTextLabel;

// The panel that shows one monster: picture, name, description, tier, the money it makes in a case,
// and one element and one faction badge; a blocker covers it for an undiscovered or absent monster.
class UIMonsterInfoScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Text ID shown for an empty name or description.
    static constexpr const char* kUndiscoveredNameID = "ui-monster-name-undiscovered";

    // The monster's picture.
    engine::Ref<engine::Image> _monsterImage;
    // The letter drawn on the picture of a monster without a sprite.
    engine::Ref<engine::Label> _monsterLetter;
    // Colour of the picture of a discovered monster without a sprite.
    glm::vec4 _colorNoSprite{0.35f, 0.45f, 0.6f, 1.0f};
    // The name (text ID).
    engine::Ref<LocalisedTextLabel> _monsterName;
    // The description (text ID).
    engine::Ref<LocalisedTextLabel> _monsterDesc;
    // The tier as a roman numeral.
    engine::Ref<engine::Label> _monsterTier;
    // The money the monster makes in a display case.
    engine::Ref<engine::Label> _monsterGenerateLp;
    // One badge per element, indexed by the element's value.
    std::vector<engine::Ref<engine::GameObject>> _elements;
    // One badge per faction, indexed by the faction's value.
    std::vector<engine::Ref<engine::GameObject>> _factions;
    // Covers the panel for an undiscovered or absent monster.
    engine::Ref<engine::GameObject> _blocker;

    // Shows the name's text ID; an empty one shows the undiscovered name.
    void SetMonsterName(const std::string& id);
    // Shows the description's text ID; an empty one shows the undiscovered name.
    void SetMonsterDesc(const std::string& id);
    // The sprite in white when discovered, else a black silhouette; without a sprite a coloured tile
    // with the letter (black with "?" when undiscovered).
    void SetMonsterImage(const engine::Sprite& sprite, bool discovered, const std::string& letter);
    // The sprite in white; without a sprite the picture is transparent and no letter shows.
    void SetMonsterImage(const engine::Sprite& sprite);
    // "-" for 0, "I" to "V" for 1 to 5; any other tier leaves the label as it is.
    void SetTier(int tier);
    // Hides the shown element badge and shows the element's.
    void SetElement(MonsterElement element);
    // Hides the shown faction badge and shows the faction's.
    void SetFaction(MonsterFaction faction);
    // Hides the shown element badge and forgets it.
    void SetElementEmpty();
    // Hides the shown faction badge and forgets it.
    void SetFactionEmpty();
    // Shows or hides the blocker.
    void SetMonsterNotFound(bool on);
    // Writes the money as a whole number in the game's number format.
    void SetGenerateMoney(float value);

    // The element badge shown, or null.
    engine::GameObject* shownElement() const { return shownElement_.get(); }
    // The faction badge shown, or null.
    engine::GameObject* shownFaction() const { return shownFaction_.get(); }

private:
    static void ShowBadge(const std::vector<engine::Ref<engine::GameObject>>& badges, int index, engine::Ref<engine::GameObject>& shown);

    engine::Ref<engine::GameObject> shownElement_;
    engine::Ref<engine::GameObject> shownFaction_;
};
