/*
 * Sells one configured item for its buy price and puts it into the global bag. Execute checks the
 * balance, then tries to add the item, and takes the money only once the bag has accepted it. The
 * HUD and button methods read the same price data, so the player sees the price that is charged.
 */
#include "game/museum/shop/OnTriggerBuyBuildItem.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/shop/ShopNotices.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/TriggerHudPanels.h"

void OnTriggerBuyBuildItem::OnStart()
{
    // The label is a text ID taken from the item. A counter without an item logs an error and
    // stays inert, as the other methods test _item too.
    if (_item) interactionNameStringID = _item->ItemNameID();
    else engine::Log::Error("OnTriggerBuyBuildItem '{}': /_item is not set; the counter sells nothing", name());
}

void OnTriggerBuyBuildItem::Execute()
{
    TriggerEventBaseClass::Execute();
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    if (!_item || !game) return;
    const ItemPrice& price = _item->GetItemPrice();
    int result = 0;
    if (!price.CanAfford(result, {game->GetCurrency(price.moneyType)})) return ShopNotices::Refuse("popup-no-money");
    int leftover = 0;
    // Adding is itself the test for room: when it fails, the method returns before any money is
    // taken.
    if (!InventoryManager::Instance()->AddItem(_item, leftover, applyItemProperty, InventoryType::GlobalBag, ItemChangeSource::System, 1,
                                               false))
        return ShopNotices::Refuse("popup-inventory-full");
    // Payment is a negative amount: an item priced at 30 changes the balance by -30.
    game->AddCurrency(price.moneyType, -price.BuyPrice(), false);
    ShopNotices::AchievementSteps("achievement-buyitem-");
    ShopNotices::Play("buy-item");
    ShopNotices::Obtained(*_item);
}

void OnTriggerBuyBuildItem::OpenHud()
{
    if (_item) TriggerHudPanels::OpenMoney(_item->GetItemPrice().moneyType);
}

void OnTriggerBuyBuildItem::ShowButtonPanels(InteractionButtonScript& button)
{
    // The price panel is switched off when there is no item to price.
    if (_item) button.ShowPrice(_item->GetItemPrice().moneyType, _item->GetItemPrice().BuyPrice());
    else button.SetPricePanel(false);
    button.SetPopularityPanel(false);
}

void OnTriggerBuyBuildItem::Register()
{
    engine::TypeRegistry::Component<OnTriggerBuyBuildItem>("OnTriggerBuyBuildItem")
        .Base<TriggerEventBaseClass>()
        .Field("_item", &OnTriggerBuyBuildItem::_item)
        .Field("applyItemProperty", &OnTriggerBuyBuildItem::applyItemProperty);
}
