#pragma once
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/data/MapMarkablePlace.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
} // namespace engine
namespace BuildSystem {
class BuildItem;
}
class ButtonWithSound;
class LocalisedTextLabel;
class MonsterDataItem;
class SummonRecipeTable;
class UIMonsterDexPrefabScript;
class UIMonsterInfoScript;

// The monster dex: a numbered tile per registered monster (dark until discovered); the selected
// one's info, where it is summoned, its recipe's ingredients with their detail popups and map
// buttons, and for a Legendary monster the chances of its recipes. Opened under its screen key.
class UIMonsterDexScript : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the dex key with its open sound.
    UIMonsterDexScript();

    // Text ID of the location popup for a monster without a summon location.
    static constexpr const char* kUnknownLocationID = "dex-summon-location-unknown";

    // The panel that shows the selected monster.
    engine::Ref<UIMonsterInfoScript> _monsterInfoScript;
    // Parent of the tiles.
    engine::Ref<engine::Transform> _monsterScrollRectParent;
    // The tile template (carries a UIMonsterDexPrefabScript).
    std::shared_ptr<engine::Template> _monsterPrefab;
    // Where and from what the monster is summoned.
    engine::Ref<engine::GameObject> _summonGroup;
    // Shown instead for monsters that cannot be summoned.
    engine::Ref<engine::GameObject> _getMonsterExclusive;
    // The ingredient detail popup.
    engine::Ref<OpenClosePopUp> _popupDetailSummon;
    // The ingredient buttons' images, by position.
    std::vector<engine::Ref<engine::Image>> _summonImages;
    // The ingredient buttons' names, by position.
    std::vector<engine::Ref<LocalisedTextLabel>> _summonItemText;
    // The ingredient buttons, by position.
    std::vector<engine::Ref<ButtonWithSound>> _summonBtn;
    // The detail popup's description.
    engine::Ref<LocalisedTextLabel> _popupDesc;
    // The detail popup's picture.
    engine::Ref<engine::Image> _popupSprite;
    // The detail popup's map button.
    engine::Ref<ButtonWithSound> _popupItemDetailMarkBtn;
    // The summon location popup.
    engine::Ref<OpenClosePopUp> _popupLocationSummon;
    // The location popup's description.
    engine::Ref<LocalisedTextLabel> _popupLocationDesc;
    // The location popup's picture.
    engine::Ref<engine::Image> _popupLocationSprite;
    // The location popup's map button.
    engine::Ref<ButtonWithSound> _popupLocationMarkBtn;
    // The popup that confirms marking a place on the map.
    engine::Ref<OpenClosePopUp> _confirmMarkPopup;
    // Its confirm button.
    engine::Ref<ButtonWithSound> _confirmMarkBtn;
    // Opens the chance panel; shown for Legendary monsters of a known faction with ingredients.
    engine::Ref<engine::GameObject> _chanceBtn;
    // The chance panel's rows for the first three ingredients.
    std::vector<engine::Ref<engine::GameObject>> _chanceRows;
    // The first row's images.
    std::vector<engine::Ref<engine::Image>> _item1Images;
    // The first row's names.
    std::vector<engine::Ref<LocalisedTextLabel>> _item1Text;
    // The second row's images.
    std::vector<engine::Ref<engine::Image>> _item2Images;
    // The second row's names.
    std::vector<engine::Ref<LocalisedTextLabel>> _item2Text;
    // The third row's images.
    std::vector<engine::Ref<engine::Image>> _item3Images;
    // The third row's names.
    std::vector<engine::Ref<LocalisedTextLabel>> _item3Text;
    // The first row's chance.
    engine::Ref<engine::Label> _chanceBasicText;
    // The second row's chance.
    engine::Ref<engine::Label> _chanceRareText;
    // The third row's chance.
    engine::Ref<engine::Label> _chanceLegendaryText;
    // The summoning recipes the chances are computed from.
    std::shared_ptr<SummonRecipeTable> recipeTable;

    // Once, when the saved game has loaded and the monster registry exists: a tile per monster in
    // registry order (hidden monsters' tiles inactive), then the first visible monster selected.
    void Initialize();
    // A tile's click: shows its monster's info, ingredients, location, chance button and panel, moves
    // the selection marker and shows the summon group or the exclusive note.
    void SelectMonsterTile(UIMonsterDexPrefabScript* tile);
    // The badges, the picture, the blocker, the name and the description of the monster.
    void ShowMonsterInfo(const MonsterDataItem& monster);
    // One ingredient button per ingredient that has a button, the rest hidden; warns once per monster
    // that has more ingredients than buttons.
    void ShowSummonIngredients(const MonsterDataItem& monster);
    // Opens the ingredient detail popup with the ingredient.
    void OpenIngredientDetail(const BuildSystem::BuildItem& ingredient);
    // Fills the detail popup: the description with "{{item}}" as the name's text, the picture, and a
    // map button only for a place in a scene.
    void SetInfoMonsterSummon(const std::string& nameID, const std::string& descID, const engine::Sprite& sprite, MapMarkablePlace place,
                              const std::string& scene);
    // Fills the location popup (the unknown-place text when the monster names none); a map button only for a place in a scene.
    void ShowSummonLocation(const MonsterDataItem& monster);
    // Opens the confirmation; its confirm marks the place and closes the popup it came from.
    void OpenMarkConfirmPopup(MapMarkablePlace place, const std::string& scene, bool fromDetail);
    // Sets the map's quest marker on the target in the scene.
    void MarkOnMap(const std::string& targetName, const std::string& scene);
    // Fills the chance panel's rows with the monster's first three ingredients and the chance that
    // the first recipe holding each gives the monster; rows without an ingredient are hidden.
    void ShowChanceIngredients(const MonsterDataItem& monster);
    // Refreshes every tile's discovered look and shows the selected monster again.
    void Reset();
    // Resets, then opens like any popup.
    void OpenMenu() override;
    // Runs at the screens' step of the game manager's load: Initialize.
    void InitialiseScreen() override;

    // The chance, in whole percent, that the first recipe holding the ingredient gives the monster; "0%" without one.
    std::string ChanceText(const BuildSystem::BuildItem& ingredient, const std::string& monsterID) const;
    // The tiles, one per registered monster in registry order.
    const std::vector<engine::Ref<UIMonsterDexPrefabScript>>& tiles() const { return tiles_; }
    // The selected tile, or null.
    UIMonsterDexPrefabScript* selectedTile() const { return selected_.get(); }

private:
    bool IsDiscovered(const MonsterDataItem& monster) const;
    void BindMarkButton(ButtonWithSound* button, MapMarkablePlace place, const std::string& scene, bool fromDetail);

    std::vector<engine::Ref<UIMonsterDexPrefabScript>> tiles_;
    engine::Ref<UIMonsterDexPrefabScript> selected_;
    std::set<std::string> warnedIngredients_;
    bool initialised_ = false;
};
