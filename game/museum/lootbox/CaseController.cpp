/*
 * Draws a case item and has the strip on the same object show the result. SetUpCase prepares the
 * item list and the first row of cards; OpenCase then draws, stores the result and starts the
 * slide. Items are handed to the strip as an index into ItemList, so both sides must work from the
 * same list.
 */
#include "game/museum/lootbox/CaseController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/CaseConfig.h"
#include "game/data/ItemData.h"
#include "game/museum/lootbox/CaseOpeningVisualController.h"

#include <algorithm>

namespace Brimlode::Spinvault::Base {

void CaseController::Register()
{
    engine::TypeRegistry::Component<CaseController>("CaseController")
        .Field("showLogs", &CaseController::showLogs)
        .Field("caseConfig", &CaseController::caseConfig)
        .Method("SetUpCase", &CaseController::SetUpCase);
}

void CaseController::OnCreate() { CacheVisualController(); }

void CaseController::CacheVisualController() { strip_ = gameObject()->GetComponent<CaseOpeningVisualController>(); }

void CaseController::SetUpCase()
{
    if (!caseConfig) {
        engine::Log::Warning("You need to assign a case config to start.");
        return;
    }
    // Has to come before the strip is populated, because the strip copies ItemList.
    caseConfig->BuildItemList();
    if (!strip_) CacheVisualController();
    if (!strip_) return;
    strip_->Init(caseConfig, this);
    strip_->PopulateTheCaseWithNewItems();
}

bool CaseController::OpenCase(bool keepStrip)
{
    wonIndex_ = PickItemIndex();
    wonItem_ = wonIndex_ >= 0 ? caseConfig->ItemList()[static_cast<std::size_t>(wonIndex_)] : nullptr;
    if (!wonItem_) return false;
    // Without a strip the draw still counts and WonItem is valid; there is just no slide.
    if (!strip_) return true;
    // Rebuilding comes before the slide, since it reshuffles the cards and the slide looks up the
    // won card's new position.
    if (!keepStrip) strip_->PopulateTheCaseWithNewItems();
    strip_->PlayCaseOpening(wonIndex_);
    return true;
}

int CaseController::PickItemIndex()
{
    if (!caseConfig) return -1;
    const int group = caseConfig->PickGroupIndex();
    if (group < 0) return -1;
    const auto& items = caseConfig->probabilityGroups[static_cast<std::size_t>(group)].items;
    if (items.empty()) return -1;
    const auto& item = items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    if (showLogs && item)
        engine::Log::Warning("{} chosen with group probability of {}%", item->ItemID(), item->ProbabilityInheritedFromGroup());
    // Translates the place within the group into one in the whole list, comparing pointers; an
    // item listed twice gives its first index.
    const auto& list = caseConfig->ItemList();
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace Brimlode::Spinvault::Base
