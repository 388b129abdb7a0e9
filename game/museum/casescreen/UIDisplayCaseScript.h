#pragma once
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/InventoryType.h"
#include "game/museum/casescreen/UIDisplayCaseSkinPrefab.h"
#include "game/museum/casescreen/UIReplaceMonsterPrefab.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputField;
class Label;
class Transform;
} // namespace engine
class DisplayCaseManager;
class DisplayCaseScript;
class ItemData;
class UIMonsterInfoScript;
class UITabButton;

// The display case screen: the case's monster with its value, taking it back as a jar, putting a
// jar from the inventory in its place, the case's description, and buying and choosing its
// exterior and interior skins. Opened under its screen key for the case the player uses.
class UIDisplayCaseScript : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the display key with its open sound; escape stays blocked while it is open.
    UIDisplayCaseScript();

    // Jar item given back for a monster whose case names no jar.
    static constexpr const char* kEmptyJarID = "jar";
    // The tutorial quest a replace completes.
    static constexpr const char* kTutorialReplaceQuestID = "Story0-14";
    // The tutorial quest that must be claimed before it, completed by the first monster put in a case.
    static constexpr const char* kTutorialPreviousQuestID = "Story0-13";

    // One per tab page of _scrollRect, same order.
    std::vector<engine::Ref<UITabButton>> tabButtons;
    // Index of the shown tab.
    int _tabSelected = 0;
    // The case being edited.
    engine::Ref<DisplayCaseScript> _currentDisplayCase;
    // The panel of the exhibited monster.
    engine::Ref<UIMonsterInfoScript> _monsterInfoScript;
    // The remove button; shown only while the case holds a monster.
    engine::Ref<engine::GameObject> removeBtn;
    // The tab pages; only the selected one is active.
    std::vector<engine::Ref<engine::GameObject>> _scrollRect;
    // Parent of the exterior skin tiles.
    engine::Ref<engine::Transform> _exteriorParent;
    // Parent of the interior skin tiles.
    engine::Ref<engine::Transform> _interiorParent;
    // Template of a skin tile (carries a UIDisplayCaseSkinPrefab).
    std::shared_ptr<engine::Template> _displayUIPrefab;
    // The description shown.
    engine::Ref<engine::Label> _descriptionText;
    // Where the player types the description.
    engine::Ref<engine::InputField> _inputField;
    // The replace popup.
    engine::Ref<OpenClosePopUp> _replaceAnim;
    // The popup's panel of the monster now in the case.
    engine::Ref<UIMonsterInfoScript> _replaceCurrentMonsterInfo;
    // The popup's panel of the monster picked from the inventory.
    engine::Ref<UIMonsterInfoScript> _replaceSelectedMonsterInfo;
    // Parent of the jar entries.
    engine::Ref<engine::Transform> _replaceScrollRectParent;
    // Template of a jar entry (carries a UIReplaceMonsterPrefab).
    std::shared_ptr<engine::Template> _replaceMonsterPrefab;

    // The registered display case screen, or null.
    static UIDisplayCaseScript* Find();

    // Once per screen: one exterior and one interior tile per catalogue entry of the manager, bound to buy and choose it.
    void Initialize(const DisplayCaseManager& manager);
    // Sets a tile up for the exterior entry at index: its info, its buy and its choose button.
    void SetupExteriorSkinTile(UIDisplayCaseSkinPrefab* tile, const std::shared_ptr<ItemData>& entry, int index);
    // Sets a tile up for the interior entry at index: its info, its buy and its choose button.
    void SetupInteriorSkinTile(UIDisplayCaseSkinPrefab* tile, const std::shared_ptr<ItemData>& entry, int index);
    // Makes the case current: its monster and remove button, its owned and chosen skins, its description.
    void SetDisplayCase(DisplayCaseScript* displayCase);
    // Shows the old tab's button unselected, shows the tab at index and its button selected.
    void SwitchTab(int index);
    // Activates only the page of the selected tab.
    void RefreshScrollRect();
    // Copies the typed text to the description label and to the case.
    void SetDisplayDescription();

    // Chooses the owned exterior skin of the tile at index and rebuilds the case's skin object.
    void SelectSkinExterior(const std::shared_ptr<ItemData>& entry, int index);
    // Chooses the owned interior skin of the tile at index and rebuilds the case's skin object.
    void SelectSkinInterior(const std::shared_ptr<ItemData>& entry, int index);
    // Buys the exterior skin for the case when it is not owned and affordable, then saves; else the no-money banner.
    void BuySkinExterior(const std::shared_ptr<ItemData>& entry, int index);
    // Buys the interior skin for the case when it is not owned and affordable, then saves; else the no-money banner.
    void BuySkinInterior(const std::shared_ptr<ItemData>& entry, int index);

    // Gives the case's monster back as a jar (the empty jar when the case names none) and empties
    // the case; with no free slot in the bag or the hand, the full-inventory banner and nothing changes.
    void RemoveMonster();
    // Opens the replace popup with the case's monster and the jars of the bag and the hand.
    void ShowReplaceUI();
    // Lists the jars with a monster: the bag's, then the hand's.
    void FillReplaceList();
    // Adds an entry for each jar with a monster in the inventory, in slot order.
    void AddReplaceEntries(InventoryType inventory);
    // Makes the entry the pick and shows its monster.
    void SelectMonster(UIReplaceMonsterPrefab* entry);
    // Puts the picked jar's monster into the case, its old monster (if any) back into the inventory
    // first; nothing moves when that monster finds no room.
    void ReplaceMonster();
    // Closes the replace popup; the case shows its model and value again.
    void CloseReplaceUI();

    // Shows the monster on the panel: name, element, faction, picture, tier and the money it makes in a case.
    static void ShowMonsterInfo(UIMonsterInfoScript* panel, const MonsterCaptured& monster);
    // Shows no monster on the panel.
    static void ClearMonsterInfo(UIMonsterInfoScript* panel);

    // The exterior tiles, in catalogue order.
    std::vector<UIDisplayCaseSkinPrefab*> exteriorTiles() const { return exteriorTiles_.activeItems(); }
    // The interior tiles, in catalogue order.
    std::vector<UIDisplayCaseSkinPrefab*> interiorTiles() const { return interiorTiles_.activeItems(); }
    // The jar entries shown and hidden, in hand-out order.
    std::vector<UIReplaceMonsterPrefab*> jarEntries() const { return jarEntries_.activeItems(); }
    // The picked entry, or null.
    UIReplaceMonsterPrefab* selectedEntry() const { return selected_.get(); }

private:
    // During the tutorial a replace completes quest 13 (a monster put in a case), after its claim quest 14.
    void CompleteTutorialReplace();
    // One side of the case's skins: its tiles, the case's owned list and its choice.
    struct SkinSide {
        // The side's tiles.
        ComponentPool<UIDisplayCaseSkinPrefab>& tiles;
        // The skins the case owns on the side.
        std::vector<std::string>& owned;
        // The case's choice on the side.
        std::string& current;
        // Rebuilds the case's skin object of the side.
        void (DisplayCaseScript::*rebuild)();
    };
    // The exterior side of the current case (there must be one).
    SkinSide Exterior();
    // The interior side of the current case (there must be one).
    SkinSide Interior();
    // True when the case owns the skin on that side.
    static bool Owns(const SkinSide& side, const std::string& skinID);
    // Locks the side's tiles the case does not own and marks its chosen one.
    static void ShowSkins(const SkinSide& side);
    // Chooses an owned skin of the side and rebuilds its object.
    void SelectSkin(const SkinSide& side, const std::shared_ptr<ItemData>& entry, int index);
    // Buys a skin of the side that is not owned and affordable, else refuses.
    void BuySkin(const SkinSide& side, const std::shared_ptr<ItemData>& entry, int index);
    // The main panel and the remove button follow the current case's monster.
    void ShowCaseMonster();

    // One exterior tile per catalogue entry.
    ComponentPool<UIDisplayCaseSkinPrefab> exteriorTiles_;
    // One interior tile per catalogue entry.
    ComponentPool<UIDisplayCaseSkinPrefab> interiorTiles_;
    // The replace popup's jar entries.
    ComponentPool<UIReplaceMonsterPrefab> jarEntries_;
    // The picked entry, or none.
    engine::Ref<UIReplaceMonsterPrefab> selected_;
    // Set once the skin tiles are made.
    bool initialised_ = false;
};
