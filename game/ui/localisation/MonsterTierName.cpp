/*
 * Joins the monster's localised name and its tier, reading the language once so both parts agree;
 * any language but English gets "Tingkat".
 */
#include "game/ui/localisation/MonsterTierName.h"

#include "game/data/MonsterDataItem.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

std::string MonsterTierName::Of(const MonsterDataItem& monster, const std::string& tier)
{
    const GameLanguage language = LanguageLibraryManager::LanguageInUse();
    return LanguageLibraryManager::GetText(monster.ItemNameID(), language) +
           (language == GameLanguage::English ? " - Tier " : " - Tingkat ") + tier;
}
