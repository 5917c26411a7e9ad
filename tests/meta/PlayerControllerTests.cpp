/*
 * Exercises the player's lootbox queue, counters and saved record against a small set of box
 * definitions. Boxes wait in the queue as strings: the tests add entries, grab the head to resolve
 * it to a definition, then claim it, which removes the entry and raises the count for its type.
 * Every step is checked through the returned pointer, the counters and the optional lists in
 * State(). Tests that need a blank record clear the save game and then call Initialize again, and
 * the last test saves a look-alike record to see it load.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "game/RemoteLootbox.h"
#include "meta/PlayerController.h"
#include "platform/AppAnalytics.h"
#include "support/LogCapture.h"
#include "support/MemoryStore.h"

#include <gtest/gtest.h>

namespace {

using vyr::LootBoxType;

// The definitions are filled in before UpdateList and Initialize run. Initialize also changes
// settings, as the first test shows by finding rerollAllowed set on the gift box.
struct PlayerLootboxFixture : ::testing::Test {
    PlayerLootboxFixture()
        : player(world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>()) {
        vyr::LootBoxData& data = world.settings.lootboxes;
        // The tests compare grabbed pointers with the address of this element, so the vector must
        // not grow once the fixture is built.
        data.generic.resize(1);
        // No boxType is set here or on the first box. The tests rely on the default being
        // Beginner, for example when AddLootbox(Beginner) is expected to queue this name.
        data.generic[0].name = "Beginner_Box";
        data.generic[0].addCards = {{vyr::CardID::C_Money, 4}};
        data.firstCommonBox.name = "First";
        data.firstCommonBox.addCards = {{vyr::CardID::C_TowerSTC, 2}};
        data.giftBox.name = "Gift";
        data.giftBox.boxType = LootBoxType::Gift;
        data.bossDefeatedBox.name = "Boss";
        data.bossDefeatedBox.boxType = LootBoxType::Boss_Defeated;
        data.UpdateList();
        world.game.playerController = player;
        player.Initialize(world.game);
    }

    // Must stay declared before player: members are initialised in declaration order, and player
    // refers to a component created inside this world.
    vyrtest::LootboxWorld world;
    vyr::PlayerController& player;
};

// Both entries carry the same name but resolve differently. With no Beginner box claimed yet, the
// first grab yields firstCommonBox; claiming it raises the count to 1, so the second grab yields
// the ordinary definition.
TEST_F(PlayerLootboxFixture, TheFirstBeginnerBoxRollsTheFirstBoxUntilOneIsClaimed) {
    EXPECT_TRUE(world.settings.lootboxes.giftBox.rerollAllowed) << "set when the player starts";
    player.AddLootboxName("Beginner_Box");
    player.AddLootboxName("Beginner_Box");
    vyr::BaseLootboxDefinition* first = player.GrabLootbox();
    ASSERT_EQ(first, &world.settings.lootboxes.firstCommonBox);
    // The settings call this definition "First", yet once grabbed it reports the name of the entry
    // it was grabbed for.
    EXPECT_EQ(first->Name(), "Beginner_Box") << "consumed under the queued name";
    EXPECT_TRUE(player.ConsumeLootbox(*first));
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Beginner), 1);
    EXPECT_EQ(player.LootboxQueueCount(), 1);

    EXPECT_EQ(player.GrabLootbox(), &world.settings.lootboxes.generic[0]);
    EXPECT_TRUE(player.ConsumeLootbox(world.settings.lootboxes.generic[0]));
    EXPECT_FALSE(player.ConsumeLootbox(world.settings.lootboxes.generic[0])) << "no entry left";
    EXPECT_FALSE(player.State()->lootboxes) << "an empty queue is none";
    // Three claims were made, but the refused one adds nothing to the total.
    EXPECT_EQ(player.TotalBoxesOpened(), 2);
}

TEST_F(PlayerLootboxFixture, TimedEntriesAndUnknownNames) {
    // No definition has this name. It resolves to the box named "Gift" with the timed mark set,
    // and the claim must remove the full entry, or the next grab would find the gift again instead
    // of "Nothing".
    player.AddLootboxName("Gift_Timed");
    player.AddLootboxName("Nothing");
    vyr::BaseLootboxDefinition* gift = player.GrabLootbox();
    ASSERT_EQ(gift, &world.settings.lootboxes.giftBox);
    EXPECT_TRUE(gift->IsTimed());
    EXPECT_TRUE(player.ConsumeLootbox(*gift)) << "the entry with its suffix is removed";

    vyrtest::LogCapture log;
    EXPECT_EQ(player.GrabLootbox(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not find a valid box for: Nothing"));
    // An entry that cannot be resolved is moved out of the queue rather than left at its head, so
    // nothing remains to open.
    EXPECT_EQ(player.State()->invalidBoxes, std::vector<std::string>{"Nothing"});
    EXPECT_FALSE(player.HasLootboxToOpen());
}

TEST_F(PlayerLootboxFixture, OnlyEntriesLongerThan180CharactersArePayloads) {
    vyr::RemoteLootbox box;
    box.name = std::string(200, 'n'); // makes the payload long enough
    box.drops.resultRegular = {vyr::DropResult(vyr::CardID::C_Money, vyr::BigValue(3.0))};
    const std::string payload = box.ToPayload();
    // Exactly on the limit: 180 characters still count as a name, and only a longer entry is tried
    // as a payload.
    player.AddLootboxName(std::string(180, 'x'));
    vyr::RemoteLootbox read;
    EXPECT_FALSE(player.GetRemoteBox(read)) << "180 characters is a name";
    // This grab also clears the way. The unresolvable entry leaves the queue, so the payload added
    // next becomes the head that GetRemoteBox reads.
    EXPECT_EQ(player.GrabLootbox(), nullptr);

    player.AddLootboxName(payload);
    ASSERT_TRUE(player.GetRemoteBox(read));
    // The whole payload string serves as the box's ID, while the corrupted list further down holds
    // its name.
    EXPECT_EQ(read.ID(), payload);
    // Reading the remote box also stores its drops in the player as the opening result, which is
    // why they can be compared with the source box here.
    ASSERT_TRUE(player.OpeningResult());
    EXPECT_EQ(player.OpeningResult()->resultRegular, box.drops.resultRegular);
    // A corrupted box is noted by name and still counts as one opened box of its type, here
    // Beginner.
    player.MarkCorruptedBox(read);
    EXPECT_EQ(player.State()->corruptedBoxes, std::vector<std::string>{box.name});
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Beginner), 1);
}

// One entry at the head of the queue, the gift box behind it: what grabbing and claiming the head leave.
TEST_F(PlayerLootboxFixture, TheQueueHeadAsATableOfEntries) {
    // Not part of the table; the payload is used after the loop. The 200-character name alone
    // takes it past the 180 limit.
    vyr::RemoteLootbox remote;
    remote.name = std::string(200, 'n');
    const std::string payload = remote.ToPayload();
    struct Case {
        const char* name;
        std::string entry;
        bool openedBefore;   // a box of the entry's type was claimed before
        const char* grabbed; // the definition's name; nullptr: nothing
        bool timed;
        bool invalid; // the entry left into invalidBoxes
    };
    // The first two rows queue the same entry and differ only in openedBefore, which decides
    // between the ordinary definition and the first box.
    const std::vector<Case> cases = {
        {"a name", "Beginner_Box", true, "Beginner_Box", false, false},
        {"the first box of a type", "Beginner_Box", false, "Beginner_Box", false, false},
        {"the gift timer's box", "Gift_Timed", false, "Gift", true, false},
        {"180 characters are a name", std::string(180, 'x'), false, nullptr, false, true},
        {"181 characters that are no payload", std::string(181, 'y'), false, nullptr, false, true},
        {"an unknown name", "Nothing", false, nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save game is cleared before Initialize, since Initialize loads from it. In the other
        // order a case would inherit the queue, counts and invalid entries of the one before.
        world.app.saveGame->DeleteAll();
        player.Initialize(world.game);
        if (c.openedBefore) {
            player.AddLootboxName("Beginner_Box");
            // Claimed without a grab: a matching entry in the queue is enough. This leaves the
            // queue empty and the Beginner count at 1.
            ASSERT_TRUE(player.ConsumeLootbox(world.settings.lootboxes.generic[0]));
        }
        player.AddLootboxName(c.entry);
        player.AddLootboxName("Gift");
        vyr::RemoteLootbox read;
        EXPECT_FALSE(player.GetRemoteBox(read)) << "no entry here is a payload";
        const vyrtest::LogCapture log;
        vyr::BaseLootboxDefinition* box = player.GrabLootbox();
        if (c.grabbed == nullptr) {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(player.State()->invalidBoxes, std::vector<std::string>{c.entry});
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not find a valid box for: "));
            EXPECT_EQ(player.LootboxQueueCount(), 1) << "the box behind it is not blocked";
            EXPECT_EQ(player.GrabLootbox(), &world.settings.lootboxes.giftBox);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Name(), c.grabbed);
        EXPECT_EQ(box->IsTimed(), c.timed);
        // Both Beginner rows report the name "Beginner_Box", so only the address tells which
        // definition was grabbed.
        EXPECT_EQ(box == &world.settings.lootboxes.firstCommonBox,
                  std::string(c.name) == "the first box of a type");
        EXPECT_FALSE(player.State()->invalidBoxes);
        EXPECT_EQ(player.LootboxQueueCount(), 2) << "a grabbed box stays queued until it is claimed";
        EXPECT_TRUE(player.ConsumeLootbox(*box));
        EXPECT_EQ(player.LootboxQueueCount(), 1);
        // With openedBefore the claim during set-up made it 1 and this one makes it 2; in the
        // other rows this is the first claim of the type.
        EXPECT_EQ(player.GetBoxCount(box->BoxType()), c.openedBefore ? 2 : 1);
    }
    world.app.saveGame->DeleteAll();
    player.Initialize(world.game);
    player.AddLootboxName(payload);
    // Claimed by its string, with no grab or definition involved, and counted under IAP_Payload.
    EXPECT_TRUE(player.ConsumePayload(payload));
    EXPECT_FALSE(player.ConsumePayload(payload)) << "consumed once";
    EXPECT_EQ(player.GetBoxCount(LootBoxType::IAP_Payload), 1);
    EXPECT_FALSE(player.State()->lootboxes) << "an emptied queue is none";
}

// A null grab has two meanings. For an unresolvable head it comes with an error line and an entry
// in invalidBoxes; for an empty queue neither may appear.
TEST_F(PlayerLootboxFixture, AnEmptyQueueGrabsNothingWithoutAnErrorLine) {
    const vyrtest::LogCapture log;
    EXPECT_FALSE(player.HasLootboxToOpen());
    EXPECT_EQ(player.LootboxQueueCount(), 0);
    EXPECT_EQ(player.GrabLootbox(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, ""));
    EXPECT_FALSE(player.State()->invalidBoxes);
}

TEST_F(PlayerLootboxFixture, BoxesQueuedByType) {
    struct Case {
        LootBoxType type;
        const char* queued; // nullptr: nothing
        const char* error;
    };
    // Three outcomes are covered: the type's box is queued by name, nothing is queued, or nothing
    // is queued and an error says why.
    for (const Case c :
         {Case{LootBoxType::Beginner, "Beginner_Box", nullptr}, Case{LootBoxType::Gift, "Gift", nullptr},
          Case{LootBoxType::Boss_Defeated, "Boss", nullptr}, Case{LootBoxType::Master, nullptr, nullptr},
          Case{LootBoxType::Level_up, nullptr,
               "Level up boxes are controlled via the Achievement system, not manually added"},
          Case{LootBoxType::Stage_2, nullptr, "Missing implementation for lootboxtype: Stage_2"}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        world.app.saveGame->DeleteAll();
        player.Initialize(world.game);
        const vyrtest::LogCapture log;
        player.AddLootbox(c.type);
        if (c.queued == nullptr) {
            EXPECT_FALSE(player.HasLootboxToOpen());
        } else {
            EXPECT_EQ(player.State()->lootboxes, std::vector<std::string>{c.queued});
        }
        // A null error means the log is not checked, so the Master row only demands that nothing
        // was queued.
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error));
        }
    }
}

TEST_F(PlayerLootboxFixture, TheRecordsCountersAndStages) {
    // Saving lowers the dirty flag, so if it is up later, the calls below raised it.
    player.SaveState(false);
    ASSERT_FALSE(player.State()->save_dirtyState);
    player.SetWave(0);
    EXPECT_FALSE(player.State()->save_dirtyState) << "the same wave marks nothing";
    player.SetWave(3);
    EXPECT_TRUE(player.State()->save_dirtyState);
    // The wave is stored from zero, so wave 3 reads as 4.
    EXPECT_EQ(player.WaveOneBased(), 4);
    player.SetLossPercentageCount(2);
    player.SetLossPercentageCountEvent(5);
    // Returns the count before the increment: 2 comes back and 3 is stored. Passing false leaves
    // the event counter at 5.
    EXPECT_EQ(player.AddLossPercentageCount(false), 2);
    EXPECT_EQ(player.LossPercentageCount(), 3);
    EXPECT_EQ(player.LossPercentageCountEvent(), 5);
    // rfind with position 0 can only match at the start, so a result of 0 means the name begins
    // with "Player".
    EXPECT_EQ(player.Username().rfind("Player", 0), 0u) << "a generated name";
    player.SetUsername("Ada");
    EXPECT_EQ(player.Username(), "Ada");
    EXPECT_TRUE(player.HasSetUsername());
    EXPECT_EQ(&player.Data(), &world.settings.lootboxes);

    // Earlier events are dropped so that the last one recorded belongs to the tournament completed
    // below.
    platform::AppAnalytics::Reset();
    player.SetEventStage("EventStage_1");
    EXPECT_EQ(player.LoadStage(), "EventStage_1");
    player.CompleteTournament();
    EXPECT_EQ(player.LoadStage(), "Stage_1") << "a completed tournament leaves its event stage";
    EXPECT_EQ(player.TournamentsPlayed(), 1);
    ASSERT_FALSE(platform::AppAnalytics::Events().empty());
    EXPECT_EQ(platform::AppAnalytics::Events().back().name, "Events");
    EXPECT_EQ(platform::AppAnalytics::UserProperty("Events_Played"), "1");
}

// The record as saves of today hold it: the fields in their former order, with the opening box's entry.
struct TodaysPlayerState {
    static constexpr const char* RecordName = "PlayerState";
    std::optional<std::string> username = "Player123456";
    bool hasSetUsername = true;
    int wave = 12;
    int bossCounter = 4;
    std::uint32_t eventsPlayed = 2;
    bool hasForcedFirstEvent = true;
    std::string currentStage = "Stage_2";
    std::optional<std::string> eventStage;
    std::optional<std::vector<std::string>> lootboxes = std::vector<std::string>{"Gift", "Beginner_Box"};
    std::optional<std::vector<std::string>> invalidBoxes;
    std::optional<std::vector<std::string>> corruptedBoxes;
    int lossPercentageCount = 3;
    int lossPercentageCountEvent = 1;
    std::optional<std::vector<vyr::CardID>> opening;
    std::optional<vyr::LootBoxResult> openingResult;
    std::optional<std::string> openingBox = "Gift";
    vyr::SerializableDictionary<LootBoxType, int> boxesOpenend;
    // The visitor receives each member by reference along with its name, so one function can serve
    // both writing and reading.
    template <class V>
    void Visit(V& v) {
        v("username", username);
        v("hasSetUsername", hasSetUsername);
        v("wave", wave);
        v("bossCounter", bossCounter);
        v("eventsPlayed", eventsPlayed);
        v("hasForcedFirstEvent", hasForcedFirstEvent);
        v("currentStage", currentStage);
        v("eventStage", eventStage);
        v("lootboxes", lootboxes);
        v("invalidBoxes", invalidBoxes);
        v("corruptedBoxes", corruptedBoxes);
        v("lossPercentageCount", lossPercentageCount);
        v("lossPercentageCountEvent", lossPercentageCountEvent);
        v("opening", opening);
        v("openingResult", openingResult);
        v("openingBox", openingBox);
        v("boxesOpenend", boxesOpenend);
    }
};

TEST_F(PlayerLootboxFixture, ARecordOfTodayReadsBack) {
    TodaysPlayerState today;
    today.boxesOpenend[LootBoxType::Gift] = 3;
    // The fixture has already initialised the player once. Storing the record under the player's
    // key and initialising again makes the player load it.
    world.app.saveGame->SetObject(vyr::PlayerController::SAVE_PlayerID, today);
    player.Initialize(world.game);
    const vyr::PlayerController::PlayerState& read = *player.State();
    EXPECT_EQ(read.username, "Player123456");
    EXPECT_EQ(read.wave, 12);
    EXPECT_EQ(read.bossCounter, 4);
    EXPECT_EQ(read.eventsPlayed, 2u);
    EXPECT_EQ(read.currentStage, "Stage_2");
    EXPECT_EQ(read.lootboxes, (std::vector<std::string>{"Gift", "Beginner_Box"}));
    EXPECT_EQ(read.lossPercentageCount, 3);
    EXPECT_EQ(read.lossPercentageCountEvent, 1);
    EXPECT_EQ(read.openingBox, "Gift");
    EXPECT_EQ(player.GiftBoxedOpened(), 3);
    // Loading must not count as a change, or each start would write the record again.
    EXPECT_FALSE(read.save_dirtyState) << "nothing to write back";
}

} // namespace
