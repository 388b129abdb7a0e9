/*
 * Writes two currency balances to labels and asks for a new layout fit after each write. Enabling
 * connects to the game manager and pulls the current balances, because changes made while disabled
 * were not heard. Events and the first pull both end in Show.
 */
#include "game/ui/widgets/UICurrencyScript.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/core/utility/TextFormat.h"
#include "game/ui/widgets/ContentSizeFitterScript.h"

void UICurrencyScript::OnEnable()
{
    GameManager* game = GameManager::Instance();
    // Without a manager nothing is connected and the labels keep their text.
    if (!game) return;
    lpListener_ = game->OnLpChange.AddListener(this, [this](float value) { ChangeTextLp(value); });
    crystalListener_ = game->OnCrystalChange.AddListener(this, [this](float value) { ChangeTextMp(value); });
    ChangeTextLp(game->GetCurrency(CurrencyType::Lp));
    ChangeTextMp(game->GetCurrency(CurrencyType::Crystal));
}

void UICurrencyScript::OnDisable()
{
    // The connections belong to events of the manager, so they are cut only while it exists.
    if (!GameManager::HasInstance()) return;
    lpListener_.Disconnect();
    crystalListener_.Disconnect();
}

void UICurrencyScript::ChangeTextLp(float value) { Show(textLp, value); }

void UICurrencyScript::ChangeTextMp(float value) { Show(textCrystal, value); }

void UICurrencyScript::Show(const engine::Ref<engine::Label>& label, float value)
{
    if (label) label->SetText(TextFormat::Format(static_cast<double>(value)));
    // Runs even when the label is missing; enabling therefore asks for two refits, one per
    // balance.
    if (_layoutGroup) _layoutGroup->RefreshContentFitters();
}

void UICurrencyScript::Register()
{
    engine::TypeRegistry::Component<UICurrencyScript>("UICurrencyScript")
        .Field("_layoutGroup", &UICurrencyScript::_layoutGroup)
        .Field("textLp", &UICurrencyScript::textLp)
        .Field("textCrystal", &UICurrencyScript::textCrystal)
        .Method("ChangeTextLp", &UICurrencyScript::ChangeTextLp)
        .Method("ChangeTextMp", &UICurrencyScript::ChangeTextMp);
}
