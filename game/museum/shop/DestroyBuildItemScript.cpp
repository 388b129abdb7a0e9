/*
 * Takes a pickable that enters the trigger volume out of the scene, paying for it or trashing it
 * depending on _isSellItem. DestroyItem first filters out colliders that do not qualify, then runs
 * the sell or trash branch, and both branches end in the same removal steps. SellPrice works out
 * the payment from the item's price data and, for a jar, from the captured monster.
 */
#include "game/museum/shop/DestroyBuildItemScript.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/utility/EntityEnumFlag.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/cases/DisplayCaseMonsterValueData.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/shop/ShopNotices.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"

namespace {

constexpr const char* kPickableTag = "GeneralPickables";

// True when the object is under a hand's parent of held objects.
bool InHand(engine::GameObject& object)
{
    // A hand without an objectParent cannot hold anything and is passed over.
    for (PickupPlaceScript* hand : engine::Object::FindObjectsOfType<PickupPlaceScript>(false))
        if (hand->objectParent && object.transform()->IsChildOf(hand->objectParent.get())) return true;
    return false;
}

} // namespace

// Needs a pickable whose itemToPlace is set, which DestroyItem checks before it calls this.
float DestroyBuildItemScript::SellPrice(PickablesScript& pickable) const
{
    const ItemPrice& price = pickable.itemToPlace->GetItemPrice();
    float value = price.SellPrice();
    JarScript* jar = pickable.GetComponent<JarScript>();
    if (!jar) {
        // Limits resale when buying and selling use the same currency: with a buy price of 100 and
        // a sell price of 150, the item brings 100 * 0.1 = 10. A sell price of 80 stays 80.
        if (price.moneyTypeSell == price.moneyType && value > price.BuyPrice()) value = price.BuyPrice() * 0.1f;
        return value;
    }
    // An empty jar, or a script without value tables, gives the plain sell price.
    if (jar->monsterCaptured.IsEmpty() || !_monsterData) return value;
    auto monster = jar->monsterCaptured.MonsterData();
    if (!monster) return value;
    // Rarity and tier together pick the multiplier: a jar priced at 200 with a multiplier of 1.5
    // brings 300. The buy price limit above does not apply to jars.
    return value * _monsterData->GetRarityTierValue(monster->GetItemRarity(), jar->monsterCaptured.Tier()).second;
}

void DestroyBuildItemScript::DestroyItem(engine::Collider* other)
{
    if (!other || !other->gameObject()->CompareTag(kPickableTag)) return;
    auto* pickable = other->gameObject()->GetComponent<PickablesScript>();
    // The active check also prevents a second sale: a handled object is already switched off, so a
    // further collider event for it stops here.
    if (!pickable || !pickable->isActiveAndEnabled() || !pickable->itemToPlace) return;
    // An object still in the player's hand passes through; only a thrown or put down one counts.
    if (InHand(*pickable->gameObject())) return;
    if (pickable->isNotDestroyable) return ShopNotices::Banner("popup-cannot-destroy");
    engine::GameObject* object = pickable->gameObject();
    if (_isSellItem) {
        const CurrencyType currency = pickable->itemToPlace->GetItemPrice().moneyTypeSell;
        const float price = SellPrice(*pickable);
        ShopNotices::Play("Sell");
        if (GameManager::HasInstance()) {
            GameManager* game = GameManager::Instance();
            game->AddCurrency(currency, price, false);
            if (PlayerNotices* notices = PlayerNotices::Registered())
                notices->AddFeedLine(game->GetFormattedCurrency(currency, price, true), {}, {}, false, NotifyIconType::LP, {});
        }
    } else {
        auto* flags = object->GetComponent<EntityEnumFlag>();
        // The flags are a bit mask, so an object that carries other flags besides Trash still
        // counts.
        if (flags && (flags->EntityEnum() & static_cast<int>(EntityFlags::Trash))) ShopNotices::AchievementSteps("achievement-trash-");
        ShopNotices::Play("Poof");
    }
    // Out of the placed objects before the save, so the saved ground items no longer hold it.
    object->transform()->SetParent(nullptr, true);
    object->SetActive(false);
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveInventory(false, false);
    pickable->SpawnDestroyParticle(false);
    engine::Object::Destroy(object);
}

void DestroyBuildItemScript::Register()
{
    engine::TypeRegistry::Component<DestroyBuildItemScript>("DestroyBuildItemScript")
        .Field("_isSellItem", &DestroyBuildItemScript::_isSellItem)
        .Field("_monsterData", &DestroyBuildItemScript::_monsterData);
}
