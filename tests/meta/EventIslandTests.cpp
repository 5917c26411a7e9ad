// The world map's event island on the shipped map and settings, with the "tournaments" record and the
// player record put in the save game first (the tournament is dormant in every game).
#include "app/AppController.h"
#include "app/AppTestSupport.h"
#include "app/BaseGameController.h"
#include "app/WorldMapScene.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "game/GameSettings.h"
#include "lib/ISaveController.h"
#include "lib/SetTextCore.h"
#include "meta/EventIsland.h"
#include "meta/IslandPopUp.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/TournamentState.h"
#include "meta/WorldController.h"
#include "meta/WorldMapController.h"
#include "meta/WorldUIController.h"
#include "platform/DeviceClock.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Seconds of world time per step. Stepping leaves the fixture's two clock values alone, so
// countdowns stand still while animations play.
constexpr float Frame = 0.1f;
constexpr double Hour = 3600.0;
constexpr double Day = 86400.0;

// Each test puts its records in the save game first and then opens the map, which reads them as it
// sets up. After that the checks look at the live island and pop-ups as well as at what was
// written back.
struct EventIslandFixture : ::testing::Test {
    std::int64_t systemMs = 1'717'243'200'000; // 2024-06-01 12:00 UTC
    std::int64_t monotonicMs = 0;
    vyrtest::AppWorld app;
    vyr::AppController& appController = app.MakeAppController();
    vyr::GameSettings& settings = app.world.CreateGameObject("Settings").AddComponent<vyr::GameSettings>();
    vyr::WorldMapController* map = nullptr;

    EventIslandFixture() {
        platform::DeviceClock::Instance().Reset(
            {[this] { return systemMs; }, [this] { return monotonicMs; }, [] { return std::int64_t{0}; }});
        engine::Screen::SetResolution(1080, 1920);
        settings.LoadFromContent(VYR_CONTENT_DIR);
        appController.gameSettings = settings;
        // Activated last, when the clock, the content and the settings are already in place.
        appController.gameObject().SetActive(true);
    }
    // The clock is shared by the whole process and its sources read this fixture's members, so
    // they are replaced before the fixture goes.
    ~EventIslandFixture() override {
        platform::DeviceClock::Instance().Reset(platform::DeviceClock::Sources::System());
    }

    static vyr::DateTime Now() { return vyr::BaseGameController::CurrentTime(); }
    static vyr::DateTime In(double seconds) { return Now().AddSecondsClamped(seconds); }
    // A tournament from `start` to `end` seconds from now, the player second of three.
    void StoreTournament(double start, double end) {
        vyr::TournamentState record;
        // The record needs a current tournament: a default record has none, and the island then
        // stays hidden.
        record.currentTournament = settings.Tournaments().firstTournament;
        record.timeStart = In(start);
        record.timeEnd = In(end);
        record.contestants.resize(3);
        // The first contestant is the player: 9 beats 5 and 5 beats 2, which gives the rank 2
        // checked later.
        const double progressions[] = {5.0, 9.0, 2.0};
        for (int i = 0; i < 3; ++i) {
            record.contestants[static_cast<std::size_t>(i)].id = i + 1;
            record.contestants[static_cast<std::size_t>(i)].isPlayer = i == 0;
            record.contestants[static_cast<std::size_t>(i)].progression = vyr::BigValue(progressions[i]);
        }
        app.saveGame->SetObject(vyr::TournamentController::SAVE_Tournaments, record);
    }
    // No events played marks a player whose first event may still be forced; one or more rules
    // that out.
    void StorePlayer(std::uint32_t eventsPlayed, bool forced = false) {
        vyr::PlayerController::PlayerState player;
        player.currentStage = "Stage_1";
        player.eventsPlayed = eventsPlayed;
        player.hasForcedFirstEvent = forced;
        app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, player);
    }
    // The island shown before, so no unlock plays.
    void StoreUnlocked() {
        app.saveGame->SetObject("EventIsland", vyr::BaseIsland::IslandState{true, true, false, false});
    }
    // Builds the map from the records stored so far, so anything stored later comes too late for
    // its setup. Setup may take a few frames; five without success fail the test.
    void Open() {
        map = &vyr::WorldMapScene::Build(VYR_CONTENT_DIR);
        for (int i = 0; i < 5 && !map->initialized; ++i) {
            Frames(1);
        }
        ASSERT_TRUE(map->initialized);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app.world.Step(Frame);
        }
    }
    // Moves the monotonic source only, by whole milliseconds: an hour adds 3,600,000. The system
    // time stays put.
    void Advance(double seconds) { monotonicMs += static_cast<std::int64_t>(seconds * 1000.0); }
    vyr::EventIsland& Island() const { return *map->worldController->eventIsland; }
    vyr::IslandPopUp& Regular() const { return *map->worldUIController->islandPopUp; }
    vyr::IslandPopUp& Locked() const { return *map->worldUIController->islandLocked; }
    // Reads the save game and not the map's own copy, so it shows what was really stored. It is
    // empty when there is no record.
    std::optional<vyr::TournamentState> StoredTournament() const {
        return app.saveGame->GetObject<vyr::TournamentState>(vyr::TournamentController::SAVE_Tournaments);
    }
    // Needs a stored player record, so StorePlayer has to run first.
    vyr::PlayerController::PlayerState StoredPlayer() const {
        return *app.saveGame->GetObject<vyr::PlayerController::PlayerState>(
            vyr::PlayerController::SAVE_PlayerID);
    }
    // An unassigned label gives "(none)", so a comparison fails with a readable text and no null
    // access.
    static std::string TextOf(const engine::Ref<vyr::SetTextCore>& label) {
        return label ? label->gameObject().GetComponent<engine::Text>()->text() : "(none)";
    }
    // Once the current island's pop-up has opened, the event island is selected.
    void Select() {
        Frames(10);
        map->SelectIsland(Island());
        Frames(5);
    }
};

TEST_F(EventIslandFixture, WithoutACurrentTournamentTheIslandIsHiddenAndNeverUnlocks) {
    StorePlayer(0);
    for (const bool withRecord : {false, true}) {
        SCOPED_TRACE(withRecord ? "a record without a current tournament" : "no record");
        if (withRecord) {
            app.saveGame->SetObject(vyr::TournamentController::SAVE_Tournaments, vyr::TournamentState{});
        }
        Open();
        EXPECT_FALSE(Island().gameObject().activeSelf());
        // Longer than the 35 frames in which an unlock finishes in the next test, so one that
        // started wrongly would have left its record by now.
        Frames(40);
        EXPECT_FALSE(app.saveGame->GetObject<vyr::BaseIsland::IslandState>("EventIsland").has_value());
        EXPECT_FALSE(map->IsLocked());
        // The interface is an object of its own and is reached through the map, so it is fetched
        // before the map is destroyed. Both must go before the next round builds a new scene.
        engine::GameObject& ui = map->worldUIController->gameObject();
        engine::Object::DestroyImmediate(&map->gameObject());
        engine::Object::DestroyImmediate(&ui);
        Frames(1);
    }
}

// A player with no completed event and a tournament three days ahead: the first look unlocks the island,
// moves the window to start now with its length, stores it and the flag in both copies, and opens the
// running event's pop-up; leaving the map keeps the flag.
TEST_F(EventIslandFixture, TheFirstLookStartsTheFirstEventNow) {
    StorePlayer(0);
    StoreTournament(3 * Day, 5 * Day);
    Open();
    ASSERT_TRUE(Island().gameObject().activeSelf());
    EXPECT_TRUE(map->IsLocked()) << "its unlock plays";
    Frames(35); // the unlock, then it selects itself
    EXPECT_FALSE(map->IsLocked());
    EXPECT_TRUE(Island().IsUnlocked());
    const auto stored = StoredTournament();
    ASSERT_TRUE(stored.has_value());
    // The window starts at the moment the island was unlocked, which need not be the moment of
    // this check, hence the five seconds of leeway.
    EXPECT_LE(std::abs(stored->timeStart.Ticks() - Now().Ticks()),
              static_cast<std::int64_t>(5 * vyr::DateTime::TicksPerSecond));
    // The stored window ran from day 3 to day 5, so two days must remain after the move.
    EXPECT_EQ(stored->timeEnd.Ticks() - stored->timeStart.Ticks(),
              static_cast<std::int64_t>(2 * vyr::DateTime::TicksPerDay));
    EXPECT_TRUE(StoredPlayer().hasForcedFirstEvent);
    // The map keeps a player state in memory and stores it on leaving. Without the flag in that
    // copy, the store would overwrite the saved flag with false.
    ASSERT_TRUE(map->playerState.has_value());
    EXPECT_TRUE(map->playerState->hasForcedFirstEvent);
    EXPECT_TRUE(Regular().IsVisible()) << "the running event's pop-up";
    EXPECT_TRUE(Regular().eventInfo->activeSelf());
    EXPECT_TRUE(Regular().timer->activeSelf());
    EXPECT_EQ(TextOf(Regular().levelTextEvent), "1") << "events completed + 1";
    EXPECT_EQ(TextOf(Regular().eventObjectiveText), "tournamentObjective");
    EXPECT_EQ(Island().Rank(), 2);

    // Later looks leave the window alone.
    const vyr::DateTime start = stored->timeStart;
    // An hour into the running event, a second forcing would show as a start that is later by that
    // hour.
    Advance(Hour);
    Select();
    EXPECT_EQ(StoredTournament()->timeStart, start);
    map->GoToStage(Island().GetStageID(*map->worldSetup));
    Frames(3);
    EXPECT_TRUE(StoredPlayer().hasForcedFirstEvent) << "the map's own store keeps the flag";
    EXPECT_EQ(StoredPlayer().eventStage, std::optional<std::string>("EventStage_1"));
}

TEST_F(EventIslandFixture, OnceAnEventWasCompletedNothingIsForced) {
    StorePlayer(1);
    // With the unlock out of the way, the island does not select itself; Select() does it at a
    // known time.
    StoreUnlocked();
    StoreTournament(3 * Day, 5 * Day);
    const vyr::DateTime start = StoredTournament()->timeStart;
    Open();
    Select();
    EXPECT_EQ(StoredTournament()->timeStart, start);
    EXPECT_FALSE(StoredPlayer().hasForcedFirstEvent);
    // The target is compared and not the visibility, because the current island's pop-up may be
    // open at this point.
    EXPECT_NE(Regular().currentTarget.get(), &Island().PopUpTarget()) << "no pop-up for an upcoming event";
    EXPECT_NE(Locked().currentTarget.get(), &Island().PopUpTarget());
    EXPECT_TRUE(Island().lockedWindow->activeSelf());
    // One completed event plus the coming one.
    EXPECT_EQ(Island().EventCount(), 2);
}

TEST_F(EventIslandFixture, TheWaitingHooksChooseByTwoWholeDays) {
    // The limit is inclusive: exactly 48 hours count as above, one tick less as below.
    EXPECT_TRUE(vyr::EventIsland::IsAbove48Hours(2 * vyr::DateTime::TicksPerDay));
    EXPECT_FALSE(vyr::EventIsland::IsAbove48Hours(2 * vyr::DateTime::TicksPerDay - 1));
    struct Case {
        double before;
        bool above;
    };
    // The second case is 24 + 23 = 47 hours ahead, just under the limit.
    for (const Case c : {Case{2 * Day, true}, Case{Day + 23 * Hour, false}}) {
        SCOPED_TRACE(c.before);
        StorePlayer(1);
        StoreUnlocked();
        StoreTournament(c.before, c.before + Day);
        int above = 0;
        int below = 0;
        // Open() is not used here: the hooks fire while the map initializes, so the listeners have
        // to be added between building it and the first frame.
        map = &vyr::WorldMapScene::Build(VYR_CONTENT_DIR);
        map->worldController->eventIsland->onEventUnlockAbove48h.AddListener([&above] { ++above; });
        map->worldController->eventIsland->onEventUnlockBelow48h.AddListener([&below] { ++below; });
        for (int i = 0; i < 5 && !map->initialized; ++i) {
            Frames(1);
        }
        // Only whether a hook fired counts, since it may fire more than once during these frames.
        EXPECT_EQ(above > 0, c.above);
        EXPECT_EQ(below > 0, !c.above);
        EXPECT_TRUE(Island().lockedWindow->activeSelf());
        if (!c.above) {
            // Exactly 47 hours, although frames have run, because the clock's sources have not
            // moved.
            EXPECT_EQ(TextOf(Island().txtTimer), "47:00:00");
        }
        engine::GameObject& ui = map->worldUIController->gameObject();
        engine::Object::DestroyImmediate(&map->gameObject());
        engine::Object::DestroyImmediate(&ui);
        Frames(1);
    }
}

TEST_F(EventIslandFixture, AnEndedEventShowsTheLockedPopUpAndIsNotRevived) {
    StorePlayer(0);
    StoreUnlocked();
    // The window ran from three days ago to one day ago. The player has no completed event and no
    // flag, so the ended window alone keeps the event from being forced.
    StoreTournament(-3 * Day, -Day);
    const vyr::TournamentState before = *StoredTournament();
    Open();
    Select();
    EXPECT_TRUE(Locked().IsVisible());
    EXPECT_FALSE(Regular().IsVisible());
    EXPECT_TRUE(Locked().eventEndedText->activeSelf());
    EXPECT_FALSE(Locked().timer->activeSelf()) << "no countdown";
    EXPECT_EQ(StoredTournament()->timeStart, before.timeStart) << "an ended first event is not revived";
    EXPECT_FALSE(StoredPlayer().hasForcedFirstEvent);
}

TEST_F(EventIslandFixture, WithoutTournamentInformationNothingIsMovedOrStored) {
    // Cleared before the map is built. The record still names the first tournament, so the island
    // has a current tournament but finds no information for it.
    settings.tournamentsObj.settings.tournamentInfo.clear();
    StorePlayer(0);
    StoreUnlocked();
    StoreTournament(3 * Day, 5 * Day);
    const vyr::TournamentState before = *StoredTournament();
    Open();
    Select();
    // The player and the window are those of the forced first event, so the missing information is
    // what leaves both times and the flag untouched.
    EXPECT_EQ(StoredTournament()->timeStart, before.timeStart);
    EXPECT_EQ(StoredTournament()->timeEnd, before.timeEnd);
    EXPECT_FALSE(StoredPlayer().hasForcedFirstEvent);
    EXPECT_NE(Regular().currentTarget.get(), &Island().PopUpTarget()) << "it never counts as started";
    EXPECT_EQ(Island().Objective(), "");
}

} // namespace
