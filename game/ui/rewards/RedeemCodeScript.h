#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/rewards/CouponCodeRewards.h"

#include <string>
#include <vector>

namespace engine {
class InputField;
}
class LocalisedTextLabel;
class OpenClosePopUp;

// The redeem screen: the player types a code and submits it. A known code not redeemed before pays
// its rewards once, shows them on the claim screen and is remembered in the saved record by its
// digest; otherwise the result popup names the reason.
class RedeemCodeScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The text of a code that no entry has.
    static constexpr const char* kUnknownCodeID = "redeem_fail_reason_1";
    // The text of a code already redeemed.
    static constexpr const char* kUsedCodeID = "redeem_fail_reason_2";
    // The text of a code whose items the bag has no room for.
    static constexpr const char* kNoRoomID = "redeem_fail_reason_3";

    // The code the player types.
    engine::Ref<engine::InputField> inputCode;
    // Every valid code with its rewards.
    std::vector<CouponCodeRewards> rewards;
    // The popup that tells why a code was refused.
    engine::Ref<OpenClosePopUp> resultPanel;
    // The reason inside the popup.
    engine::Ref<LocalisedTextLabel> resultDesc;

    // Runs when the settings screen opens the redeem screen: empties the field and hides a result left open.
    void OpenMenu();
    // The submit button: checks the typed code (empty: nothing; used; unknown; no room in the bag) and
    // pays it, or opens the result popup with the reason and plays the refusal sound; a refused code
    // stays in the field.
    void OnClickSubmitCode();

private:
    // The first entry whose digest the code matches, or null.
    const CouponCodeRewards* Find(const std::string& code) const;
    void Refuse(const char* reason);
};
