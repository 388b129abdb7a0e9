/*
 * Sells one painting per successful use: a random draw picks the normal or the legendary item,
 * then price and bag room are checked, and only then does the sale go through. Item, picture and
 * payment all follow the one draw, so they belong to the same kind. The HUD and the button work
 * from the normal painting alone, as no draw has happened when they show.
 */
#include "game/items/paintings/OnTriggerBuyLukisan.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/paintings/LukisanManager.h"
#include "game/player/interaction/InteractionButtonScript.h"
#include "game/player/interaction/TriggerHudPanels.h"

namespace {

// Tells the player why a purchase stopped; banner and sound are independent, so either one still
// works when the other's service is absent.
void Refuse(PlayerNotices* notices, const char* textID)
{
    if (notices) notices->AddBanner(textID, {}, true, {}, 3.0f);
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX("duck");
}

void Play(const char* sound)
{
    if (AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound);
}

} // namespace

void OnTriggerBuyLukisan::Execute()
{
    TriggerEventBaseClass::Execute();
    PlayerNotices* notices = PlayerNotices::Registered();
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    LukisanManager* pictures = LukisanManager::Instance();
    // The draw is 0 to 99, so at the default 10 percent the draws 0 to 9 are legendary, 10 cases
    // in 100.
    const bool legendary = IsLegendary(engine::Random::Range(0, 100), _legendaryPercentage);
    const std::shared_ptr<BuildSystem::BuildItem>& item = legendary ? lukisanLegendary : lukisanNormal;
    if (!item || !game || !pictures) return;
    // The drawn item sets the price, so a player with just enough for the normal painting can
    // still be refused on a legendary draw.
    const ItemPrice& price = item->GetItemPrice();
    int result = 0;
    if (!price.CanAfford(result, {game->GetCurrency(price.moneyType)})) return Refuse(notices, "popup-no-money");
    InventoryManager* inventory = InventoryManager::Instance();
    if (inventory->CheckInventoryIsFull(InventoryType::GlobalBag, item, 1)) return Refuse(notices, "popup-inventory-full");
    if (legendary) {
        if (notices) notices->AddBanner("popup-legendary-painting", {}, true, npcIcon, 3.0f);
        Play("Lootbox Rare");
    }
    const std::string picture = legendary ? pictures->GetRandomLegendaryLukisan() : pictures->GetRandomLukisan();
    int leftover = 0;
    // Payment comes after the item is in the bag: when adding fails the method returns here, and
    // no money is taken and no achievement counts.
    if (!inventory->AddItem(item, leftover, picture, InventoryType::GlobalBag, ItemChangeSource::System, 1, false)) return;
    game->AddCurrency(price.moneyType, -price.BuyPrice(), false);
    for (const char* id : {"achievement-buyitem-1", "achievement-buyitem-2", "achievement-buyitem-3"})
        GameSignals::achievementProgress.Raise(id, 1);
    Play("buy-item");
    if (notices) notices->AddFeedLine("popup-obtain-item", item->ItemNameID(), {}, true, NotifyIconType::Item, item->ItemSprite());
}

void OnTriggerBuyLukisan::OpenHud()
{
    if (lukisanNormal) TriggerHudPanels::OpenMoney(lukisanNormal->GetItemPrice().moneyType);
}

void OnTriggerBuyLukisan::ShowButtonPanels(InteractionButtonScript& button)
{
    // Without a normal painting there is no price to read, so the price panel is hidden.
    if (lukisanNormal) button.ShowPrice(lukisanNormal->GetItemPrice().moneyType, lukisanNormal->GetItemPrice().BuyPrice());
    else button.SetPricePanel(false);
    button.SetPopularityPanel(false);
}

void OnTriggerBuyLukisan::Register()
{
    engine::TypeRegistry::Component<OnTriggerBuyLukisan>("OnTriggerBuyLukisan")
        .Base<TriggerEventBaseClass>()
        .Field("lukisanNormal", &OnTriggerBuyLukisan::lukisanNormal)
        .Field("lukisanLegendary", &OnTriggerBuyLukisan::lukisanLegendary)
        .Field("_legendaryPercentage", &OnTriggerBuyLukisan::_legendaryPercentage)
        .Field("npcIcon", &OnTriggerBuyLukisan::npcIcon);
}
