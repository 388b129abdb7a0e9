#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/data/InventoryType.h"
#include "game/data/MonsterElement.h"
#include "game/data/MonsterFaction.h"
#include "game/minigames/battle/MonsterBattle.h"
#include "game/minigames/battle/ui/UIBattleCupSelectionTile.h"
#include "game/minigames/battle/ui/UIBattleLevelTile.h"
#include "game/minigames/battle/ui/UIBattleMonsterSelectionTile.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
class ScrollRect;
class Template;
class Transform;
} // namespace engine
class BattleSystemManager;
class ButtonWithSound;

// The battle screen: the list of the scene's cups, and a cup's level screen with its levels, the
// level to fight next and the monsters of the player's jars, three of which make the line-up that
// pays the play price and starts the battle behind a transition. Opened under its screen key.
// The level screen counts and reads only the shown tiles, so a line-up holds only monsters picked
// from the jars the player has when it opens.
class UIBattleMonster : public OpenClosePopUp {
public:
    // Adds the type to the content registry.
    static void Register();
    // Registers under the battle screen key, with escape blocked while it is open.
    UIBattleMonster();

    // The number of monsters in a line-up.
    static constexpr int kLineUpSize = 3;
    // The banner shown when the balance is below the play price.
    static constexpr const char* kNoMoneyID = "popup-no-money";
    // Seconds that banner shows.
    static constexpr float kNoMoneySeconds = 3.0f;
    // The sound of a paid battle.
    static constexpr const char* kStartSound = "battle-start";
    // The music of a battle.
    static constexpr const char* kBattleMusic = "battle-bgm";
    // Seconds of real time between the covered screen and the start of the battle.
    static constexpr float kStartWait = 0.5f;
    // Seconds the battle waits before its bars run.
    static constexpr float kBattleStartDelay = 3.0f;

    // Template of a cup tile.
    std::shared_ptr<engine::Template> cupSelectionTilePrefab;
    // Parent of the cup tiles.
    engine::Ref<engine::Transform> cupSelectionParent;
    // The level screen.
    engine::Ref<OpenClosePopUp> levelSelectScreen;
    // The vertical list of levels.
    engine::Ref<engine::ScrollRect> levelScrollRect;
    // Template of a level tile.
    std::shared_ptr<engine::Template> levelTilePrefab;
    // Parent of the level tiles.
    engine::Ref<engine::Transform> levelTileParent;
    // The horizontal list of the player's jar monsters.
    engine::Ref<engine::ScrollRect> monsterInventoryScrollRect;
    // The inventory area: the monsters not picked.
    engine::Ref<engine::Transform> monsterSelectionInventoryParent;
    // The selected area: the line-up.
    engine::Ref<engine::Transform> monsterSelectedParent;
    // Template of a monster tile.
    std::shared_ptr<engine::Template> monsterSelectionTilePrefab;
    // Shown when the inventory area has no monster.
    engine::Ref<engine::GameObject> noMonsterInInventoryText;
    // Starts the battle.
    engine::Ref<ButtonWithSound> playBtn;
    // The play price.
    engine::Ref<engine::Label> playBtnPriceTxt;
    // Pictures of the elements, by MonsterElement value.
    std::vector<engine::Sprite> elementSprites;
    // Pictures of the factions, by MonsterFaction value.
    std::vector<engine::Sprite> factionSprites;
    // The cup of the open level screen.
    std::string selectedCupNameID;
    // The level to fight.
    int levelToPlayIdx = 0;

    // Rebuilds the cup list and follows the scene's cup changes (a claim refreshes the list).
    void Init();
    // Runs when the screen manager opens the screen: Init, then opens like any popup.
    void OpenMenu() override;
    // One tile per shown cup of the scene's battle component, in order, named after the cup.
    void RefreshCupScreen();
    // Opens the cup's level screen on its first level not won ("Level n" tiles), with the player's jar
    // monsters (the bag's, then the hand's; each tile named after its jar's "monster ID|tier") all
    // unpicked; nothing for an unknown cup or one with no level left.
    void OpenLevelSelectScreen(const std::string& cupNameID);
    // Rebuilds the cup list and closes the level screen.
    void CloseLevelSelectScreen();
    // Moves the tile into the selected area unless that holds a full line-up; its button then deselects it.
    void SelectMonster(UIBattleMonsterSelectionTile* tile);
    // Moves the tile back to the end of the inventory area; its button then selects it.
    void DeselectMonster(UIBattleMonsterSelectionTile* tile);
    // The number of shown tiles in the selected area.
    int CheckMonsterSelectedAmount() const;
    // With a full line-up: pays the play price (or shows the no-money banner and stops), covers the
    // screen and, once covered, closes both screens and starts the battle of the line-up.
    void OnClickPlayBtn();
    // Claims the cup's rewards through the scene's battle component.
    void ClaimCupReward(const std::string& cupNameID);
    // The element's picture; empty beyond the list.
    engine::Sprite GetElementSprite(MonsterElement element) const;
    // The faction's picture; empty beyond the list.
    engine::Sprite GetFactionSprite(MonsterFaction faction) const;

    // The shown tiles of the area, in sibling order.
    static std::vector<UIBattleMonsterSelectionTile*> ShownTiles(const engine::Transform* area);
    // The line-up of the shown tiles of the selected area, in their order.
    std::vector<MonsterBattle> LineUp() const;
    // The level tiles shown, in level order.
    std::vector<UIBattleLevelTile*> levelTiles() const { return levelTilePool_.activeItems(); }
    // The cup tiles shown, in cup order.
    std::vector<UIBattleCupSelectionTile*> cupTiles() const { return cupTilePool_.activeItems(); }

private:
    // A tile per jar with a monster in the inventory, in slot order.
    void FillFromInventory(InventoryType inventory);
    // Interactable with a full line-up; the price label shows the play price.
    void RefreshPlayButton();
    // Binds the tile's button to selecting it (true) or deselecting it.
    void BindTile(UIBattleMonsterSelectionTile* tile, bool select);
    // Rebuilds the level list's layout, then after three frames scrolls to the level to fight.
    engine::Routine ScrollToLevel(int lastCompleted, int levelCount);
    // The scene's battle component; null in a scene without one.
    static BattleSystemManager* Battles();

    ComponentPool<UIBattleCupSelectionTile> cupTilePool_;
    ComponentPool<UIBattleLevelTile> levelTilePool_;
    ComponentPool<UIBattleMonsterSelectionTile> monsterTilePool_;
    // The battle component whose cup changes the list follows.
    engine::Ref<BattleSystemManager> followedBattles_;
    // The running scroll routine; -1 for none.
    int scrollRoutine_ = -1;
};
