/*
 * Checks a typed code against the list of entries and pays a match through RewardGrant.
 * OnClickSubmitCode looks for a past redemption, then an unknown code, then bag room, and ends at
 * the first refusal with nothing granted or recorded. On success it grants, opens the claim
 * screen, records the digest and saves, in that order.
 */
#include "game/ui/rewards/RedeemCodeScript.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"

#include <algorithm>

namespace {

// Shows rewards already granted on the claim screen, without bonus rewards or an opening sound.
void ShowOnClaimScreen(const std::vector<RewardData>& rewards)
{
    if (GameUIScreensManager::HasInstance()) GameUIScreensManager::Instance()->OpenRewardScreen(rewards, {}, false);
}

// True when the saved record lists the code or the entry's digest as redeemed; records written before
// codes were kept as digests hold the typed code itself.
bool IsRedeemed(const OfflineDataManager& store, const std::string& code, const CouponCodeRewards* entry)
{
    return store.IsRedeemCodeRewardIdExists(code) || (entry && store.IsRedeemCodeRewardIdExists(entry->obscuredRewardId.digestHex()));
}

} // namespace

void RedeemCodeScript::Register()
{
    // Registers the entry type as well, since the rewards field below is a list of it.
    CouponCodeRewards::Register();
    engine::TypeRegistry::Component<RedeemCodeScript>("RedeemCodeScript")
        .Field("inputCode", &RedeemCodeScript::inputCode)
        .Field("rewards", &RedeemCodeScript::rewards)
        .Field("resultPanel", &RedeemCodeScript::resultPanel)
        .Field("resultDesc", &RedeemCodeScript::resultDesc)
        .Method("OpenMenu", &RedeemCodeScript::OpenMenu)
        .Method("OnClickSubmitCode", &RedeemCodeScript::OnClickSubmitCode);
}

void RedeemCodeScript::OpenMenu()
{
    if (inputCode) inputCode->SetText({});
    if (resultPanel) resultPanel->gameObject()->SetActive(false);
}

void RedeemCodeScript::OnClickSubmitCode()
{
    if (!GameManager::HasInstance() || !inputCode || inputCode->text().empty()) return;
    OfflineDataManager* store = OfflineDataManager::Instance();
    if (!store) return;
    const std::string code = inputCode->text();
    const CouponCodeRewards* entry = Find(code);
    // Tested before the unknown code: an old record holding the typed code itself still answers
    // "used" when no entry matches any more.
    if (IsRedeemed(*store, code, entry)) return Refuse(kUsedCodeID);
    if (!entry) return Refuse(kUnknownCodeID);
    // Checked here because the result of GrantRewards is not looked at, and a full bag gets this
    // screen's own message instead of the banner.
    if (!RewardGrant::HasRoomFor(entry->rewards)) return Refuse(kNoRoomID);
    // Granted without notification, as the claim screen announces the rewards when the player
    // claims.
    RewardGrant::GrantRewards(entry->rewards, false);
    ShowOnClaimScreen(entry->rewards);
    // Stores the same digest text that IsRedeemed searches for, and before the save, so that the
    // redemption can be written with it.
    store->redeemedCodesList.push_back(entry->obscuredRewardId.digestHex());
    store->SaveAllData(true, false, false);
}

const CouponCodeRewards* RedeemCodeScript::Find(const std::string& code) const
{
    // Entries are tried one by one, because a salted digest can only be tested against a code, not
    // looked up by it. The returned pointer stays valid only while the list is unchanged.
    const auto found = std::find_if(rewards.begin(), rewards.end(),
                                    [&code](const CouponCodeRewards& entry) { return entry.obscuredRewardId.Matches(code); });
    return found == rewards.end() ? nullptr : &*found;
}

void RedeemCodeScript::Refuse(const char* reason)
{
    if (resultPanel) resultPanel->OpenMenu();
    if (resultDesc) resultDesc->SetStringID(reason);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("Fail");
}
