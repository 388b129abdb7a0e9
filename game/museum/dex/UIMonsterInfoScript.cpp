/*
 * Fills the panel for one monster through independent setters, each of which does nothing to a
 * part that isn't assigned. The caller decides what is shown and when the blocker covers it; the
 * panel itself holds no monster. Its only memory is the element badge and the faction badge now
 * showing, which ShowBadge keeps so that it can hide the old one before showing the next.
 */
#include "game/museum/dex/UIMonsterInfoScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/DataManager.h"
#include "game/core/utility/TextFormat.h"
#include "game/museum/dex/MonsterPortrait.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

void UIMonsterInfoScript::Register()
{
    engine::TypeRegistry::Component<UIMonsterInfoScript>("UIMonsterInfoScript")
        .Field("_monsterImage", &UIMonsterInfoScript::_monsterImage)
        .Field("_monsterLetter", &UIMonsterInfoScript::_monsterLetter)
        .Field("_colorNoSprite", &UIMonsterInfoScript::_colorNoSprite)
        .Field("_monsterName", &UIMonsterInfoScript::_monsterName)
        .Field("_monsterDesc", &UIMonsterInfoScript::_monsterDesc)
        .Field("_monsterTier", &UIMonsterInfoScript::_monsterTier)
        .Field("_monsterGenerateLp", &UIMonsterInfoScript::_monsterGenerateLp)
        .Field("_elements", &UIMonsterInfoScript::_elements)
        .Field("_factions", &UIMonsterInfoScript::_factions)
        .Field("_blocker", &UIMonsterInfoScript::_blocker);
}

void UIMonsterInfoScript::SetMonsterName(const std::string& id)
{
    // An empty ID is replaced here, so callers can pass a monster's ID without checking it.
    if (_monsterName) _monsterName->SetStringID(id.empty() ? kUndiscoveredNameID : id);
}

void UIMonsterInfoScript::SetMonsterDesc(const std::string& id)
{
    if (_monsterDesc) _monsterDesc->SetStringID(id.empty() ? kUndiscoveredNameID : id);
}

void UIMonsterInfoScript::SetMonsterImage(const engine::Sprite& sprite, bool discovered, const std::string& letter)
{
    MonsterPortrait::Paint(_monsterImage.get(), _monsterLetter.get(), sprite, discovered, letter, _colorNoSprite);
}

void UIMonsterInfoScript::SetMonsterImage(const engine::Sprite& sprite)
{
    // Done before the image check, so a letter left by the other overload disappears even when
    // there is no picture to set.
    if (_monsterLetter) _monsterLetter->gameObject()->SetActive(false);
    if (!_monsterImage) return;
    _monsterImage->SetSprite(sprite);
    _monsterImage->SetColor(sprite.empty() ? glm::vec4(0.0f) : glm::vec4(1.0f));
}

void UIMonsterInfoScript::SetTier(int tier)
{
    // Tiers outside 0 to 5 never reach the numeral lookup; a tier of 6 leaves the previous numeral
    // on the label.
    if (tier < 0 || tier > 5 || !_monsterTier) return;
    _monsterTier->SetText(DataManager::MonsterTierRomanNumerals(tier));
}

void UIMonsterInfoScript::ShowBadge(const std::vector<engine::Ref<engine::GameObject>>& badges, int index,
                                    engine::Ref<engine::GameObject>& shown)
{
    // Only the remembered badge is hidden, not the whole list, so a badge activated elsewhere
    // would stay visible beside the new one.
    if (shown) shown->SetActive(false);
    // An index outside the list clears the memory and shows nothing: with three badges, 2 shows
    // the last, while 3 and -1 show none. Asking for the badge already shown hides it and shows it
    // again.
    shown = index >= 0 && index < static_cast<int>(badges.size()) ? badges[static_cast<std::size_t>(index)] : nullptr;
    if (shown) shown->SetActive(true);
}

// The enum's value is the position in the list, so the order of the badges must follow the order
// of the enum.
void UIMonsterInfoScript::SetElement(MonsterElement element) { ShowBadge(_elements, static_cast<int>(element), shownElement_); }

void UIMonsterInfoScript::SetFaction(MonsterFaction faction) { ShowBadge(_factions, static_cast<int>(faction), shownFaction_); }

// -1 is out of range for a list of any length, so ShowBadge only hides the current badge and sets
// the memory to null.
void UIMonsterInfoScript::SetElementEmpty() { ShowBadge(_elements, -1, shownElement_); }

void UIMonsterInfoScript::SetFactionEmpty() { ShowBadge(_factions, -1, shownFaction_); }

void UIMonsterInfoScript::SetMonsterNotFound(bool on)
{
    if (_blocker) _blocker->SetActive(on);
}

void UIMonsterInfoScript::SetGenerateMoney(float value)
{
    if (_monsterGenerateLp) _monsterGenerateLp->SetText(TextFormat::Format(static_cast<double>(value)));
}
