/*
 * Builds the dex tiles once from the monster registry and refills the rest of the screen whenever
 * a tile is selected. Initialize creates the tiles and selects the first visible one; from then on
 * a click leads to SelectMonsterTile, which passes the monster to the info, ingredient, location
 * and chance steps. Map marking is a chain of button listeners: a mark button opens the
 * confirmation, and its confirm button sets the marker. Discovery is not stored here but asked of
 * MonsterManager on each refresh, so OpenMenu calls Reset to pick up monsters found since the last
 * time.
 */
#include "game/museum/dex/UIMonsterDexScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/SummonRecipeTable.h"
#include "game/museum/dex/MonsterPortrait.h"
#include "game/museum/dex/UIMonsterDexPrefabScript.h"
#include "game/museum/dex/UIMonsterInfoScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

// The number of chance rows: the first three ingredients.
constexpr std::size_t kChanceRows = 3;

// The member name of the place ("TokoBatu"), empty when it has none.
std::string PlaceName(MapMarkablePlace place)
{
    // The map marker is set by name, so the enum value is turned back into its registered member
    // name; the first member with an equal value wins.
    if (const auto* values = engine::TypeRegistry::EnumValues(typeid(MapMarkablePlace)))
        for (const auto& [member, value] : *values)
            if (value == static_cast<int>(place)) return member;
    return {};
}

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// A popup's picture: the sprite in white, or nothing without one.
void ShowPicture(engine::Image* image, const engine::Sprite& sprite)
{
    if (!image) return;
    image->SetSprite(sprite);
    // A zero alpha hides the image without deactivating its object, so the next picture only needs
    // a new colour.
    image->SetColor(sprite.empty() ? glm::vec4(0.0f) : glm::vec4(1.0f));
}

} // namespace

void UIMonsterDexScript::Register()
{
    auto type = engine::TypeRegistry::Component<UIMonsterDexScript>("UIMonsterDexScript");
    IUIScreen::Describe(type);
    // The strings are the names the registry knows the members by; they are separate from the C++
    // names, so renaming a member does not change them.
    type.Field("anims", &UIMonsterDexScript::anims)
        .Field("_monsterInfoScript", &UIMonsterDexScript::_monsterInfoScript)
        .Field("_monsterScrollRectParent", &UIMonsterDexScript::_monsterScrollRectParent)
        .Field("_monsterPrefab", &UIMonsterDexScript::_monsterPrefab)
        .Field("_summonGroup", &UIMonsterDexScript::_summonGroup)
        .Field("_getMonsterExclusive", &UIMonsterDexScript::_getMonsterExclusive)
        .Field("_popupDetailSummon", &UIMonsterDexScript::_popupDetailSummon)
        .Field("_summonImages", &UIMonsterDexScript::_summonImages)
        .Field("_summonItemText", &UIMonsterDexScript::_summonItemText)
        .Field("_summonBtn", &UIMonsterDexScript::_summonBtn)
        .Field("_popupDesc", &UIMonsterDexScript::_popupDesc)
        .Field("_popupSprite", &UIMonsterDexScript::_popupSprite)
        .Field("_popupItemDetailMarkBtn", &UIMonsterDexScript::_popupItemDetailMarkBtn)
        .Field("_popupLocationSummon", &UIMonsterDexScript::_popupLocationSummon)
        .Field("_popupLocationDesc", &UIMonsterDexScript::_popupLocationDesc)
        .Field("_popupLocationSprite", &UIMonsterDexScript::_popupLocationSprite)
        .Field("_popupLocationMarkBtn", &UIMonsterDexScript::_popupLocationMarkBtn)
        .Field("_confirmMarkPopup", &UIMonsterDexScript::_confirmMarkPopup)
        .Field("_confirmMarkBtn", &UIMonsterDexScript::_confirmMarkBtn)
        .Field("_chanceBtn", &UIMonsterDexScript::_chanceBtn)
        .Field("_chanceRows", &UIMonsterDexScript::_chanceRows)
        .Field("_item1Images", &UIMonsterDexScript::_item1Images)
        .Field("_item1Text", &UIMonsterDexScript::_item1Text)
        .Field("_item2Images", &UIMonsterDexScript::_item2Images)
        .Field("_item2Text", &UIMonsterDexScript::_item2Text)
        .Field("_item3Images", &UIMonsterDexScript::_item3Images)
        .Field("_item3Text", &UIMonsterDexScript::_item3Text)
        .Field("_chanceBasicText", &UIMonsterDexScript::_chanceBasicText)
        .Field("_chanceRareText", &UIMonsterDexScript::_chanceRareText)
        .Field("_chanceLegendaryText", &UIMonsterDexScript::_chanceLegendaryText)
        .Field("recipeTable", &UIMonsterDexScript::recipeTable)
        .Method("OpenMenu", &UIMonsterDexScript::OpenMenu)
        .Method("CloseMenu", &UIMonsterDexScript::CloseMenu)
        .Method("CloseUI", &UIMonsterDexScript::CloseUI);
}

UIMonsterDexScript::UIMonsterDexScript()
{
    screenKey = UIScreenKey::MonsterDex;
    openSound = "Open Achievement";
}

bool UIMonsterDexScript::IsDiscovered(const MonsterDataItem& monster) const
{
    // Without a manager every monster counts as undiscovered; the check must come first because
    // Instance is used straight after it.
    return MonsterManager::HasInstance() && MonsterManager::Instance()->IsMonsterDiscovered(monster.ItemID());
}

void UIMonsterDexScript::Initialize()
{
    // The flag is set only once a manager exists, so a call that comes too early changes nothing
    // and a later one can still build the tiles. After that, further calls return here and no tile
    // is made twice.
    if (initialised_ || !MonsterManager::HasInstance()) return;
    initialised_ = true;
    MonsterManager* monsters = MonsterManager::Instance();
    // The screens load before the registry does; its set-up runs once, whoever asks first.
    monsters->Initialize();
    for (const std::shared_ptr<MonsterDataItem>& monster : monsters->GetAllMonsterData()) {
        engine::GameObject* made = _monsterPrefab ? _monsterPrefab->Instantiate(_monsterScrollRectParent.get()) : nullptr;
        auto* tile = made ? made->GetComponent<UIMonsterDexPrefabScript>() : nullptr;
        if (!tile) {
            engine::Log::Error("'{}': the tile template makes no dex tile", name());
            return;
        }
        made->SetName(monster->ItemID());
        tile->data = monster;
        // SetInfo needs data, set just above, and paints the tile as discovered; the next call
        // must follow it to darken the tile of an undiscovered monster.
        tile->SetInfo();
        tile->SetMonsterDiscover(IsDiscovered(*monster));
        tile->SelectObject(false);
        if (tile->button) tile->button->onClick.AddListener(this, [this, tile] { SelectMonsterTile(tile); });
        // A hidden monster still gets an entry in tiles_, which keeps the list in step with the
        // registry's order.
        if (monster->isHideData) made->SetActive(false);
        tiles_.emplace_back(tile);
    }
    // Skips hidden monsters, so the screen never starts on a tile the player can't see. If all are
    // hidden or there are none, nothing is selected.
    const auto first = std::find_if(tiles_.begin(), tiles_.end(), [](const auto& tile) { return !tile->data->isHideData; });
    if (first != tiles_.end()) SelectMonsterTile(first->get());
}

void UIMonsterDexScript::SelectMonsterTile(UIMonsterDexPrefabScript* tile)
{
    if (!tile || !tile->data) return;
    const MonsterDataItem& monster = *tile->data;
    ShowMonsterInfo(monster);
    ShowSummonIngredients(monster);
    ShowSummonLocation(monster);
    // All three conditions are needed: a Legendary monster of Unknown faction, or one with no
    // ingredients, gets no chance button. In that case the chance rows keep their earlier content.
    const bool chances = monster.GetItemRarity() == ItemRarity::Legendary && monster.Faction() != MonsterFaction::Unknown &&
                         !monster.ListIngredients().empty();
    SetShown(_chanceBtn.get(), chances);
    if (chances) ShowChanceIngredients(monster);
    // The old marker is cleared before the new one is set, so clicking the tile that is already
    // selected leaves it marked. In the reverse order that click would remove the marker.
    if (selected_) selected_->SelectObject(false);
    selected_ = tile;
    tile->SelectObject(true);
    // The two objects are opposites, so exactly one of them is meant to be active for a monster.
    SetShown(_getMonsterExclusive.get(), monster.cannotBeSummon);
    SetShown(_summonGroup.get(), !monster.cannotBeSummon);
}

void UIMonsterDexScript::ShowMonsterInfo(const MonsterDataItem& monster)
{
    UIMonsterInfoScript* info = _monsterInfoScript.get();
    if (!info) return;
    const bool discovered = IsDiscovered(monster);
    // The badges are set whether or not the monster is discovered; it is the blocker, turned on
    // below, that covers the panel. Name and description are replaced by the same undiscovered
    // text.
    info->SetElement(monster.Element());
    info->SetFaction(monster.Faction());
    info->SetMonsterImage(monster.ItemSprite(), discovered, MonsterPortrait::LetterOf(monster));
    info->SetMonsterNotFound(!discovered);
    info->SetMonsterName(discovered ? monster.ItemNameID() : UIMonsterInfoScript::kUndiscoveredNameID);
    info->SetMonsterDesc(discovered ? monster.ItemDescriptionID() : UIMonsterInfoScript::kUndiscoveredNameID);
}

void UIMonsterDexScript::ShowSummonIngredients(const MonsterDataItem& monster)
{
    // Hiding all buttons first clears what the previous monster left: going from four ingredients
    // to two, the third and fourth stay hidden because the loop below never reaches them.
    for (const auto& button : _summonBtn)
        if (button) button->gameObject()->SetActive(false);
    const auto& ingredients = monster.ListIngredients();
    // The insert is reached only when there are too many ingredients, and its second is true only
    // the first time an ID goes in, so selecting the monster again logs nothing.
    if (ingredients.size() > _summonBtn.size() && warnedIngredients_.insert(monster.ItemID()).second)
        engine::Log::Warning("Monster dex: '{}' has {} ingredients and the dex has {} ingredient buttons; the rest are not shown",
                             monster.ItemID(), ingredients.size(), _summonBtn.size());
    for (std::size_t i = 0; i < ingredients.size() && i < _summonBtn.size(); ++i) {
        ButtonWithSound* button = _summonBtn[i].get();
        // A shared pointer copy, captured by the listener below, keeps the ingredient alive for as
        // long as the button can open it.
        const std::shared_ptr<BuildSystem::BuildItem> ingredient = ingredients[i];
        // A null ingredient leaves its button hidden and the others keep their positions, so a gap
        // can appear in the row.
        if (!button || !ingredient) continue;
        button->gameObject()->SetActive(true);
        // The buttons are reused for each monster; without this a click would also open the
        // ingredients of monsters selected earlier.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, [this, ingredient] { OpenIngredientDetail(*ingredient); });
        // Images and names are separate lists that may be shorter than the button list, so each is
        // checked against its own size.
        if (i < _summonImages.size() && _summonImages[i]) _summonImages[i]->SetSprite(ingredient->ItemSprite());
        if (i < _summonItemText.size() && _summonItemText[i]) _summonItemText[i]->SetStringID(ingredient->ItemNameID());
    }
}

void UIMonsterDexScript::OpenIngredientDetail(const BuildSystem::BuildItem& ingredient)
{
    if (_popupDetailSummon) _popupDetailSummon->OpenMenu();
    SetInfoMonsterSummon(ingredient.ItemNameID(), ingredient.ItemDescriptionID(), ingredient.HowToGetSpritePath(),
                         ingredient.obtainPlaceMarkableEnum, ingredient.sceneObtainLocation);
}

void UIMonsterDexScript::SetInfoMonsterSummon(const std::string& nameID, const std::string& descID, const engine::Sprite& sprite,
                                              MapMarkablePlace place, const std::string& scene)
{
    // The description is a text ID, but the item's name is looked up here and put in as finished
    // text.
    if (_popupDesc) _popupDesc->SetStringIDText(descID, SubstituteText("{{item}}", LanguageLibraryManager::GetText(nameID)));
    ShowPicture(_popupSprite.get(), sprite);
    BindMarkButton(_popupItemDetailMarkBtn.get(), place, scene, true);
}

void UIMonsterDexScript::ShowSummonLocation(const MonsterDataItem& monster)
{
    const std::string& place = monster.SummonLocationID();
    if (_popupLocationDesc) _popupLocationDesc->SetStringID(place.empty() ? kUnknownLocationID : place);
    ShowPicture(_popupLocationSprite.get(), monster.LocationSpritePath());
    BindMarkButton(_popupLocationMarkBtn.get(), monster.summonPlaceMarkableEnum, monster.sceneSummonLocation, false);
}

void UIMonsterDexScript::BindMarkButton(ButtonWithSound* button, MapMarkablePlace place, const std::string& scene, bool fromDetail)
{
    if (!button) return;
    // Listeners go even when the place can't be marked, so a hidden button keeps no target from an
    // earlier monster or ingredient.
    button->onClick.RemoveAllListeners();
    // Both parts are required: a place with an empty scene, or a scene with NotMarkable, hides the
    // button.
    const bool markable = place != MapMarkablePlace::NotMarkable && !scene.empty();
    // Place and scene are captured by value because the click comes long after the caller's
    // references were passed in.
    if (markable)
        button->onClick.AddListener(this, [this, place, scene, fromDetail] { OpenMarkConfirmPopup(place, scene, fromDetail); });
    button->gameObject()->SetActive(markable);
}

void UIMonsterDexScript::OpenMarkConfirmPopup(MapMarkablePlace place, const std::string& scene, bool fromDetail)
{
    if (!_confirmMarkPopup || !_confirmMarkBtn) return;
    _confirmMarkPopup->OpenMenu();
    // The single confirm button serves every mark button, so the previous target must be removed
    // or one click would mark both places.
    _confirmMarkBtn->onClick.RemoveAllListeners();
    _confirmMarkBtn->onClick.AddListener(this, [this, place, scene, fromDetail] {
        MarkOnMap(PlaceName(place), scene);
        // fromDetail tells which popup the request came from: true closes the ingredient detail
        // popup, false the location popup.
        OpenClosePopUp* from = fromDetail ? _popupDetailSummon.get() : _popupLocationSummon.get();
        if (from) from->CloseMenu();
    });
}

void UIMonsterDexScript::MarkOnMap(const std::string& targetName, const std::string& scene)
{
    // dynamic_cast gives null for a null pointer or another screen type, so without a map screen
    // no marker is set.
    if (auto* map = dynamic_cast<MapScreenScript*>(UIScreenRegistry::Find(UIScreenKey::Map))) map->SetMapMarkerForQuest(targetName, scene);
}

std::string UIMonsterDexScript::ChanceText(const BuildSystem::BuildItem& ingredient, const std::string& monsterID) const
{
    if (recipeTable)
        for (const CombinationItemPrice& recipe : recipeTable->recipes) {
            const auto& items = recipe.combinationItems;
            // Items are compared by ID, not by pointer, so two objects for the same item match;
            // null entries are skipped.
            const bool holds = std::any_of(items.begin(), items.end(), [&ingredient](const auto& item) {
                return item && item->ItemID() == ingredient.ItemID();
            });
            // The search ends at the first recipe that holds the ingredient, even if its chance
            // for this monster is 0. The chance is a fraction rounded to the nearest whole
            // percent: 0.125 becomes 12.5 and shows "13%", 0.004 shows "0%".
            if (holds) return fmt::format("{}%", std::lround(recipe.ChanceOf(monsterID) * 100.0f));
        }
    return "0%";
}

void UIMonsterDexScript::ShowChanceIngredients(const MonsterDataItem& monster)
{
    // The three arrays run in parallel, so one row number selects a row's images, names and
    // figure. The figure labels go by ingredient position, not by the rarity in their names.
    const std::vector<engine::Ref<engine::Image>>* images[kChanceRows] = {&_item1Images, &_item2Images, &_item3Images};
    const std::vector<engine::Ref<LocalisedTextLabel>>* texts[kChanceRows] = {&_item1Text, &_item2Text, &_item3Text};
    engine::Label* figures[kChanceRows] = {_chanceBasicText.get(), _chanceRareText.get(), _chanceLegendaryText.get()};
    const auto& ingredients = monster.ListIngredients();
    for (std::size_t row = 0; row < kChanceRows; ++row) {
        // Null both past the end of the list and for an empty entry: with two ingredients the
        // third row gets null and is hidden.
        const BuildSystem::BuildItem* ingredient = row < ingredients.size() ? ingredients[row].get() : nullptr;
        if (row < _chanceRows.size()) SetShown(_chanceRows[row].get(), ingredient != nullptr);
        if (!ingredient) continue;
        for (const auto& image : *images[row])
            if (image) image->SetSprite(ingredient->ItemSprite());
        for (const auto& text : *texts[row])
            if (text) text->SetStringID(ingredient->ItemNameID());
        if (figures[row]) figures[row]->SetText(ChanceText(*ingredient, monster.ItemID()));
    }
}

void UIMonsterDexScript::Reset()
{
    for (const auto& tile : tiles_)
        if (tile && tile->data) tile->SetMonsterDiscover(IsDiscovered(*tile->data));
    // Only the info panel depends on discovery, so the ingredients, location and chances of the
    // selected monster need no refresh.
    if (selected_ && selected_->data) ShowMonsterInfo(*selected_->data);
}

void UIMonsterDexScript::OpenMenu()
{
    // Comes before opening so that the popup appears with the current discoveries. Before
    // Initialize there are no tiles and no selection, and Reset does nothing.
    Reset();
    OpenClosePopUp::OpenMenu();
}

void UIMonsterDexScript::InitialiseScreen() { Initialize(); }
