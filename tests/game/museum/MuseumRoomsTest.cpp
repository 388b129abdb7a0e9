/*
 * Tests the purchase of museum rooms on the real museum scene, from the room table through
 * payment, capacity and tour time to the doors, floors, saved record and unlock screen.
 * MuseumSceneTest launches the game before each test, and calling Launch again in a test stands
 * for a restart that has only the stored record to go on. The rooms manager decides whether a
 * purchase is allowed; the scene and the screen are then checked for the same result. Tests set
 * the balance to an exact amount first, so that prices show up as plain differences.
 */
#include "../../engine/core/LogCapture.h"
#include "MuseumSceneTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/museum/rooms/MuseumUnlockRoomNodeScript.h"
#include "game/museum/rooms/MuseumUnlockSingletonManager.h"
#include "game/museum/rooms/MuseumUnlockSystem.h"
#include "game/museum/rooms/MuseumUnlockUI.h"
#include "game/museum/rooms/OnTriggerOpenUnlockMuseumUI.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "support/RewardFakes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kHall = "room-hall";
constexpr const char* kWest = "room-west-wing";
constexpr const char* kNorth = "room-north-gallery";
constexpr const char* kSouth = "room-south-annex";

// The banners, and the popup texts as "text@popup".
class RoomNotices : public RecordedNotices {
public:
    // Both parts go into one string, so a single comparison checks the text and the popup it was
    // sent to.
    void AddPopupText(const std::string& textID, const std::string& popupName) override { popups.push_back(textID + "@" + popupName); }
    std::vector<std::string> popups;
};

// The real museum with its rooms.
class MuseumRoomsTest : public MuseumSceneTest {
protected:
    // Looks the manager up on each call, so it stays usable after Launch() has shut the old run
    // down; a pointer kept from before would not.
    static MuseumUnlockSingletonManager* Rooms() { return MuseumUnlockSingletonManager::Instance(); }
    static float Lp() { return GameManager::Instance()->GetCurrency(CurrencyType::Lp); }
    // Adds to the balance, so tests pass the wanted amount less Lp() to reach an exact sum. The
    // difference may be negative: going from 5000 to 499 passes -4501.
    static void GiveLp(float amount) { GameManager::Instance()->AddCurrency(CurrencyType::Lp, amount, false); }
    // The object of the name, active or not.
    static engine::GameObject* Named(const char* name)
    {
        // Inactive objects are searched too, since an opened room's door and a closed room's floor
        // are both switched off.
        for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    static bool Active(const char* name)
    {
        // A missing object reads as inactive, which for a door would look like an open room; the
        // failure recorded by Named() keeps such a test from passing.
        const engine::GameObject* object = Named(name);
        return object && object->activeSelf();
    }
    // The scene's doors and floors that show whether each room is open, in table order.
    static std::vector<bool> DoorsOpen() { return {!Active("West Wing Door"), !Active("North Gallery Door"), !Active("South Annex Door")}; }
    static std::vector<bool> FloorsShown()
    {
        return {Active("West Wing Floor"), Active("North Gallery Floor"), Active("South Annex Floor")};
    }
    static MuseumUnlockUI* Screen() { return engine::Object::FindObjectOfType<MuseumUnlockUI>(true); }
    static MuseumUnlockRoomNodeScript* Node(const char* name)
    {
        engine::GameObject* object = Named(name);
        return object ? object->GetComponent<MuseumUnlockRoomNodeScript>() : nullptr;
    }
    // "buy", "blocked" or "open" for what a node shows.
    static std::string Shows(const MuseumUnlockRoomNodeScript* node)
    {
        // A node that shows the buy part and the blocker together gives "both", which no test
        // expects, so the mix-up fails with a readable word. Neither of them showing means the
        // room is open.
        if (node->unlockUI->activeSelf()) return node->blocker->activeSelf() ? "both" : "buy";
        return node->blocker->activeSelf() ? "blocked" : "open";
    }
};

TEST_F(MuseumRoomsTest, ANewGameHasOnlyTheHallOpenWithItsCapacityAndTourTimeAndEveryRoomClosedInTheScene)
{
    MuseumUnlockSingletonManager* rooms = Rooms();
    // Stops the test on a short table, because the next line takes the front entry.
    ASSERT_GE(rooms->unlockableRooms.size(), 4u) << "the hall and three rooms to buy";
    EXPECT_EQ(rooms->unlockableRooms.front().roomID, kHall);
    EXPECT_EQ(rooms->Save(), std::vector<std::string>{kHall});
    EXPECT_EQ(rooms->currMaxCust, 10);
    EXPECT_FLOAT_EQ(rooms->avgCustWalkTime(), 40.0f);
    EXPECT_EQ(DoorsOpen(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(FloorsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(MuseumUnlockSystem::Instance()->Save(), std::vector<std::string>{kHall});
    for (const MuseumRoomUnlockableData& room : rooms->unlockableRooms) {
        // A required ID that names no room could never be met, and the room that needs it would
        // stay closed for good.
        for (const std::string& required : room.requiredRoomsUnlockedToUnlock)
            EXPECT_NE(rooms->GetRoom(required), nullptr) << room.roomID << " needs " << required;
        // rfind from position 0 is a prefix test: the name must not begin with KEY in either
        // language.
        for (GameLanguage language : {GameLanguage::English, GameLanguage::Indonesia})
            EXPECT_EQ(LanguageLibraryManager::GetText(room.roomID + "-name", language).rfind("KEY", 0), std::string::npos) << room.roomID;
    }
}

TEST_F(MuseumRoomsTest, BuyingInOrderPaysThePriceRaisesTheCapacityOpensTheRoomInTheSceneAndSavesAtOnce)
{
    MuseumUnlockSingletonManager* rooms = Rooms();
    // Enough for both rooms with a rest: 2500 - 500 = 2000 after the west wing, and 2000 - 1500 =
    // 500 after the north gallery.
    GiveLp(2500.0f - Lp());
    struct Step {
        const char* room;
        float lpAfter;
        int capacity;
        float tourTime;
        std::vector<bool> doors;
    };
    // The order matters, as the north gallery is ready only once the west wing is open. Each room
    // adds 5 to the capacity of 10.
    const Step steps[] = {
        {kWest, 2000.0f, 15, 50.0f, {true, false, false}},
        {kNorth, 500.0f, 20, 60.0f, {true, true, false}},
    };
    for (const Step& step : steps) {
        EXPECT_TRUE(rooms->IsRoomReadyToUnlock(step.room)) << step.room;
        EXPECT_TRUE(rooms->UnlockRoom(step.room)) << step.room;
        EXPECT_FLOAT_EQ(Lp(), step.lpAfter) << step.room;
        EXPECT_EQ(rooms->currMaxCust, step.capacity) << step.room;
        EXPECT_FLOAT_EQ(rooms->avgCustWalkTime(), step.tourTime) << step.room;
        EXPECT_EQ(DoorsOpen(), step.doors) << step.room;
        // The same list serves for doors and floors: opening a room removes its door and shows its
        // floor, so both must agree.
        EXPECT_EQ(FloorsShown(), step.doors) << step.room;
        // Reads the stored record straight after the purchase, with no frame run and no save asked
        // for, so the purchase itself must have written it.
        const auto saved = StoredRecord().unlockedMuseumRoomList;
        EXPECT_NE(std::find(saved.begin(), saved.end(), step.room), saved.end()) << step.room << " saved at once";
    }
    EXPECT_EQ(rooms->Save(), (std::vector<std::string>{kHall, kWest, kNorth}));

    // An empty list would leave just the hall if it were applied, so it shows that a load in a
    // running game does not undo purchases.
    rooms->Load({});
    EXPECT_EQ(rooms->Save(), (std::vector<std::string>{kHall, kWest, kNorth})) << "a later load keeps the rooms bought in the run";
    EXPECT_EQ(rooms->currMaxCust, 20);
}

TEST_F(MuseumRoomsTest, APurchaseOutOfOrderWithoutTheMoneyOrOfAnOpenRoomIsRefusedAndChargesNothing)
{
    MuseumUnlockSingletonManager* rooms = Rooms();
    RoomNotices notices;
    Registration<PlayerNotices>::Handle join(&notices);
    // Sounds are checked through the log, which needs the Debug level to catch their lines.
    LogCapture sounds{engine::Log::Level::Debug};
    struct Case {
        const char* room;
        float lp;
        const char* banner;
        const char* popup;
    };
    // One reason for refusal per row; a null pointer means that no such notice may appear. The
    // north gallery fails on order despite 5000 Lp, the west wing fails by 1 Lp at 499, and an
    // unknown ID is refused without any notice.
    const Case cases[] = {
        {kNorth, 5000.0f, "museum-room-not-ready@3", nullptr},
        {kHall, 5000.0f, "museum-room-already-open@3", nullptr},
        {kWest, 499.0f, nullptr, "not-enough-money@Left Popup Text"},
        {"no-such-room", 5000.0f, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // The balance is set afresh and the notices are emptied for each row, so a row cannot pass
        // on what an earlier one left.
        GiveLp(c.lp - Lp());
        notices.banners.clear();
        notices.popups.clear();
        EXPECT_FALSE(rooms->UnlockRoom(c.room)) << c.room;
        EXPECT_FLOAT_EQ(Lp(), c.lp) << c.room << ": nothing charged";
        EXPECT_EQ(notices.banners, c.banner ? std::vector<std::string>{c.banner} : std::vector<std::string>{}) << c.room;
        EXPECT_EQ(notices.popups, c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{}) << c.room;
        EXPECT_EQ(rooms->Save(), std::vector<std::string>{kHall}) << c.room;
        EXPECT_EQ(rooms->currMaxCust, 10) << c.room;
    }
    const auto lines = sounds.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("plays 'Duck'") != std::string::npos; }),
              2)
        << "the two banners sound the refusal";

    // Exactly the price is enough: 500 - 500 leaves 0. The 1000 added next shows that the second
    // try fails because the room is open, not for lack of money.
    GiveLp(500.0f - Lp());
    ASSERT_TRUE(rooms->UnlockRoom(kWest));
    EXPECT_FLOAT_EQ(Lp(), 0.0f);
    GiveLp(1000.0f);
    EXPECT_FALSE(rooms->UnlockRoom(kWest)) << "bought twice";
    EXPECT_FLOAT_EQ(Lp(), 1000.0f);
    EXPECT_EQ(notices.banners.back(), "museum-room-already-open@3");
    EXPECT_EQ(rooms->currMaxCust, 15);
}

TEST_F(MuseumRoomsTest, BoughtRoomsAreOpenAfterARestart)
{
    GiveLp(600.0f - Lp());
    ASSERT_TRUE(Rooms()->UnlockRoom(kWest));

    // Ends the run and loads the museum again, so the room, the capacity and the 100 Lp left from
    // 600 must come from the stored record.
    Launch();
    EXPECT_EQ(Rooms()->Save(), (std::vector<std::string>{kHall, kWest}));
    EXPECT_EQ(Rooms()->currMaxCust, 15);
    EXPECT_FLOAT_EQ(Lp(), 100.0f);
    EXPECT_EQ(DoorsOpen(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(FloorsShown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Rooms()->IsRoomReadyToUnlock(kNorth));
}

TEST_F(MuseumRoomsTest, ASavedListWithoutTheHallAndWithAnUnknownRoomOpensTheHallAndTheKnownRoomsOnly)
{
    PlayerData_Storage record;
    // The hall is left out and one ID is unknown. The hall must be added in front, the unknown ID
    // dropped without harm to the known room, and the capacity becomes 10 + 10 = 20.
    record.unlockedMuseumRoomList = {kSouth, "room-that-was-removed"};
    // The record has to be stored before Launch(), which is when the game reads it.
    PutText(PlayerRecordCodec::Write(record));
    Launch();
    EXPECT_EQ(Rooms()->Save(), (std::vector<std::string>{kHall, kSouth}));
    EXPECT_EQ(Rooms()->currMaxCust, 20);
    EXPECT_FLOAT_EQ(Rooms()->avgCustWalkTime(), 45.0f);
    EXPECT_EQ(DoorsOpen(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(MuseumUnlockSystem::Instance()->Save(), (std::vector<std::string>{kHall, kSouth}));
}

TEST_F(MuseumRoomsTest, TheTriggerOpensTheScreenWhoseNodesShowEachRoomsStateAndWhoseConfirmationBuysTheRoom)
{
    auto* trigger = engine::Object::FindObjectOfType<OnTriggerOpenUnlockMuseumUI>(true);
    ASSERT_NE(trigger, nullptr);
    trigger->Execute();
    Frames(20);
    MuseumUnlockUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GameUIScreensManager::Instance()->currOpenedScreen(), screen);
    MuseumUnlockRoomNodeScript* hall = Node("Hall Node");
    MuseumUnlockRoomNodeScript* west = Node("West Wing Node");
    MuseumUnlockRoomNodeScript* north = Node("North Gallery Node");
    MuseumUnlockRoomNodeScript* south = Node("South Annex Node");
    ASSERT_TRUE(hall && west && north && south);
    EXPECT_EQ(Shows(hall), "open");
    EXPECT_EQ(Shows(west), "buy");
    EXPECT_EQ(Shows(north), "blocked");
    EXPECT_EQ(Shows(south), "buy");
    EXPECT_EQ(west->priceText->text(), GameManager::Instance()->GetFormattedCurrency(CurrencyType::Lp, 500.0f, true));
    EXPECT_EQ(west->maxCustAddText->text(), "+5");
    EXPECT_EQ(screen->currMaxCustValue->text(), "10");

    // One short of the price: the press must open the money popup and leave no room selected, so
    // that a confirmation afterwards has nothing to buy.
    GiveLp(499.0f - Lp());
    west->unlockBtn->Press();
    EXPECT_TRUE(screen->notEnoughMoneyPopUp->gameObject()->activeSelf()) << "1 Lp short";
    EXPECT_FALSE(screen->unlockConfirmPopUp->gameObject()->activeSelf());
    EXPECT_EQ(screen->selectedRoomID(), "");
    screen->UnlockRoom();
    EXPECT_EQ(Rooms()->Save(), std::vector<std::string>{kHall}) << "nothing selected, nothing bought";

    GiveLp(1.0f);
    // Pressing with exactly 500 selects the room and asks for confirmation; nothing is paid until
    // UnlockRoom() is called on the screen.
    west->unlockBtn->Press();
    EXPECT_TRUE(screen->unlockConfirmPopUp->gameObject()->activeSelf());
    EXPECT_EQ(screen->selectedRoomID(), kWest);
    screen->UnlockRoom();
    Frames(20);
    EXPECT_FLOAT_EQ(Lp(), 0.0f);
    EXPECT_EQ(Shows(west), "open");
    // The north gallery is offered although the balance is now 0: a node's state follows the
    // required rooms, and the money is looked at when its button is pressed.
    EXPECT_EQ(Shows(north), "buy");
    EXPECT_EQ(screen->currMaxCustValue->text(), "15");
    EXPECT_EQ(screen->selectedRoomID(), "");
    EXPECT_FALSE(screen->unlockConfirmPopUp->gameObject()->activeSelf());
    EXPECT_EQ(DoorsOpen(), (std::vector<bool>{true, false, false}));
}

TEST_F(MuseumRoomsTest, ANodeNamingNoRoomShowsEmptyWithAnError)
{
    engine::Object::FindObjectOfType<OnTriggerOpenUnlockMuseumUI>(true)->Execute();
    Frames(20);
    MuseumUnlockUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // Changes the node in the loaded scene only. The capture starts after the screen has opened,
    // so the line found must come from the refresh below.
    screen->roomNodes[1].roomID = "room-nowhere";
    LogCapture log;
    screen->RefreshRoomNodes();
    const auto lines = log.lines();
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("'room-nowhere' names no room") != l.npos; }));
}

} // namespace
