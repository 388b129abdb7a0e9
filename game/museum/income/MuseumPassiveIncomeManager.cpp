/*
 * Credits the museum's ticket income while the player is in some other scene. OnUpdate counts time
 * towards a randomly drawn delay, then AddPassiveIncome turns that same delay into visitors,
 * visitors into money, and the money into a credit and a feed line. The visitor and price figures
 * are plain fields that other code fills in, so zeros there simply yield no income. Decorations
 * feed a separate list that is changed only inside the museum scene, and every change that takes
 * effect there recomputes the ticket multiplier used later by the payments.
 */
#include "game/museum/income/MuseumPassiveIncomeManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SceneLoadingState.h"
#include "game/museum/popularity/DecorationCopies.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds the estimate is scaled over.
constexpr float kEstimateSeconds = 600.0f;

bool MascotUnlocked(const std::string& unlockableID)
{
    // An unset ID counts as locked, so a mascot without one adds no bonus.
    if (unlockableID.empty() || !OfflineDataManager::HasInstance()) return false;
    const std::vector<std::string>& unlocked = OfflineDataManager::Instance()->buyableUnlockedList;
    return std::find(unlocked.begin(), unlocked.end(), unlockableID) != unlocked.end();
}

} // namespace

void MuseumPassiveIncomeManager::Register()
{
    auto type = engine::TypeRegistry::Component<MuseumPassiveIncomeManager>("MuseumPassiveIncomeManager");
    SingletonSceneSpecific<MuseumPassiveIncomeManager>::Describe(type);
    // activePriceMultiplierItems is not listed here; AddTicketMultiplierItem fills it at run time.
    type.Field("museumTicketPrice", &MuseumPassiveIncomeManager::museumTicketPrice)
        .Field("currCustLimit", &MuseumPassiveIncomeManager::currCustLimit)
        .Field("custSpawnDelay", &MuseumPassiveIncomeManager::custSpawnDelay)
        .Field("custAvgWalkTime", &MuseumPassiveIncomeManager::custAvgWalkTime)
        .Field("ticketPriceMultiplier", &MuseumPassiveIncomeManager::ticketPriceMultiplier)
        .Field("incomeAddedDelay", &MuseumPassiveIncomeManager::incomeAddedDelay)
        .Field("incomeModifierMobile", &MuseumPassiveIncomeManager::incomeModifierMobile)
        .Field("incomeModifierPC", &MuseumPassiveIncomeManager::incomeModifierPC)
        .Field("popularityRatingModifier", &MuseumPassiveIncomeManager::popularityRatingModifier)
        .Field("museumScene", &MuseumPassiveIncomeManager::museumScene)
        .Field("genderuwoMascotUnlockableID", &MuseumPassiveIncomeManager::genderuwoMascotUnlockableID)
        .Field("genderuwoMascotAdditionIncomeModifier", &MuseumPassiveIncomeManager::genderuwoMascotAdditionIncomeModifier)
        .Field("wukongMascotUnlockableID", &MuseumPassiveIncomeManager::wukongMascotUnlockableID)
        .Field("wukongMascotAdditionIncomeModifier", &MuseumPassiveIncomeManager::wukongMascotAdditionIncomeModifier)
        .Field("nextIncomeDelay", &MuseumPassiveIncomeManager::nextIncomeDelay)
        .Field("incomeTimer", &MuseumPassiveIncomeManager::incomeTimer);
}

void MuseumPassiveIncomeManager::OnSingletonInit()
{
    SingletonSceneSpecific<MuseumPassiveIncomeManager>::OnSingletonInit();
    ticketPriceMultiplier = 1.0f;
    saveJoin_.Join(SaveParticipantKey::PassiveIncome, this);
}

void MuseumPassiveIncomeManager::OnStart() { nextIncomeDelay = engine::Random::Range(incomeAddedDelay.x, incomeAddedDelay.y); }

void MuseumPassiveIncomeManager::OnUpdate()
{
    // Each early return leaves incomeTimer as it is, so a partly counted wait resumes later
    // instead of starting over.
    if (!OfflineDataManager::HasInstance() || !OfflineDataManager::Instance()->isMuseumOpen) return;
    if (SceneLoadingState::LoadingScreenShown() || InMuseum()) return;
    incomeTimer += engine::Time::deltaTime();
    if (incomeTimer < nextIncomeDelay) return;
    // The time beyond the delay is dropped, not carried into the next wait.
    incomeTimer = 0.0f;
    // Must run before the new delay is drawn below, because the payment is worked out from the
    // nextIncomeDelay that has just elapsed.
    AddPassiveIncome();
    if (MuseumPopularityManager::HasInstance()) MuseumPopularityManager::Instance()->AddRatingPassive(popularityRatingModifier);
    nextIncomeDelay = engine::Random::Range(incomeAddedDelay.x, incomeAddedDelay.y);
}

bool MuseumPassiveIncomeManager::InMuseum() const
{
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active && active->name() == museumScene;
}

// Two cases: if visitors finish before the museum can fill up, the spawn rate decides; otherwise
// the limit does. With a spawn delay of 5 and a limit of 10, a walk of 30 is below 50, so 90
// seconds give 90 / 5 = 18 visitors. A walk of 120 is not, so they give 90 / 125 * 10 = 7.2, which
// the caller rounds down to 7.
float MuseumPassiveIncomeManager::Visitors(float covered) const
{
    const float limit = static_cast<float>(currCustLimit);
    if (custAvgWalkTime < custSpawnDelay * limit) return custSpawnDelay > 0.0f ? covered / custSpawnDelay : 0.0f;
    const float tour = custAvgWalkTime + custSpawnDelay;
    // With every figure still at 0 this returns 0 instead of dividing by zero.
    return tour > 0.0f ? covered / tour * limit : 0.0f;
}

float MuseumPassiveIncomeManager::IncomeFactor() const
{
    float factor = engine::Random::Range(incomeModifierMobile.x, incomeModifierMobile.y);
    if (MascotUnlocked(genderuwoMascotUnlockableID)) factor += genderuwoMascotAdditionIncomeModifier;
    if (MascotUnlocked(wukongMascotUnlockableID)) factor += wukongMascotAdditionIncomeModifier;
    return factor;
}

void MuseumPassiveIncomeManager::AddPassiveIncome()
{
    // The two divisions cancel out, so covered is nextIncomeDelay itself apart from rounding: 600
    // / (600 / 90) = 90.
    const float covered = kEstimateSeconds / (kEstimateSeconds / nextIncomeDelay);
    const float visitors = std::floor(Visitors(covered));
    // Rounded down to whole currency: price 10, 7 visitors, multiplier 1.25 and factor 0.5 give
    // 43.75, so 43 is paid.
    const float income = std::floor(IncomeFactor() * (museumTicketPrice * visitors * ticketPriceMultiplier));
    if (!GameManager::HasInstance()) return;
    GameManager* game = GameManager::Instance();
    // An interval that earned nothing still tells the player so.
    if (income > 0.0f) game->AddCurrency(CurrencyType::Lp, income, false);
    if (PlayerNotices* notices = PlayerNotices::Registered())
        notices->AddFeedLine(LanguageLibraryManager::GetText("get-museum-passive-income") +
                                 game->GetFormattedCurrency(CurrencyType::Lp, income, true),
                             {}, {}, false, NotifyIconType::LP, game->GetSpriteCurrency(CurrencyType::Lp));
}

void MuseumPassiveIncomeManager::RecalculateTicketPriceMultiplier()
{
    ticketPriceMultiplier = 1.0f + DecorationCopies::Sum(activePriceMultiplierItems, &ActivePriceMultiplierItem::incomeMultiplier);
}

void MuseumPassiveIncomeManager::AddTicketMultiplierItem(const std::string& itemID, std::int64_t instanceID, float multiplier, bool silent)
{
    // The total is recomputed only when the helper returns true.
    if (InMuseum() &&
        DecorationCopies::AddMultiplier(activePriceMultiplierItems, itemID, instanceID, multiplier, silent, "income-multiplier-increased"))
        RecalculateTicketPriceMultiplier();
}

void MuseumPassiveIncomeManager::RemoveTicketMultiplierItem(const std::string& itemID, std::int64_t instanceID)
{
    // Outside the museum the call is ignored, so a decoration removed while another scene is
    // active keeps its share of the multiplier.
    if (InMuseum() && DecorationCopies::RemoveMultiplier(activePriceMultiplierItems, itemID, instanceID, "income-multiplier-removed"))
        RecalculateTicketPriceMultiplier();
}

void MuseumPassiveIncomeManager::Load()
{
    // In other scenes the list and the multiplier stay untouched, since the payments made there
    // still need them.
    if (!InMuseum()) return;
    activePriceMultiplierItems.clear();
    RecalculateTicketPriceMultiplier();
}

// Nothing is read from the saved model; the decorations rebuild the list by registering again.
void MuseumPassiveIncomeManager::LoadFrom(const SavedModel&) { Load(); }
