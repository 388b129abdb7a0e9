/*
 * Builds the achievement screen's cards from the achievement manager and keeps them current.
 * Initialize does its work once, and only after the manager has loaded, because the progress
 * records do not exist before that. Each later opening just refreshes the existing cards.
 */
#include "game/museum/achievements/UIAchievementScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/achievements/UIAchievementCard.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/screens/UIScreenKey.h"

void UIAchievementScript::Register()
{
    auto type = engine::TypeRegistry::Component<UIAchievementScript>("UIAchievementScript");
    IUIScreen::Describe(type);
    type.Field("anims", &UIAchievementScript::anims)
        .Field("prefabCard", &UIAchievementScript::prefabCard)
        .Field("spawnParent", &UIAchievementScript::spawnParent)
        .Method("OpenMenu", &UIAchievementScript::OpenMenu)
        .Method("CloseMenu", &UIAchievementScript::CloseMenu)
        .Method("CloseUI", &UIAchievementScript::CloseUI);
}

UIAchievementScript::UIAchievementScript()
{
    screenKey = UIScreenKey::Achievement;
    openSound = "Open Achievement";
}

void UIAchievementScript::Initialize()
{
    // Returning before the flag is set lets an early call be repeated once the achievements are
    // loaded.
    if (initialised_ || !AchievementManager::HasInstance() || !AchievementManager::Instance()->isLoaded()) return;
    // Set ahead of the loop, so no later call can add a second set of cards, even if a template
    // failure ends this one early.
    initialised_ = true;
    AchievementManager* achievements = AchievementManager::Instance();
    const auto& definitions = achievements->listAchievementData;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        engine::GameObject* made = prefabCard ? prefabCard->Instantiate(spawnParent.get()) : nullptr;
        auto* card = made ? made->GetComponent<UIAchievementCard>() : nullptr;
        if (!card) {
            engine::Log::Error("'{}': the card template makes no achievement card", name());
            return;
        }
        made->SetName(definitions[i]->achievementID);
        // Definition and record are paired by index, which holds because the manager keeps its
        // records in definition order.
        card->SetUp(definitions[i], achievements->RecordAt(i));
        // A hidden card still joins the list, so card positions keep matching definition
        // positions.
        if (definitions[i]->isHidden) made->SetActive(false);
        cards_.emplace_back(card);
    }
    RefreshAllCards();
}

void UIAchievementScript::RefreshAllCards()
{
    for (const auto& card : cards_)
        if (card) card->RefreshCard();
}

void UIAchievementScript::OpenMenu()
{
    RefreshAllCards();
    OpenClosePopUp::OpenMenu();
}

void UIAchievementScript::InitialiseScreen() { Initialize(); }
