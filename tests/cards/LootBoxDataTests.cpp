/*
 * Covers the catalogue of loot boxes: which boxes can be found by name, how remote boxes join it,
 * and how their JSON is read. It also covers two choices made when a box is opened, the special
 * first box and the early drop table. The catalogue is rebuilt by UpdateList or by a remote fetch,
 * so a lookup reflects the last rebuild.
 */
#include "cards/LootboxWorld.h"
#include "game/LootBoxData.h"
#include "lib/JsonRecordReader.h"
#include "services/RemoteController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::LootBoxType;

// Leaves all but the name and the drop range at their defaults, so a rejection can only come from
// the range.
vyr::BaseLootboxDefinition RemoteBox(const std::string& name, int min, int max) {
    vyr::BaseLootboxDefinition box;
    box.name = name;
    box.dropRange = vyr::MinMaxInt(min, max);
    return box;
}

TEST(LootBoxDataTest, CatalogueKeepsTheFirstOfANameAndSkipsTheUnnamed) {
    vyr::LootBoxData data;
    // Sized before UpdateList, because FindBox hands out addresses of these elements and a later
    // resize could move them.
    data.generic.resize(2);
    data.generic[0].name = "Box";
    data.generic[1].name = "";
    data.giftBox.name = "Box";
    data.bossGems50.name = "Gems";
    data.firstCommonBox.name = "First";
    data.starterPack.name = "Starter";
    vyrtest::LogCapture log;
    data.UpdateList();
    // The generic boxes come before the gift box, so the generic one keeps the shared name and the
    // gift box is reported.
    EXPECT_EQ(data.FindBox("Box"), &data.generic[0]);
    EXPECT_EQ(data.FindBox("Gems"), &data.bossGems50);
    EXPECT_EQ(data.FindBox("First"), nullptr) << "the first box is never queued by name";
    EXPECT_EQ(data.FindBox("Starter"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Lootbox in gift    with duplicate name detected, FIX THIS NOW PLEASE: Box"));
    // Just the duplicate is logged; the unnamed box is passed over without an error.
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
}

TEST(LootBoxDataTest, RemoteBoxesJoinUnlessTheirDropRangeCannotDrawACard) {
    vyrtest::LootboxWorld world;
    auto& remote = world.app.world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();
    vyr::LootBoxData& data = world.settings.lootboxes;
    // Names the catalogue that fetched boxes join, so it has to come before SetData.
    remote.SetLootBoxData(&data);
    vyr::RemoteController::RemoteData remoteData;
    // Equal ends of 1 are accepted, a start of 0 is not, and neither is an end of 2 below a start
    // of 3.
    remoteData.boxes.emplace().set = {RemoteBox("Good", 1, 1), RemoteBox("Zero", 0, 4),
                                      RemoteBox("Backwards", 3, 2)};
    vyrtest::LogCapture log;
    remote.SetData(remoteData);
    ASSERT_NE(data.FindBox("Good"), nullptr);
    EXPECT_EQ(data.FindBox("Zero"), nullptr);
    EXPECT_EQ(data.FindBox("Backwards"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Remote lootbox Zero rejected: its drop range starts at 0"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Remote lootbox Backwards rejected: its drop range ends at 2"));

    // The list stays present but empty, so the second fetch brings no boxes and the earlier one
    // drops out.
    remoteData.boxes->set->clear();
    remote.SetData(remoteData);
    EXPECT_EQ(data.FindBox("Good"), nullptr) << "each fetch rebuilds the catalogue";
}

TEST(LootBoxDataTest, RemoteBlockReadsTheEngineFieldForm) {
    // Enums arrive as plain numbers: 40 is read as Stage_Completed, 100100 as C_Gems and rarity 3
    // as Epic. A chance is a fraction, so 0.5 becomes 50 percent.
    const vyr::RemoteController::Lootboxes block = vyr::RemoteController::ReadLootboxes(R"({"set": [{
        "useCardDropAmount": true, "cardAmount": 6, "dropRange": {"min": 1, "max": 3}, "boxType": 40,
        "name": "Remote", "dropTable": {"rare": {"chance": 0.5}},
        "addCards": [{"card": 100100, "amount": 2}], "addRarities": [{"rarity": 3, "amount": 1}]}]})");
    ASSERT_TRUE(block.set);
    ASSERT_EQ(block.set->size(), 1u);
    const vyr::BaseLootboxDefinition& box = (*block.set)[0];
    EXPECT_EQ(box.boxType, LootBoxType::Stage_Completed);
    // The card amount counts because useCardDropAmount is on; the listed cards would add up to 2 +
    // 1 = 3.
    EXPECT_EQ(box.BaseCount(), 6);
    EXPECT_EQ(box.dropTable.rare.Percent(), 50);
    ASSERT_EQ(box.addCards.size(), 1u);
    EXPECT_EQ(box.addCards[0].card, vyr::CardID::C_Gems);
    EXPECT_EQ(box.addRarities[0].rarity, vyr::CardRarity::Epic);
    // The JSON does not mention rerolls, and an absent field leaves them off.
    EXPECT_FALSE(box.RerollAllowed());
    // A value of the wrong type throws instead of falling back to a default.
    EXPECT_THROW(vyr::RemoteController::ReadLootboxes(R"({"set": [{"cardAmount": "six"}]})"),
                 vyr::JsonReadError);
}

TEST(LootBoxDataTest, FirstBoxTakesTheBeginnerBoxsNameTypeAndTimedFlag) {
    vyr::LootBoxData data;
    data.firstCommonBox.name = "First";
    data.firstCommonBox.addCards = {{vyr::CardID::C_TowerSTC, 2}};
    vyr::LootboxDefinition beginner;
    beginner.name = "Beginner_Box";
    beginner.isTimed = true;
    // Writes the beginner box's name and flag into the stored first box and returns that same
    // object, not a copy, so the catalogue data itself changes.
    vyr::BaseLootboxDefinition& first = data.FirstBox(beginner);
    EXPECT_EQ(&first, &data.firstCommonBox);
    EXPECT_EQ(first.name, "Beginner_Box");
    EXPECT_TRUE(first.IsTimed());
    vyr::LootboxDefinition master;
    master.boxType = LootBoxType::Master;
    // A box of another type is handed back as it came.
    EXPECT_EQ(&data.FirstBox(master), &master);
}

// The early table applies when the count of the type is below earlyCountPerType or the total is
// below earlyCount. Both comparisons are strict: 4 of 5 is early and 5 of 5 is not. A limit of 0
// or below switches its half off, as no count lies under it.
TEST(LootBoxDataTest, EarlyTableWhileFewBoxesOfTheTypeOrOfAllWereOpened) {
    vyr::LootBoxData data;
    struct Case {
        int earlyCount;
        int earlyCountPerType;
        int ofType;
        int total;
        bool early;
    };
    for (const Case c : {Case{5, 5, 4, 100, true}, Case{5, 5, 5, 100, false}, Case{5, 5, 9, 4, true},
                         Case{0, 5, 5, 0, false}, Case{5, 0, 0, 5, false}, Case{-1, -1, 0, 0, false}}) {
        data.earlyCount = c.earlyCount;
        data.earlyCountPerType = c.earlyCountPerType;
        const vyr::LootDropTable* chosen = &data.GetDefaultDroptable(c.ofType, c.total);
        EXPECT_EQ(chosen, c.early ? &data.earlyDropTable : &data.defaultDropTable)
            << c.earlyCount << " " << c.earlyCountPerType << " " << c.ofType << " " << c.total;
    }
}

} // namespace
