/*
 * Exercises the income a museum earns while the player is elsewhere: a timer fills an interval,
 * the visitors of that interval are estimated, and they pay a ticket price raised by decorations
 * and mascots. Most tests write the estimate's inputs straight into the manager, and the last one
 * lets the real museum supply them. The active scene decides what is allowed, since the timer runs
 * outside the museum and decorations register inside it, so the tests switch scenes between steps.
 */
#include "../core/StoreTest.h"
#include "MuseumSceneTest.h"
#include "engine/content/Content.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/data/SavedModel.h"
#include "game/interface/SceneLoadingState.h"
#include "game/museum/cases/DisplayCaseManager.h"
#include "game/museum/income/MuseumPassiveIncomeManager.h"
#include "game/museum/popularity/MuseumPopularityManager.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "support/RewardFakes.h"

#include <string>
#include <vector>

namespace {

// A loader whose loading screen is up or down as the test says.
class FakeLoader : public SceneLoadingState {
public:
    bool shown = false;
    bool IsInLoading() const override { return shown; }
};

// The numbers of one estimate.
struct Estimate {
    // The times are in seconds, and the interval is the stretch of time being paid for.
    float interval;
    float spawnDelay;
    int limit;
    float walkTime;
    float price;
};

class MuseumPassiveIncomeTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        noticesJoin.Join(&notices);
        // The tests begin away from the museum, where the income timer may run and decorations are
        // refused.
        EnterScene("City");
        store = MakeStore();
        GameManager::Instance();
        Frames();
    }
    void TearDown() override
    {
        // The loader belongs to this fixture, so it leaves before the base class takes the rest
        // down.
        loaderJoin.Leave();
        StoreTest::TearDown();
    }

    // Makes an empty scene of that name the active one. Nothing is loaded, so a manager made
    // earlier carries on with its state.
    static void EnterScene(const std::string& name) { engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(name)); }
    // A manager as its template would make it, paying a factor of exactly 0.5 every second.
    static MuseumPassiveIncomeManager* Manager()
    {
        engine::GameObject* object = engine::GameObject::Create("MuseumPassiveIncomeManager");
        // The object stays inactive until the fields are set, so the manager wakes with them in
        // place.
        object->SetActive(false);
        auto* manager = object->AddComponent<MuseumPassiveIncomeManager>();
        manager->museumScene = "Museum";
        // Both ends of each range are equal, so the random draw can have one result only.
        manager->incomeAddedDelay = {1.0f, 1.0f};
        manager->incomeModifierMobile = {0.5f, 0.5f};
        object->SetActive(true);
        return manager;
    }
    static void Use(MuseumPassiveIncomeManager* manager, const Estimate& e)
    {
        // These fields are also written by the manager's own draw, the rooms and the display
        // cases, so a test has to call this after them or its numbers are replaced.
        manager->nextIncomeDelay = e.interval;
        manager->custSpawnDelay = e.spawnDelay;
        manager->currCustLimit = e.limit;
        manager->custAvgWalkTime = e.walkTime;
        manager->museumTicketPrice = e.price;
    }
    static float Lp() { return GameManager::Instance()->GetCurrency(CurrencyType::Lp); }
    // Runs frames of a quarter second each, so the timer adds up exactly.
    static void Quarters(int count) { engine::Loop::RunFrames(count, 0.25f); }

    OfflineDataManager* store = nullptr;
    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin;
    FakeLoader loader;
    Registration<SceneLoadingState>::Handle loaderJoin;
};

TEST_F(MuseumPassiveIncomeTest, TheIncomeEstimatesTheVisitorsOfTheIntervalAndPaysWholeLp)
{
    struct Case {
        const char* name;
        Estimate estimate;
        float factor;
        std::vector<std::string> mascots;
        float income;
    };
    // Visitors are rounded down, then multiplied by the price and the factor, and the result is
    // rounded down to whole Lp. Mascot bonuses are added to the factor: 6 x 20 x (0.5 + 0.25 +
    // 0.5) = 150. In a full museum a place is taken for the 50 s walk plus the 10 s spawn delay,
    // so 60 s let each of the 2 places serve one visitor. The last three cases have a spawn delay
    // of 0 and must come to 0 rather than divide by it.
    for (const Case& c : {
             Case{"a museum with room: 60 s / 10 s = 6 visitors", {60, 10, 10, 50, 20}, 0.5f, {}, 60},
             Case{"a full museum: 60 s / 60 s x 2 = 2 visitors", {60, 10, 2, 50, 20}, 0.5f, {}, 20},
             Case{"2.9 visitors count as 2", {29, 10, 10, 50, 20}, 0.5f, {}, 20},
             Case{"59.99 pays 59", {10, 10, 10, 50, 59.99f}, 1.0f, {}, 59},
             Case{"one unlocked mascot adds its bonus", {60, 10, 10, 50, 20}, 0.5f, {"mascot-a"}, 90},
             Case{"both mascots add theirs", {60, 10, 10, 50, 20}, 0.5f, {"mascot-a", "mascot-b"}, 150},
             Case{"cases not valued in this run earn nothing", {60, 10, 10, 50, 0}, 0.5f, {}, 0},
             Case{"no spawner and no rooms yet: no rate, nothing", {60, 0, 0, 0, 20}, 0.5f, {}, 0},
             Case{"a full museum with a zero tour and spawn time", {60, 0, 10, 0, 20}, 0.5f, {}, 0},
             Case{"a room to spare with a zero spawn time", {60, 0, 10, -5, 20}, 0.5f, {}, 0},
         }) {
        MuseumPassiveIncomeManager* manager = Manager();
        manager->incomeModifierMobile = {c.factor, c.factor};
        manager->genderuwoMascotUnlockableID = "mascot-a";
        manager->genderuwoMascotAdditionIncomeModifier = 0.25f;
        manager->wukongMascotUnlockableID = "mascot-b";
        manager->wukongMascotAdditionIncomeModifier = 0.5f;
        // Replaces the whole list, so no mascot stays unlocked from the case before.
        store->buyableUnlockedList = c.mascots;
        Use(manager, c.estimate);
        notices.feed.clear();
        const float before = Lp();

        // Called directly and not through the timer, so each case pays exactly once.
        manager->AddPassiveIncome();
        EXPECT_FLOAT_EQ(Lp() - before, c.income) << c.name;
        const std::vector<std::string> line{"Museum income: Lp" + std::to_string(static_cast<int>(c.income)) + "//"};
        EXPECT_EQ(notices.feed, line) << c.name << ": the line shows also an income of 0";
        // The manager is destroyed, and a frame run, before the next case makes its own.
        engine::Object::Destroy(manager->gameObject());
        Frames();
    }
}

TEST_F(MuseumPassiveIncomeTest, TheTimerCountsOnlyAwayFromTheOpenMuseumAndOutsideTheLoadingScreen)
{
    engine::GameObject* popularityObject = engine::GameObject::Create("MuseumPopularityManager");
    popularityObject->SetActive(false);
    auto* popularity = popularityObject->AddComponent<MuseumPopularityManager>();
    // The popularity manager is here so that the visitors' rating gain can be checked along with
    // the money.
    popularity->museumScene = "Museum";
    popularity->levels = {{1, 100}};
    popularityObject->SetActive(true);
    MuseumPassiveIncomeManager* manager = Manager();
    // The interval of 0 is a placeholder that the manager's own draw replaces when it starts.
    Use(manager, {0, 0.25f, 10, 0, 20});
    loaderJoin.Join(&loader);
    const float start = Lp();

    // Eight quarters are 2 s, enough to have paid twice at an interval of 1 s if the timer had
    // been running.
    Quarters(8);
    EXPECT_FLOAT_EQ(manager->nextIncomeDelay, 1.0f) << "drawn when the manager starts";
    EXPECT_FLOAT_EQ(manager->incomeTimer, 0.0f) << "a closed museum earns nothing";
    store->isMuseumOpen = true;
    Quarters(3);
    EXPECT_FLOAT_EQ(manager->incomeTimer, 0.75f);

    // Three stretches of 2 s follow, each held up for a single reason: first the museum scene,
    // then the loading screen, then the closed museum.
    EnterScene("Museum");
    Quarters(8);
    EnterScene("City");
    loader.shown = true;
    Quarters(8);
    store->isMuseumOpen = false;
    loader.shown = false;
    Quarters(8);
    EXPECT_FLOAT_EQ(manager->incomeTimer, 0.75f) << "the museum, the loading screen and a closed museum keep the timer";
    EXPECT_FLOAT_EQ(Lp(), start);

    store->isMuseumOpen = true;
    // The kept 0.75 s and this quarter make up the full second, so the payment falls exactly on
    // this frame.
    Quarters(1);
    EXPECT_FLOAT_EQ(Lp() - start, 40.0f) << "1 s / 0.25 s = 4 visitors at 20 Lp, times 0.5";
    EXPECT_FLOAT_EQ(manager->incomeTimer, 0.0f);
    EXPECT_FLOAT_EQ(popularity->totalRating, 0.25f) << "a quarter of a visitor's rating gain";
    Quarters(4);
    EXPECT_FLOAT_EQ(Lp() - start, 80.0f) << "the next interval pays again";
}

TEST_F(MuseumPassiveIncomeTest, DecorationMultipliersRaiseTheTicketVisitorsPayAndTheIncome)
{
    DisplayCaseManager* cases = DisplayCaseManager::Instance();
    // Sets the total directly, as if the cases had been valued at 20.
    cases->TotalAllDisplayCasesValues = 20.0f;
    EXPECT_FLOAT_EQ(cases->GetTicketPrice(true), 20.0f) << "no multiplier without the passive income";

    MuseumPassiveIncomeManager* manager = Manager();
    // Valuing the cases afresh overwrites the 20 set above, because there are no cases here; that
    // is why it is set again afterwards.
    cases->RefreshAllDisplayCasesValues();
    EXPECT_FLOAT_EQ(manager->museumTicketPrice, 1.0f) << "the cases hand their base price over";
    cases->TotalAllDisplayCasesValues = 20.0f;

    EnterScene("Museum");
    // The bonuses are added and not multiplied: 1 + 0.5 + 0.2 = 1.7, where multiplying would give
    // 1.8. The last argument keeps the banner away.
    manager->AddTicketMultiplierItem("lamp", 1, 0.5f, false);
    manager->AddTicketMultiplierItem("ceiling-lamp", 2, 0.2f, true);
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.7f);
    EXPECT_FLOAT_EQ(cases->GetTicketPrice(true), 34.0f);
    EXPECT_FLOAT_EQ(cases->GetTicketPrice(false), 20.0f);
    EXPECT_EQ(notices.banners, std::vector<std::string>{"income-multiplier-increased@3"}) << "the silent one shows nothing";

    EnterScene("City");
    // The price passed in is the plain 20, as the manager applies the multiplier itself when it
    // pays.
    Use(manager, {60, 10, 10, 50, 20});
    const float before = Lp();
    manager->AddPassiveIncome();
    EXPECT_FLOAT_EQ(Lp() - before, 102.0f) << "60 Lp times 1.7";
}

TEST_F(MuseumPassiveIncomeTest, ACopyCountsOnceAndTheLastCopyRemovedTakesTheBonusOff)
{
    EnterScene("Museum");
    MuseumPassiveIncomeManager* manager = Manager();
    manager->AddTicketMultiplierItem("lamp", 1, 0.1f, true);
    // Registers copy 1 a second time and then a new copy 3. Neither call is silent, so the missing
    // banner shows that a decoration already counted is not announced again.
    manager->AddTicketMultiplierItem("lamp", 1, 0.1f, false);
    manager->AddTicketMultiplierItem("lamp", 3, 0.1f, false);
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.1f) << "one decoration however many copies";
    EXPECT_TRUE(notices.banners.empty()) << "a further copy is no news";

    // Takes away both registrations of copy 1 at once, which leaves copy 3 to hold the bonus.
    manager->RemoveTicketMultiplierItem("lamp", 1);
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.1f) << "copy 3 is still placed";
    manager->RemoveTicketMultiplierItem("lamp", 3);
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.0f) << "the copy registered twice leaves nothing behind";
    EXPECT_TRUE(manager->activePriceMultiplierItems.empty());
    EXPECT_EQ(notices.banners, std::vector<std::string>{"income-multiplier-removed@3"});
    manager->RemoveTicketMultiplierItem("lamp", 3);
    manager->RemoveTicketMultiplierItem("vase", 4);
    EXPECT_EQ(notices.banners.size(), 1u) << "unknown items are ignored";
}

TEST_F(MuseumPassiveIncomeTest, DecorationsRegisterOnlyInTheMuseumWhoseEveryLoadClearsThem)
{
    MuseumPassiveIncomeManager* manager = Manager();
    // This call is not silent either, so the empty banner list at the end also covers the refusal.
    manager->AddTicketMultiplierItem("lamp", 1, 0.1f, false);
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.0f) << "refused outside the museum";

    EnterScene("Museum");
    manager->AddTicketMultiplierItem("lamp", 1, 0.1f, true);
    EnterScene("City");
    // The lamp is registered, but the removal is ignored because the active scene is not the
    // museum. The load that follows leaves the lamp alone for the same reason.
    manager->RemoveTicketMultiplierItem("lamp", 1);
    manager->LoadFrom(SavedModel{});
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.1f) << "outside the museum nothing leaves or is cleared";

    EnterScene("Museum");
    // The same empty model now clears the list, so what decides is the active scene and not the
    // saved data.
    manager->LoadFrom(SavedModel{});
    EXPECT_FLOAT_EQ(manager->ticketPriceMultiplier, 1.0f);
    EXPECT_TRUE(manager->activePriceMultiplierItems.empty());
    EXPECT_TRUE(notices.banners.empty());
}

// The real museum with its managers.
class MuseumIncomeSceneTest : public MuseumSceneTest {};

TEST_F(MuseumIncomeSceneTest, TheRoomsAndTheCasesHandTheirNumbersToTheIncomeAtLoadAndPurchase)
{
    ASSERT_TRUE(MuseumPassiveIncomeManager::HasInstance());
    MuseumPassiveIncomeManager* income = MuseumPassiveIncomeManager::Instance();
    // The starting rooms give 10 visitors and a 40 s walk, handed over while the scene loads.
    EXPECT_EQ(income->currCustLimit, 10);
    EXPECT_FLOAT_EQ(income->custAvgWalkTime, 40.0f);
    EXPECT_FLOAT_EQ(income->museumTicketPrice, 1.0f) << "a new game's cases are empty";

    // Gives the new game enough Lp to buy the wing, without which the unlock would be refused.
    GameManager::Instance()->AddCurrency(CurrencyType::Lp, 500.0f, false);
    ASSERT_TRUE(MuseumUnlockSingletonManager::Instance()->UnlockRoom("room-west-wing"));
    // The wing adds 5 visitors and 10 s of walking, and the income has to hear of it at the
    // purchase, with no reload in between.
    EXPECT_EQ(income->currCustLimit, 15);
    EXPECT_FLOAT_EQ(income->custAvgWalkTime, 50.0f);
}

} // namespace
