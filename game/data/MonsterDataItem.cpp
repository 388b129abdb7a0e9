/*
 * Registers the monster asset type so that content can fill its members by name. The three monster
 * enums are registered first, then one builder collects the inherited item fields and after them
 * the monster's own.
 */
#include "game/data/MonsterDataItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void MonsterDataItem::Register()
{
    engine::TypeRegistry::Enum<MonsterFaction>({{"Spirit", 0}, {"Beast", 1}, {"Desert", 2}, {"Orient", 3}, {"Unknown", 4}});
    engine::TypeRegistry::Enum<MonsterElement>({{"Normal", 0}, {"Fire", 1}, {"Water", 2}, {"Grass", 3}, {"Dark", 4}, {"Ice", 5}});
    // The numbers jump from 2 to 101, so an origin cannot serve directly as an index into a
    // compact array.
    engine::TypeRegistry::Enum<MonsterOrigin>(
        {{"OrientHill", 0}, {"EnchantedForest", 1}, {"WinterVillage", 2}, {"Special", 101}, {"Evolution", 102}});
    // The builder is kept in a named variable because Describe takes it by non-const reference and
    // the calls below go on adding to it.
    auto type = engine::TypeRegistry::Asset<MonsterDataItem>("MonsterDataItem");
    // Without this call the asset would lack its ID, texts, icon, rarity, bag category and prices,
    // as the chain below names only the monster's own members.
    ItemData::Describe(type);
    // The MapMarkablePlace names behind summonPlaceMarkableEnum are registered in
    // ItemData::Register, not here.
    type.Field("_index", &MonsterDataItem::_index)
        .Field("_faction", &MonsterDataItem::_faction)
        .Field("_element", &MonsterDataItem::_element)
        .Field("_origin", &MonsterDataItem::_origin)
        .Field("_listIngredients", &MonsterDataItem::_listIngredients)
        .Field("prefabPath", &MonsterDataItem::prefabPath)
        .Field("_summonLocationID", &MonsterDataItem::_summonLocationID)
        .Field("locationSpritePath", &MonsterDataItem::locationSpritePath)
        .Field("sceneSummonLocation", &MonsterDataItem::sceneSummonLocation)
        .Field("summonPlaceMarkableEnum", &MonsterDataItem::summonPlaceMarkableEnum)
        .Field("_displayCasePosition", &MonsterDataItem::_displayCasePosition)
        .Field("_jarPosition", &MonsterDataItem::_jarPosition)
        .Field("isHideData", &MonsterDataItem::isHideData)
        .Field("cannotBeSummon", &MonsterDataItem::cannotBeSummon)
        .Field("mobileOnly", &MonsterDataItem::mobileOnly)
        .Field("attackParticle", &MonsterDataItem::attackParticle)
        .Field("legendaryParticle", &MonsterDataItem::legendaryParticle)
        .Field("legendaryAttackParticle", &MonsterDataItem::legendaryAttackParticle)
        .Field("useCustomRotationInBattle", &MonsterDataItem::useCustomRotationInBattle)
        .Field("customRotationInBattle", &MonsterDataItem::customRotationInBattle);
}
