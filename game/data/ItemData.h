#pragma once
#include "engine/content/DataAsset.h"
#include "engine/ui/Sprite.h"
#include "game/data/ItemBagType.h"
#include "game/data/ItemPrice.h"
#include "game/data/ItemRarity.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

// An item definition authored as content: identity, name and description ids, icon, rarity, bag
// category and prices. Base of the build items, monsters and quest items.
class ItemData : public engine::DataAsset {
public:
    // Adds the fields of this base to a derived asset type.
    template <class T> static void Describe(T& type);

    // The item's identity: the key of the item registry and of every save record.
    std::string itemID;
    // Localisation id of the name.
    std::string itemNameID;
    // Localisation id of the description.
    std::string itemDescriptionID;
    // Content path of the icon.
    std::string itemSpritePath;
    // Rarity.
    ItemRarity itemRarity = ItemRarity::Common;
    // Bag category.
    ItemBagType itemBagType = ItemBagType::Other;
    // Prices; made with exactly one entry.
    std::vector<ItemPrice> _itemPrices{ItemPrice{}};

    ~ItemData() override = 0;

    // The item ID.
    const std::string& ItemID() const { return itemID; }
    // Sets the item ID.
    void SetItemID(std::string value) { itemID = std::move(value); }
    // The name's localisation id.
    const std::string& ItemNameID() const { return itemNameID; }
    // Sets the name's localisation id.
    void SetItemNameID(std::string value) { itemNameID = std::move(value); }
    // The description's localisation id.
    const std::string& ItemDescriptionID() const { return itemDescriptionID; }
    // Sets the description's localisation id.
    void SetItemDescriptionID(std::string value) { itemDescriptionID = std::move(value); }
    // The icon at itemSpritePath, looked up on every call; empty when no picture lies there.
    engine::Sprite ItemSprite() const;
    // The rarity.
    ItemRarity GetItemRarity() const { return itemRarity; }
    // Sets the rarity.
    void SetItemRarity(ItemRarity value) { itemRarity = value; }
    // The bag category.
    ItemBagType GetItemBagType() const { return itemBagType; }
    // Sets the bag category.
    void SetItemBagType(ItemBagType value) { itemBagType = value; }
    // The first price entry, which every buy, sell and afford rule reads; a default price when the list is empty.
    const ItemPrice& GetItemPrice() const;
    // Every price entry.
    const std::vector<ItemPrice>& ItemPrices() const { return _itemPrices; }
    // The probability the lootbox set-up wrote for this item.
    float ProbabilityInheritedFromGroup() const { return probabilityInheritedFromGroup_; }
    // Written by the lootbox set-up when it flattens its groups.
    void SetProbabilityInheritedFromGroup(float value) { probabilityInheritedFromGroup_ = value; }

    // Adds the shared enums and the price record to the content registry.
    static void Register();

protected:
    // The picture at a content path; empty for an empty path or when no picture lies there.
    static engine::Sprite SpriteAt(const std::string& path);
    // The object template at a content path, loaded on every call; null for an empty path or a missing template.
    static std::shared_ptr<engine::Template> TemplateAt(const std::string& path);

private:
    float probabilityInheritedFromGroup_ = 0.0f;
};

template <class T> void ItemData::Describe(T& type)
{
    type.Field("itemID", &ItemData::itemID)
        .Field("itemNameID", &ItemData::itemNameID)
        .Field("itemDescriptionID", &ItemData::itemDescriptionID)
        .Field("itemSpritePath", &ItemData::itemSpritePath)
        .Field("itemRarity", &ItemData::itemRarity)
        .Field("itemBagType", &ItemData::itemBagType)
        .Field("_itemPrices", &ItemData::_itemPrices);
}
