/*
 * Runs the battle screen from the cup list through level and line-up choice to the paid start of a
 * battle. Cups and levels come from BattleSystemManager, and the offered monsters from jars in the
 * player's bag and hand. OpenLevelSelectScreen must run before OnClickPlayBtn, since it stores the
 * cup and level that the latter starts. The line-up has no list of its own: it is whatever active
 * tiles stand under monsterSelectedParent, so choosing a monster means moving its tile. Tiles come
 * from pools that are released and refilled at each redraw.
 */
#include "game/minigames/battle/ui/UIBattleMonster.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/core/ItemDataRuntime.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/data/CurrencyType.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <algorithm>
#include <charconv>

namespace {

// Frames the level list waits for its layout before it scrolls.
constexpr int kScrollWaitFrames = 3;
// Seconds of input the paid battle blocks.
constexpr float kBlockSeconds = 1.0f;
// The closing transition: seconds to cover the screen, before uncovering it, and to uncover it.
constexpr float kCoverSeconds = 1.0f;
constexpr float kUncoverDelay = 1.5f;
constexpr float kUncoverSeconds = 1.0f;

// The sprite at the value's place in the list; empty beyond it.
engine::Sprite SpriteAt(const std::vector<engine::Sprite>& sprites, int value)
{
    // A value without a picture gives an empty sprite instead of reading outside the list.
    if (value < 0 || value >= static_cast<int>(sprites.size())) return {};
    return sprites[static_cast<std::size_t>(value)];
}

// Reads a whole tier; false for anything else.
bool ParseTier(const std::string& text, int& tier)
{
    // Parsing stops at the first character that does not fit, so the end must be checked too: "12"
    // gives 12, while "12a", "+3" and " 3" fail. A number too large for an int fails through the
    // error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tier);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

} // namespace

void UIBattleMonster::Register()
{
    auto type = engine::TypeRegistry::Component<UIBattleMonster>("UIBattleMonster");
    IUIScreen::Describe(type);
    type.Field("anims", &UIBattleMonster::anims)
        .Field("cupSelectionTilePrefab", &UIBattleMonster::cupSelectionTilePrefab)
        .Field("cupSelectionParent", &UIBattleMonster::cupSelectionParent)
        .Field("levelSelectScreen", &UIBattleMonster::levelSelectScreen)
        .Field("levelScrollRect", &UIBattleMonster::levelScrollRect)
        .Field("levelTilePrefab", &UIBattleMonster::levelTilePrefab)
        .Field("levelTileParent", &UIBattleMonster::levelTileParent)
        .Field("monsterInventoryScrollRect", &UIBattleMonster::monsterInventoryScrollRect)
        .Field("monsterSelectionInventoryParent", &UIBattleMonster::monsterSelectionInventoryParent)
        .Field("monsterSelectedParent", &UIBattleMonster::monsterSelectedParent)
        .Field("monsterSelectionTilePrefab", &UIBattleMonster::monsterSelectionTilePrefab)
        .Field("noMonsterInInventoryText", &UIBattleMonster::noMonsterInInventoryText)
        .Field("playBtn", &UIBattleMonster::playBtn)
        .Field("playBtnPriceTxt", &UIBattleMonster::playBtnPriceTxt)
        .Field("elementSprites", &UIBattleMonster::elementSprites)
        .Field("factionSprites", &UIBattleMonster::factionSprites)
        .Field("selectedCupNameID", &UIBattleMonster::selectedCupNameID)
        .Field("levelToPlayIdx", &UIBattleMonster::levelToPlayIdx)
        .Method("OpenMenu", &UIBattleMonster::OpenMenu)
        .Method("CloseMenu", &UIBattleMonster::CloseMenu)
        .Method("CloseUI", &UIBattleMonster::CloseUI)
        .Method("RefreshCupScreen", &UIBattleMonster::RefreshCupScreen)
        .Method("OpenLevelSelectScreen", &UIBattleMonster::OpenLevelSelectScreen)
        .Method("CloseLevelSelectScreen", &UIBattleMonster::CloseLevelSelectScreen)
        .Method("OnClickPlayBtn", &UIBattleMonster::OnClickPlayBtn)
        .Method("ClaimCupReward", &UIBattleMonster::ClaimCupReward);
}

UIBattleMonster::UIBattleMonster()
{
    screenKey = UIScreenKey::BattleMonster;
    blocksEscape = true;
}

// Null when there is no battle system. The callers test for it, so the screen can still open and
// then shows no cups.
BattleSystemManager* UIBattleMonster::Battles() { return BattleSystemManager::HasInstance() ? BattleSystemManager::Instance() : nullptr; }

void UIBattleMonster::Init()
{
    BattleSystemManager* battles = Battles();
    // Init runs at each opening, so the signal is connected only when the manager differs from the
    // one already followed. Otherwise every opening would add a connection, and one change would
    // rebuild the list several times.
    if (battles && followedBattles_.get() != battles) {
        followedBattles_ = battles;
        battles->cupsChanged.Connect(this, [this] { RefreshCupScreen(); });
    }
    RefreshCupScreen();
}

void UIBattleMonster::OpenMenu()
{
    // The cup list is built before the opening starts, so old tiles are not what appears.
    Init();
    OpenClosePopUp::OpenMenu();
}

void UIBattleMonster::RefreshCupScreen()
{
    // Released before the manager is looked up, so without one the list ends up empty rather than
    // out of date.
    cupTilePool_.ReleaseAll();
    const BattleSystemManager* battles = Battles();
    if (!battles) return;
    for (const MonsterBattleCup& cup : battles->battleCups) {
        if (!cup.isCupShown) continue;
        UIBattleCupSelectionTile* tile = cupTilePool_.TakeItem(cupSelectionTilePrefab, cupSelectionParent.get());
        if (!tile) return;
        tile->gameObject()->SetName(cup.battleCupNameStringID);
        tile->Init(cup.battleCupNameStringID, cup.monsterTierRange, cup.isCupCompleted(), cup.isRewardClaimed, cup.rewards,
                   cup.uiCupPanelColor);
        // The pool may hand out tiles in another order than their place among the children; moving
        // each to the end gives the order of battleCups.
        tile->transform()->SetAsLastSibling();
        tile->gameObject()->SetActive(true);
    }
}

void UIBattleMonster::OpenLevelSelectScreen(const std::string& cupNameID)
{
    const BattleSystemManager* battles = Battles();
    if (!battles) return;
    // Stays -1 when no level has been won, which makes lastCompleted + 1 the index of the next
    // level in every case.
    int lastCompleted = -1;
    const std::vector<MonsterBattleLevel> levels = battles->GetCupLevels(cupNameID, lastCompleted);
    const int levelCount = static_cast<int>(levels.size());
    // With 5 levels and lastCompleted 4 this is 5 >= 5, so nothing is left to fight; an empty list
    // gives 0 >= 0 and stops here too. Past this point the next level's index is inside the list.
    if (lastCompleted + 1 >= levelCount) {
        const bool known = std::any_of(battles->battleCups.begin(), battles->battleCups.end(),
                                       [&](const MonsterBattleCup& cup) { return cup.battleCupNameStringID == cupNameID; });
        engine::Log::Warning("'{}': {} '{}'; its level screen stays closed", name(),
                             known ? "no level is left to fight in cup" : "no cup is named", cupNameID);
        return;
    }

    levelTilePool_.ReleaseAll();
    for (int i = 0; i < levelCount; ++i) {
        UIBattleLevelTile* tile = levelTilePool_.TakeItem(levelTilePrefab, levelTileParent.get());
        if (!tile) break;
        tile->gameObject()->SetName("Level " + std::to_string(i + 1));
        // With lastCompleted 1, tiles 0 and 1 get the blocker, tile 2 gets the border and the
        // later ones get neither.
        tile->SetData(i, levels[static_cast<std::size_t>(i)].enemyMonsters, i == lastCompleted + 1, i <= lastCompleted);
        tile->transform()->SetAsLastSibling();
        tile->gameObject()->SetActive(true);
    }
    // Two scroll routines at once would both set the position, and the older would clear
    // scrollRoutine_ while the newer was still waiting.
    if (scrollRoutine_ >= 0) StopRoutine(scrollRoutine_);
    // The routine waits for frames before it clears scrollRoutine_, so the id stored here cannot
    // overwrite a finished routine's -1.
    scrollRoutine_ = StartRoutine(ScrollToLevel(lastCompleted, levelCount));

    // Every tile, the ones hidden earlier too, goes back to the inventory area: the line-up starts empty.
    monsterTilePool_.ReleaseAll();
    for (UIBattleMonsterSelectionTile* tile : monsterTilePool_.allItems())
        tile->transform()->SetParent(monsterSelectionInventoryParent.get(), false);
    FillFromInventory(InventoryType::GlobalBag);
    FillFromInventory(InventoryType::Hand);
    if (monsterInventoryScrollRect) monsterInventoryScrollRect->SetHorizontalNormalizedPosition(0.0f);
    // Checked after both inventories have been read, since it counts the active tiles now standing
    // in the area.
    if (noMonsterInInventoryText) noMonsterInInventoryText->SetActive(ShownTiles(monsterSelectionInventoryParent.get()).empty());

    RefreshPlayButton();
    if (levelSelectScreen) levelSelectScreen->OpenMenu();
    // OnClickPlayBtn reads these two fields, so they must name the cup and level whose tiles were
    // just laid out.
    selectedCupNameID = cupNameID;
    levelToPlayIdx = lastCompleted + 1;
}

engine::Routine UIBattleMonster::ScrollToLevel(int lastCompleted, int levelCount)
{
    if (levelScrollRect && levelScrollRect->content()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(levelScrollRect->content());
    for (int i = 0; i < kScrollWaitFrames; ++i) co_await engine::Wait::EndOfFrame();
    // A cup of one level has nothing to scroll: its level is at the top.
    const float position = levelCount > 1 ? 1.0f - static_cast<float>(lastCompleted + 1) / static_cast<float>(levelCount - 1) : 1.0f;
    if (levelScrollRect) levelScrollRect->SetVerticalNormalizedPosition(position);
    scrollRoutine_ = -1;
}

void UIBattleMonster::FillFromInventory(InventoryType inventory)
{
    if (!InventoryManager::HasInstance()) return;
    const std::vector<ItemDataRuntime>* slots = InventoryManager::Instance()->GetListInventory(inventory);
    if (!slots) return;
    for (const ItemDataRuntime& slot : *slots) {
        // Other items and jars without properties are passed over silently, as are properties
        // without a '|' below; a bad tier or an unknown monster is logged, and the loop goes on
        // with the next slot.
        if (!slot.ItemData || slot.ItemData->GetItemBagType() != ItemBagType::Jar || slot.ItemProperties.empty()) continue;
        const std::string& properties = slot.ItemProperties;
        if (properties.find('|') == std::string::npos) continue;
        const std::string monsterID = MonsterCaptured::MonsterIDOf(properties);
        int tier = 0;
        if (!ParseTier(MonsterCaptured::TierTextOf(properties), tier)) {
            engine::Log::Warning("'{}': the jar in slot {} holds '{}', whose tier is no whole number; it is not offered", name(),
                                 slot.ItemSlot, properties);
            continue;
        }
        // Looked up here because LineUp later hands the tile's MonsterData() to the battle without
        // testing it.
        if (!MonsterCaptured(monsterID, tier).MonsterData()) {
            engine::Log::Warning("'{}': the jar in slot {} holds the unknown monster '{}'; it is not offered", name(), slot.ItemSlot,
                                 monsterID);
            continue;
        }
        UIBattleMonsterSelectionTile* tile = monsterTilePool_.TakeItem(monsterSelectionTilePrefab, monsterSelectionInventoryParent.get());
        if (!tile) return;
        BindTile(tile, true);
        tile->SetData(monsterID, tier);
        tile->gameObject()->SetName(tile->monsterCaptured.ToItemProperties());
        tile->transform()->SetAsLastSibling();
        tile->gameObject()->SetActive(true);
    }
}

// Gives the tile's button its one present role: select while the tile is in the inventory area,
// deselect while it is in the line-up. Every move between the areas must be followed by this call,
// or the next click would repeat the old role.
void UIBattleMonster::BindTile(UIBattleMonsterSelectionTile* tile, bool select)
{
    if (!tile->btn) return;
    tile->btn->SetInteractable(true);
    // Tiles are reused and change sides, so the previous handler has to go before the new one is
    // added.
    tile->btn->onClick.RemoveAllListeners();
    engine::Ref<UIBattleMonsterSelectionTile> target(tile);
    tile->btn->onClick.AddListener(this, [this, target, select] {
        if (!target) return;
        if (select) SelectMonster(target.get());
        else DeselectMonster(target.get());
    });
}

// Reads an area's tiles in child order, which for the line-up is the order in which they were
// chosen. Inactive children are skipped because released pool tiles may still have this parent.
std::vector<UIBattleMonsterSelectionTile*> UIBattleMonster::ShownTiles(const engine::Transform* area)
{
    std::vector<UIBattleMonsterSelectionTile*> shown;
    if (!area) return shown;
    for (const engine::Transform* child : area->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* tile = child->gameObject()->GetComponent<UIBattleMonsterSelectionTile>()) shown.push_back(tile);
    }
    return shown;
}

int UIBattleMonster::CheckMonsterSelectedAmount() const { return static_cast<int>(ShownTiles(monsterSelectedParent.get()).size()); }

void UIBattleMonster::SelectMonster(UIBattleMonsterSelectionTile* tile)
{
    // A full line-up ignores further clicks; a chosen tile must be sent back before another can
    // take its place.
    if (!tile || CheckMonsterSelectedAmount() >= kLineUpSize) return;
    tile->transform()->SetParent(monsterSelectedParent.get(), false);
    tile->transform()->SetAsLastSibling();
    BindTile(tile, false);
    // Comes after the move, because the button's state is worked out by counting the children of
    // the line-up area.
    RefreshPlayButton();
}

void UIBattleMonster::DeselectMonster(UIBattleMonsterSelectionTile* tile)
{
    if (!tile) return;
    tile->transform()->SetParent(monsterSelectionInventoryParent.get(), false);
    // The tile goes to the end of the inventory area, not back to its former place.
    tile->transform()->SetAsLastSibling();
    BindTile(tile, true);
    RefreshPlayButton();
}

void UIBattleMonster::RefreshPlayButton()
{
    const BattleSystemManager* battles = Battles();
    // Without a battle system the price shows as 0, but OnClickPlayBtn then returns before it pays
    // or starts anything.
    const float price = battles ? battles->playPrice : 0.0f;
    if (playBtn) playBtn->SetInteractable(CheckMonsterSelectedAmount() >= kLineUpSize);
    if (playBtnPriceTxt && GameManager::HasInstance())
        playBtnPriceTxt->SetText(GameManager::Instance()->GetFormattedCurrency(CurrencyType::Lp, price, true));
}

std::vector<MonsterBattle> UIBattleMonster::LineUp() const
{
    std::vector<MonsterBattle> lineUp;
    for (const UIBattleMonsterSelectionTile* tile : ShownTiles(monsterSelectedParent.get())) {
        if (static_cast<int>(lineUp.size()) == kLineUpSize) break;
        // Keeps the order of the tiles, so the first monster chosen becomes the first entry.
        lineUp.emplace_back(tile->monsterCaptured.MonsterData(), tile->monsterCaptured.Tier());
    }
    return lineUp;
}

void UIBattleMonster::OnClickPlayBtn()
{
    // Tested again although the button is disabled for a short line-up, because this method is
    // also registered by name and can be called without the button.
    if (CheckMonsterSelectedAmount() < kLineUpSize) return;
    BattleSystemManager* battles = Battles();
    if (!battles || !GameManager::HasInstance()) return;
    GameManager* game = GameManager::Instance();
    const float price = battles->playPrice;
    // A balance equal to the price is enough: 50 against 50 goes on, 49 shows the notice. The
    // return comes before the sounds and the payment, so a refusal costs nothing.
    if (game->GetCurrency(CurrencyType::Lp) < price) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(kNoMoneyID, {}, true, {}, kNoMoneySeconds);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlaySFX(kStartSound);
        audio->PlayBGM(kBattleMusic, 1.0f);
    }
    game->AddCurrency(CurrencyType::Lp, -price, false);
    engine::Log::Debug("battle screen: paid {} for '{}' level {}", game->GetFormattedCurrency(CurrencyType::Lp, price, true),
                       selectedCupNameID, levelToPlayIdx + 1);

    // Line-up, cup and level are copied now, because the callbacks run later and must start the
    // battle that was paid for, whatever the tiles and fields hold by then.
    const std::vector<MonsterBattle> lineUp = LineUp();
    const std::string cupNameID = selectedCupNameID;
    const int levelIdx = levelToPlayIdx;
    engine::Ref<UIBattleMonster> self(this);
    engine::Ref<BattleSystemManager> target(battles);
    const auto covered = [self, target, lineUp, cupNameID, levelIdx] {
        if (!self) return;
        self->CloseLevelSelectScreen();
        if (GameUIScreensManager* screens = GameUIScreensManager::Instance()) screens->CloseCurrOpenedScreen();
        // This second callback captures the manager and the copies but not the screen, so the
        // start no longer depends on the screen that has just been closed. Ignoring the time scale
        // lets the wait run out even while game time is slowed or stopped.
        engine::Tween::DelayedCall(kStartWait, [target, lineUp, cupNameID, levelIdx] {
            if (target) target->StartBattle(cupNameID, levelIdx, lineUp, kBattleStartDelay);
        }).SetIgnoreTimeScale(true);
    };
    UIUtilityManager* utility = UIUtilityManager::Instance();
    // Without the utility there is no transition to wait for, so the closing and the delayed start
    // are set going at once.
    if (!utility) return covered();
    // The block lasts 1 s, as long as the screen takes to be covered, so the play button cannot be
    // pressed and charged a second time meanwhile.
    utility->InvisibleBlocker(kBlockSeconds);
    utility->CoolerFadeTransition(covered, {}, 0.0f, kCoverSeconds, kUncoverDelay, kUncoverSeconds, engine::EaseType::InSine,
                                  engine::EaseType::OutSine);
}

void UIBattleMonster::CloseLevelSelectScreen()
{
    // Refreshed before the level screen closes, so the cup list behind it is already up to date
    // when it comes into view.
    RefreshCupScreen();
    if (levelSelectScreen) levelSelectScreen->CloseMenu();
}

void UIBattleMonster::ClaimCupReward(const std::string& cupNameID)
{
    // The tiles are not redrawn here; a redraw on a change of the cups comes through cupsChanged,
    // which Init ties to RefreshCupScreen.
    if (BattleSystemManager* battles = Battles()) battles->ClaimCupReward(cupNameID);
}

engine::Sprite UIBattleMonster::GetElementSprite(MonsterElement element) const
{
    // The enum's number is used as the index, so elementSprites must be listed in the order of the
    // MonsterElement values; the faction sprites below follow the same rule.
    return SpriteAt(elementSprites, static_cast<int>(element));
}

engine::Sprite UIBattleMonster::GetFactionSprite(MonsterFaction faction) const
{
    return SpriteAt(factionSprites, static_cast<int>(faction));
}
