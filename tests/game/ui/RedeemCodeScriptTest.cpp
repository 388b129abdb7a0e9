/*
 * Runs the redeem screen from its content template together with a store, the managers and a bag
 * whose room each test sets. StartScene() builds these objects, Submit() enters one code, and
 * Restart() destroys them so that the next StartScene() has only the saved record to go by. The
 * table test compares bag, currencies, result panel and record before and after each code. The
 * last test works without the fixture and loads a damaged screen from a temporary folder.
 */
#include "game/ui/rewards/RedeemCodeScript.h"

#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/InputField.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/BagGrants.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "support/RewardFakes.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The two codes of the redeem screen's content: two vases and a frostfin in a jar; 250 Lp and 5 Crystal.
constexpr const char* kItemsCode = "HALL-OPENS-26";
constexpr const char* kCurrencyCode = "SHINY-COINS-26";

// A store, a game manager, the sounds, a fake bag and the redeem screen as authored.
class RedeemCodeScriptTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        bagJoin.Join(&bag);
    }
    void TearDown() override
    {
        // The bag leaves the registration before the base class takes the store down.
        bagJoin.Leave();
        StoreTest::TearDown();
    }
    void StartScene()
    {
        // The store comes first in the list and the screen last. Everything made here is kept in
        // scene, which is what Restart() destroys.
        scene = {MakeStore()->gameObject(), engine::GameObject::Create("GameManager")};
        scene[1]->AddComponent<GameManager>();
        // The item registry as authored; made here, as an earlier test's end leaves none to make on demand.
        if (!DataManager::HasInstance()) scene.push_back(engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr));
        if (!AudioManager::HasInstance()) scene.push_back(engine::Assets::LoadTemplate("Managers/AudioManager")->Instantiate(nullptr));
        std::vector<std::string> errors;
        scene.push_back(engine::Assets::LoadTemplate("UI/Redeem Screen")->Instantiate(nullptr, errors));
        // errors.front() is evaluated only when the check fails, so it is not reached on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        redeem = scene.back()->GetComponent<RedeemCodeScript>();
        ASSERT_NE(redeem, nullptr);
        ASSERT_EQ(redeem->rewards.size(), 2u);
        redeem->resultPanel->OpenMenu();
        Frames(3);
        // Hidden again after its opening has had three frames, so that a visible panel in a test
        // comes from a submission.
        redeem->resultPanel->gameObject()->SetActive(false);
    }
    void Restart()
    {
        // The store and the game manager go too, so nothing held in memory carries over. The bag
        // is a member of the fixture and keeps its contents, so a test has to clear it itself.
        for (engine::GameObject* object : scene) engine::Object::Destroy(object);
        Frames();
    }
    // Types the code into the field and presses submit; the popup closed first.
    void Submit(const std::string& code)
    {
        // A panel left up by an earlier refusal would otherwise pass for the answer to this code.
        redeem->resultPanel->gameObject()->SetActive(false);
        redeem->inputCode->SetText(code);
        redeem->OnClickSubmitCode();
        Frames();
    }
    // The digest the saved record keeps for an entry.
    std::string Digest(std::size_t entry) const { return redeem->rewards[entry].obscuredRewardId.digestHex(); }

    RoomBag bag;
    Registration<BagGrants>::Handle bagJoin;
    std::vector<engine::GameObject*> scene;
    RedeemCodeScript* redeem = nullptr;
};

TEST_F(RedeemCodeScriptTest, ACodeIsPaidOnceAndRefusedWithItsReasonOtherwise)
{
    // One submission: the bag's room, the code typed, and the reason shown ("" when paid, "none" when nothing happens).
    struct Step {
        int room;
        std::string code;
        std::string reason;
    };
    struct Case {
        std::string name;
        std::vector<std::string> redeemedBefore;
        std::vector<Step> steps;
    };
    const std::string unknown = RedeemCodeScript::kUnknownCodeID, used = RedeemCodeScript::kUsedCodeID,
                      noRoom = RedeemCodeScript::kNoRoomID;
    // The item code hands out two vases and one jar, so it needs room for 3: with 2 it is refused
    // and can be tried again, and with 3 it is paid. The used check comes before the room check,
    // so a used code in a full bag is reported as used. Refusals for lack of room do not use a
    // code up.
    const std::vector<Case> cases = {
        {"an empty field does nothing", {}, {{10, "", "none"}}},
        {"a valid code pays once", {}, {{10, kItemsCode, ""}, {10, kItemsCode, used}}},
        {"another letter case is another code", {}, {{10, "hall-opens-26", unknown}, {10, "Hall-Opens-26", unknown}}},
        {"an unknown code", {}, {{10, "HALL-OPENS-27", unknown}}},
        {"no room, then room made", {}, {{2, kItemsCode, noRoom}, {3, kItemsCode, ""}}},
        {"currency needs no room", {}, {{0, kCurrencyCode, ""}, {0, kCurrencyCode, used}}},
        {"used comes before no room", {}, {{3, kItemsCode, ""}, {0, kItemsCode, used}}},
        {"a plain code kept by an older record counts as used", {kCurrencyCode}, {{0, kCurrencyCode, used}, {3, kItemsCode, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartScene();
        OfflineDataManager* store = OfflineDataManager::Instance();
        // Written straight into the live record, to stand for codes redeemed before. The last case
        // puts a code there in plain form instead of its digest, and it must still match.
        store->redeemedCodesList = c.redeemedBefore;
        GameManager* game = GameManager::Instance();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.code);
            bag.room = step.room;
            bag.given.clear();
            // Taken before each submission because a case may have several steps; the checks below
            // compare against these and not against fixed totals.
            const float lp = game->GetCurrency(CurrencyType::Lp), crystal = game->GetCurrency(CurrencyType::Crystal);
            const std::vector<std::string> redeemed = store->redeemedCodesList;
            // Made anew for each step so that a 'Fail' sound from the step before is not counted
            // again. The sound is recognised by its log line.
            LogCapture log(engine::Log::Level::Debug);
            Submit(step.code);
            const auto lines = log.lines();
            const bool failSound =
                std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("plays 'Fail'") != std::string::npos; });
            // True only for the three refusal reasons. An ignored submission and a paid one both
            // leave the panel hidden and make no fail sound.
            const bool refused = step.reason != "" && step.reason != "none";
            EXPECT_EQ(redeem->resultPanel->gameObject()->activeSelf(), refused);
            EXPECT_EQ(failSound, refused);
            if (refused) {
                EXPECT_EQ(redeem->resultDesc->StringID(), step.reason);
            }
            // Refused and ignored submissions share these checks: nothing given, nothing
            // remembered, the text left in the field. The continue keeps them from the checks of a
            // payment.
            if (step.reason != "") {
                EXPECT_TRUE(bag.given.empty());
                EXPECT_EQ(game->GetCurrency(CurrencyType::Lp), lp);
                EXPECT_EQ(store->redeemedCodesList, redeemed) << "nothing is remembered";
                EXPECT_EQ(redeem->inputCode->text(), step.code) << "the typed code stays to be corrected";
                continue;
            }
            // Picks the expected payment: the item code gives bag entries and no currency, the
            // other code 250 Lp and 5 Crystal and no items. Entry 0 of the screen's rewards is the
            // item code and entry 1 the currency code.
            const bool items = step.code == kItemsCode;
            const std::vector<std::string> jarAndVases = {"vasex2/", "jarx1/frostfin|2"};
            EXPECT_EQ(bag.given, items ? jarAndVases : std::vector<std::string>());
            EXPECT_EQ(game->GetCurrency(CurrencyType::Lp), lp + (items ? 0.0f : 250.0f));
            EXPECT_EQ(game->GetCurrency(CurrencyType::Crystal), crystal + (items ? 0.0f : 5.0f));
            // Exactly one entry is added, also when the list already held a plain code: in the
            // last case it grows from 1 to 2.
            ASSERT_EQ(store->redeemedCodesList.size(), redeemed.size() + 1);
            EXPECT_EQ(store->redeemedCodesList.back(), Digest(items ? 0 : 1)) << "the record keeps the code's digest";
            EXPECT_EQ(StoredRecord().redeemedCodesList, store->redeemedCodesList) << "saved at once";
            EXPECT_EQ(StoredText().find(step.code), std::string::npos) << "the saved record never holds a typed code";
        }
        Restart();
    }
}

TEST_F(RedeemCodeScriptTest, ARedeemedCodeStaysUsedAfterARestart)
{
    StartScene();
    bag.room = 3;
    Submit(kItemsCode);
    ASSERT_EQ(bag.given.size(), 2u);
    Restart();

    StartScene();
    // The store was made anew, so this entry can only have come from the saved record.
    EXPECT_EQ(OfflineDataManager::Instance()->redeemedCodesList, std::vector<std::string>{Digest(0)});
    // Cleared, and the room set to 3 again, so that an empty bag afterwards means the code was
    // refused as used and not for lack of room.
    bag.given.clear();
    bag.room = 3;
    Submit(kItemsCode);
    EXPECT_TRUE(bag.given.empty());
    EXPECT_EQ(redeem->resultDesc->StringID(), RedeemCodeScript::kUsedCodeID);
    Submit(kCurrencyCode);
    EXPECT_FALSE(redeem->resultPanel->gameObject()->activeSelf()) << "the other code is still open";
}

TEST_F(RedeemCodeScriptTest, OpeningTheScreenEmptiesTheFieldAndHidesAnOldResult)
{
    StartScene();
    // An incomplete code is refused, which leaves both a text in the field and a visible result
    // for OpenMenu() to clear.
    Submit("HALL");
    ASSERT_TRUE(redeem->resultPanel->gameObject()->activeSelf());
    redeem->OpenMenu();
    EXPECT_EQ(redeem->inputCode->text(), "");
    EXPECT_FALSE(redeem->resultPanel->gameObject()->activeSelf());
}

TEST(RedeemCodeContentTest, ADamagedCodeEntryIsReportedWithItsFileAndPlace)
{
    support::TempDir dir;
    std::filesystem::create_directories(dir.Path("UI"));
    // Both have the accepted length, 32 and 64 hex digits. The first entry uses them and is sound;
    // the second has the three-digit salt "abc", so the error must name index 1.
    const std::string salt(32, 'a'), digest(64, 'b');
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the template is loaded.
    std::ofstream(dir.Path("UI/Redeem.json")) << R"({"name": "Redeem", "components": [{"type": "RedeemCodeScript", "fields": {"rewards": [
        {"obscuredRewardId": {"salt": ")" << salt
                                              << R"(", "iterations": 1000, "digest": ")" << digest << R"("}, "rewards": []},
        {"obscuredRewardId": {"salt": "abc", "iterations": 1000, "digest": ")"
                                              << digest << R"("}, "rewards": []}]}}]})";
    engine::Content::SetRoot(dir.Path(""));
    std::vector<std::string> errors;
    engine::GameObject* made = engine::Assets::LoadTemplate("UI/Redeem")->Instantiate(nullptr, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "UI/Redeem.json at /components/0/fields/rewards/1/obscuredRewardId/salt: the salt is not 32 hex digits");
    EXPECT_TRUE(made->GetComponent<RedeemCodeScript>()->rewards.empty()) << "the list is refused whole";
    // There is no fixture to tidy up here, so the test unloads the assets and shuts the loop down
    // itself.
    engine::Assets::UnloadAll();
    engine::Loop::Shutdown();
}

} // namespace
