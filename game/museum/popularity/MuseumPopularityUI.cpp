/*
 * Keeps the HUD's level, bar and progress text in step with the popularity manager. Follow
 * attaches to the manager at the start and again after scene loads, and from then on each
 * OnRatingChanged event leads to Refresh, which reads the values from the manager rather than from
 * the event.
 */
#include "game/museum/popularity/MuseumPopularityUI.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/museum/popularity/MuseumPopularityManager.h"

#include <string>

void MuseumPopularityUI::OnStart()
{
    Follow();
    // The HUD outlives scenes: a manager may first come with a later scene.
    sceneConnection_ = engine::SceneManager::sceneLoaded().Connect(this, [this](engine::Scene&, engine::LoadSceneMode) { Follow(); });
}

void MuseumPopularityUI::OnDestroyed()
{
    // Both handlers capture this object, so they must be cut off before it is gone.
    ratingConnection_.Disconnect();
    sceneConnection_.Disconnect();
}

void MuseumPopularityUI::Follow()
{
    if (!MuseumPopularityManager::HasInstance()) return;
    MuseumPopularityManager* manager = MuseumPopularityManager::Instance();
    // A scene load that brings no new manager ends here, and the existing connection stays.
    if (followed_.get() == manager) return;
    ratingConnection_.Disconnect();
    followed_ = manager;
    Refresh();
    ratingConnection_ = manager->OnRatingChanged.AddListener(this, [this](float) { Refresh(); });
}

void MuseumPopularityUI::Refresh()
{
    if (!MuseumPopularityManager::HasInstance()) return;
    const MuseumPopularityManager* manager = MuseumPopularityManager::Instance();
    const int level = static_cast<int>(manager->currPopularityLevel);
    const int required = manager->GetCurrRatingNeeded();
    if (lvlText) lvlText->SetText("Lvl " + std::to_string(level));
    // A required rating of 0 shows an empty bar instead of dividing by zero; 5 of 20 fills a
    // quarter.
    if (ratingBar) ratingBar->SetFillAmount(required > 0 ? manager->currRatingThisLevel / static_cast<float>(required) : 0.0f);
    if (ratingProgressText) ratingProgressText->SetText(std::to_string(manager->GetCurrRatingForCurrLvl()) + "/" + std::to_string(required));
}

void MuseumPopularityUI::Register()
{
    engine::TypeRegistry::Component<MuseumPopularityUI>("MuseumPopularityUI")
        .Field("lvlText", &MuseumPopularityUI::lvlText)
        .Field("ratingBar", &MuseumPopularityUI::ratingBar)
        .Field("ratingProgressText", &MuseumPopularityUI::ratingProgressText)
        .Method("Refresh", &MuseumPopularityUI::Refresh);
}
