/*
 * Registers the item's fields and turns its stored content paths into templates and sprites on
 * request. The asset holds only the paths, so each getter looks its object up anew, and IsValid
 * uses the same getters for its check.
 */
#include "game/data/BuildItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace BuildSystem {

void BuildItem::Register()
{
    auto type = engine::TypeRegistry::Asset<BuildItem>("BuildItem");
    // The base adds its own fields to the same builder, so an asset of this type carries both
    // sets.
    ItemData::Describe(type);
    type.Field("prefabPath", &BuildItem::prefabPath)
        .Field("_ghostCachePath", &BuildItem::_ghostCachePath)
        .Field("itemNameTextColor", &BuildItem::itemNameTextColor)
        .Field("_isKinematicOnPlace", &BuildItem::_isKinematicOnPlace)
        .Field("dontSaveObject", &BuildItem::dontSaveObject)
        .Field("notPlaceableOnTable", &BuildItem::notPlaceableOnTable)
        .Field("isWallObject", &BuildItem::isWallObject)
        .Field("isCeilingObject", &BuildItem::isCeilingObject)
        .Field("ratingIncrease", &BuildItem::ratingIncrease)
        .Field("howToGetSpritePath", &BuildItem::howToGetSpritePath)
        .Field("sceneObtainLocation", &BuildItem::sceneObtainLocation)
        .Field("obtainPlaceMarkableEnum", &BuildItem::obtainPlaceMarkableEnum);
}

std::shared_ptr<engine::Template> BuildItem::Prefab() const { return TemplateAt(prefabPath); }

std::shared_ptr<engine::Template> BuildItem::ghostCache() const { return TemplateAt(_ghostCachePath); }

bool BuildItem::isKinematicOnPlace()
{
    // Changes the stored flag, which is why the method is not const: a wall item stored with false
    // answers true and stays true even if isWallObject is cleared later.
    if (isWallObject || isCeilingObject) _isKinematicOnPlace = true;
    return _isKinematicOnPlace;
}

engine::Sprite BuildItem::HowToGetSpritePath() const { return SpriteAt(howToGetSpritePath); }

bool BuildItem::IsValid() const
{
    // A missing ID is only logged and does not change the result.
    if (itemID.empty()) engine::Log::Warning("Build Item name is null");
    const bool hasPrefab = Prefab() != nullptr;
    // The ghost is looked up only when the template exists, so a call logs at most one of these
    // two errors. A missing ghost still leaves the result true.
    if (!hasPrefab) engine::Log::Error("item: {} has null Prefab!", name());
    else if (!ghostCache()) engine::Log::Error("item: {} has no cached ghost please regenerate it", name());
    return hasPrefab;
}

} // namespace BuildSystem
