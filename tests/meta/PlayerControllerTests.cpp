#include "cards/LootboxWorld.h"
#include "cards/RemoteLootbox.h"
#include "meta/PlayerController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::LootBoxType;

struct PlayerLootboxFixture : ::testing::Test {
    PlayerLootboxFixture()
        : player(world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>()) {
        vyr::LootBoxData& data = world.settings.lootboxes;
        data.generic.resize(1);
        data.generic[0].name = "Beginner_Box";
        data.generic[0].addCards = {{vyr::CardID::C_Money, 4}};
        data.firstCommonBox.name = "First";
        data.firstCommonBox.addCards = {{vyr::CardID::C_TowerSTC, 2}};
        data.giftBox.name = "Gift";
        data.giftBox.boxType = LootBoxType::Gift;
        data.UpdateList();
        world.game.playerController = player;
        player.Initialize(world.game);
    }

    vyrtest::LootboxWorld world;
    vyr::PlayerController& player;
};

TEST_F(PlayerLootboxFixture, TheFirstBeginnerBoxRollsTheFirstBoxUntilOneIsClaimed) {
    EXPECT_TRUE(world.settings.lootboxes.giftBox.rerollAllowed) << "set when the player starts";
    player.AddLootboxName("Beginner_Box");
    player.AddLootboxName("Beginner_Box");
    vyr::BaseLootboxDefinition* first = player.GrabLootbox();
    ASSERT_EQ(first, &world.settings.lootboxes.firstCommonBox);
    EXPECT_EQ(first->Name(), "Beginner_Box") << "consumed under the queued name";
    EXPECT_TRUE(player.ConsumeLootbox(*first));
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Beginner), 1);
    EXPECT_EQ(player.LootboxQueueCount(), 1);

    EXPECT_EQ(player.GrabLootbox(), &world.settings.lootboxes.generic[0]);
    EXPECT_TRUE(player.ConsumeLootbox(world.settings.lootboxes.generic[0]));
    EXPECT_FALSE(player.ConsumeLootbox(world.settings.lootboxes.generic[0])) << "no entry left";
    EXPECT_FALSE(player.State()->lootboxes) << "an empty queue is none";
    EXPECT_EQ(player.TotalBoxesOpened(), 2);
}

TEST_F(PlayerLootboxFixture, TimedEntriesAndUnknownNames) {
    player.AddLootboxName("Gift_Timed");
    player.AddLootboxName("Nothing");
    vyr::BaseLootboxDefinition* gift = player.GrabLootbox();
    ASSERT_EQ(gift, &world.settings.lootboxes.giftBox);
    EXPECT_TRUE(gift->IsTimed());
    EXPECT_TRUE(player.ConsumeLootbox(*gift)) << "the entry with its suffix is removed";

    vyrtest::LogCapture log;
    EXPECT_EQ(player.GrabLootbox(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not find a valid box for: Nothing"));
    EXPECT_EQ(player.State()->invalidBoxes, std::vector<std::string>{"Nothing"});
    EXPECT_FALSE(player.HasLootboxToOpen());
}

TEST_F(PlayerLootboxFixture, OnlyEntriesLongerThan180CharactersArePayloads) {
    vyr::RemoteLootbox box;
    box.name = std::string(200, 'n'); // makes the payload long enough
    box.drops.resultRegular = {vyr::DropResult(vyr::CardID::C_Money, vyr::BigValue(3.0))};
    const std::string payload = box.ToPayload();
    player.AddLootboxName(std::string(180, 'x'));
    vyr::RemoteLootbox read;
    EXPECT_FALSE(player.GetRemoteBox(read)) << "180 characters is a name";
    EXPECT_EQ(player.GrabLootbox(), nullptr);

    player.AddLootboxName(payload);
    ASSERT_TRUE(player.GetRemoteBox(read));
    EXPECT_EQ(read.ID(), payload);
    ASSERT_TRUE(player.OpeningResult());
    EXPECT_EQ(player.OpeningResult()->resultRegular, box.drops.resultRegular);
    player.MarkCorruptedBox(read);
    EXPECT_EQ(player.State()->corruptedBoxes, std::vector<std::string>{box.name});
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Beginner), 1);
}

} // namespace
