/*
 * Implements the shared base of the item definitions: it turns content paths into pictures and
 * templates, picks the price that counts, and registers the enums and the price record. Both path
 * helpers take the same route, turning away an empty path, resolving the rest for one file
 * extension and only then building the result, so a bad path ends in an empty sprite or a null
 * template.
 */
#include "game/data/ItemData.h"

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/data/MapMarkablePlace.h"

// The header declares the destructor pure virtual to keep the class abstract, but derived
// destructors still call it, so this body must exist.
ItemData::~ItemData() = default;

engine::Sprite ItemData::ItemSprite() const { return SpriteAt(itemSpritePath); }

engine::Sprite ItemData::SpriteAt(const std::string& path)
{
    std::string why;
    // The reason in why is not logged here, so a missing picture shows only as an empty sprite.
    if (path.empty() || !engine::Content::Resolve(path, {".png"}, why)) return {};
    return engine::Sprite(path);
}

std::shared_ptr<engine::Template> ItemData::TemplateAt(const std::string& path)
{
    std::string why;
    if (path.empty() || !engine::Content::Resolve(path, {".json"}, why)) return nullptr;
    auto loaded = engine::Assets::LoadTemplate(path, why);
    // Only a template that resolves but fails to load is logged here; an empty or unresolved path
    // has already returned null without a message.
    if (!loaded) engine::Log::Error("template '{}' cannot be read: {}", path, why);
    return loaded;
}

const ItemPrice& ItemData::GetItemPrice() const
{
    // Being static, the default price outlives the call, so the returned reference stays valid for
    // an item with an empty price list.
    static const ItemPrice none;
    return _itemPrices.empty() ? none : _itemPrices.front();
}

void ItemData::Register()
{
    // Names and numbers repeat the enum declarations by hand, so a member added to one of these
    // enums needs its entry here too.
    engine::TypeRegistry::Enum<ItemRarity>({{"Common", 0}, {"Uncommon", 1}, {"Rare", 2}, {"Epic", 3}, {"Legendary", 4}});
    engine::TypeRegistry::Enum<ItemBagType>({{"Essence", 1}, {"Artifact", 2}, {"Jar", 3}, {"Stone", 4}, {"Monster", 5}, {"Other", 101}});
    engine::TypeRegistry::Enum<MapMarkablePlace>({{"NotMarkable", 0},
                                                  {"TokoBatu", 1},
                                                  {"TokoJar", 2},
                                                  {"TokoArtifact", 3},
                                                  {"OrientPlatformNormal", 4},
                                                  {"OrientPlatformUnknown", 5},
                                                  {"OrientPlatformFire", 6},
                                                  {"ForestPlatformGrass", 7},
                                                  {"ForestPlatformWater", 8},
                                                  {"WinterPlatformDark", 9},
                                                  {"WinterPlatformIce", 10},
                                                  {"Basket", 11},
                                                  {"OrientFishing", 12},
                                                  {"ForestFishingAtas", 13},
                                                  {"ForestFishingBawah", 14},
                                                  {"TreasureHuntOrient", 15},
                                                  {"TreasureHuntWinter", 16},
                                                  {"Plant", 17},
                                                  {"ObstacleCourse", 18},
                                                  {"TravelingMerchant", 19}});
    // ItemData::Describe exposes _itemPrices, whose elements are of this record type.
    ItemPrice::Register();
}
