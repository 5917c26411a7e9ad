// The shipped content as a player meets it: every wave kind a stage sends can be fought with tower cards
// that can have dropped (or that a goal box gives) by the time the stage is played, and every tower spot
// can be reached by a drop, and the flying creeps' health grows no faster than the board that fights them.
#include "battle/StageLayout.h"
#include "cards/CardCatalogue.h"
#include "game/GameSettings.h"
#include "game/TowerType.h"
#include "game/Wave.h"
#include "lib/EnumNames.h"
#include "services/RemoteController.h"
#include "services/RemoteData.h"
#include "towers/TowerSetup.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using vyr::TowerType;

struct ShippedStage {
    std::string name;
    vyr::StageLayout layout;
    // Stages visited, at the least, when it is played: the islands before it and itself; the event stages
    // open on the first island.
    int visited = 1;
    bool event = false;
};

std::vector<ShippedStage> ShippedStages() {
    std::vector<ShippedStage> stages;
    const std::filesystem::path folder = std::filesystem::path(VYR_CONTENT_DIR) / vyr::StageLayout::Folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().stem().string();
        ShippedStage stage;
        stage.name = name;
        stage.layout = vyr::StageLayout::Read(VYR_CONTENT_DIR, name);
        stage.event = name.rfind("Event", 0) == 0;
        if (!stage.event) {
            stage.visited = std::stoi(name.substr(name.find('_') + 1));
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

// The kinds a stage's waves can have: its listed kinds; an event stage sends plain creeps apart from the
// kinds it forces every few rounds.
std::set<TowerType> KindsSent(const ShippedStage& stage) {
    std::set<TowerType> kinds{TowerType::NONE};
    for (const vyr::Wave& wave : stage.layout.stageBalanceA.enemyTypes) {
        if (!stage.event || wave.everyXRounds >= 1) {
            kinds.insert(wave.resistance);
        }
    }
    return kinds;
}

// Tower cards a box can give as a new card after that many stages visited.
std::vector<const vyr::TowerSetup*> Droppable(const vyr::CardCatalogue& cards, int visited) {
    std::vector<const vyr::TowerSetup*> found;
    for (const vyr::TowerSetup& tower : cards.towers) {
        if (tower.lootboxDropable && tower.stageUnlock <= visited) {
            found.push_back(&tower);
        }
    }
    return found;
}

bool GoalBoxGives(const vyr::GameSettingsData& settings, vyr::CardID card) {
    const auto& fixed = settings.lootboxes.stageGoalComplete.addCards;
    return std::any_of(fixed.begin(), fixed.end(),
                       [card](const auto& drop) { return drop.card == card && drop.amount >= 1; });
}

TEST(ContentConsistency, EveryWaveKindCanBeFoughtWithCardsOwnedByThen) {
    const vyr::CardCatalogue cards = vyr::CardCatalogue::ReadContent(VYR_CONTENT_DIR);
    const vyr::GameSettingsData settings = vyr::GameSettings::ReadContent(VYR_CONTENT_DIR);
    const std::vector<ShippedStage> stages = ShippedStages();
    ASSERT_GE(stages.size(), 9u);
    for (const ShippedStage& stage : stages) {
        const std::vector<const vyr::TowerSetup*> owned = Droppable(cards, stage.visited);
        for (const TowerType kind : KindsSent(stage)) {
            const auto fights = [kind](const vyr::TowerSetup* tower) {
                // A creep resisting the tower's own kind takes only part of its damage.
                return tower->AllowedToTarget(kind) && (kind == TowerType::NONE || tower->type != kind ||
                                                        kind == TowerType::AB || kind == TowerType::AIR);
            };
            EXPECT_TRUE(std::any_of(owned.begin(), owned.end(), fights))
                << stage.name << " sends " << vyr::EnumNameOrNumber(kind)
                << " creeps, which no tower card a player can own"
                << " after " << stage.visited << " stages can attack";
            if (kind == TowerType::AB) {
                // Armour is broken only by armour-breaking towers (the armour-breaking switch introduces
                // them).
                EXPECT_TRUE(
                    std::any_of(owned.begin(), owned.end(),
                                [](const vyr::TowerSetup* tower) { return tower->type == TowerType::AB; }))
                    << stage.name << " sends armoured creeps before an armour-breaking card can drop";
            }
            if (kind == TowerType::AIR && !stage.event) {
                // Draws may miss it: the goal box of the islands before gives the Common anti-air card, with
                // which the anti-air switch starts.
                EXPECT_TRUE(stage.visited >= 2 && GoalBoxGives(settings, vyr::CardID::C_TowerAntiAir))
                    << stage.name << " sends flying creeps before an anti-air card is sure to be owned";
                EXPECT_TRUE(std::any_of(cards.towers.begin(), cards.towers.end(),
                                        [](const vyr::TowerSetup& tower) {
                                            return tower.cardID == vyr::CardID::C_TowerAntiAir &&
                                                   tower.AllowedToTarget(TowerType::AIR);
                                        }))
                    << "the Common anti-air card does not attack flying creeps";
            }
        }
    }
}

TEST(ContentConsistency, NoTowerSpotLiesWithinTheReachOfAnother) {
    // Stash spots sit 1.2 apart; a drop meant for a spot nearer than that to another lands on the other.
    constexpr float closest = 1.2f - 1e-3f;
    for (const ShippedStage& stage : ShippedStages()) {
        const auto& spots = stage.layout.spots;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            for (std::size_t j = i + 1; j < spots.size(); ++j) {
                const float dx = spots[i].position.x - spots[j].position.x;
                const float dy = spots[i].position.y - spots[j].position.y;
                EXPECT_GE(std::hypot(dx, dy), closest)
                    << stage.name << ": " << spots[i].name << " and " << spots[j].name << " overlap";
            }
        }
    }
}

TEST(ContentConsistency, FlyingHealthGrowsNoFasterThanTheBoardCanFollow) {
    const vyr::GameSettingsData settings = vyr::GameSettings::ReadContent(VYR_CONTENT_DIR);
    ASSERT_TRUE(settings.gameBalanceControl.has_value());
    const vyr::DynamicHealth& shipped = settings.gameBalanceControl->dynamicHealth;
    const vyr::RemoteData remote = vyr::RemoteController::ReadDefaultRecord(VYR_CONTENT_DIR);
    ASSERT_TRUE(remote.dynamicHealth.has_value());
    const vyr::DynamicHealth& record = *remote.dynamicHealth;
    // The default remote block replaces the game balance's at start-up: a difference would change play
    // with the first remote answer.
    EXPECT_FLOAT_EQ(record.percentage.min, shipped.percentage.min);
    EXPECT_FLOAT_EQ(record.percentage.max, shipped.percentage.max);
    EXPECT_FLOAT_EQ(record.adjustment.min, shipped.adjustment.min);
    EXPECT_FLOAT_EQ(record.adjustment.max, shipped.adjustment.max);
    EXPECT_EQ(record.roundStart, shipped.roundStart);
    EXPECT_EQ(record.lossMax, shipped.lossMax);
    EXPECT_EQ(record.lossAdjustment, shipped.lossAdjustment);
    EXPECT_EQ(record.useInvasionCurve, shipped.useInvasionCurve);
    EXPECT_TRUE(record.startHealth == shipped.startHealth);
    ASSERT_FALSE(shipped.useInvasionCurve) << "the growth below is that of the flat ramp";

    // Losses never cut the flying creeps' minimum health; after lossMax losses in an invasion it still grows
    // by 1 + percentage.min. A player who keeps losing must see it grow no faster than the towers one
    // invasion's kills buy, or the board falls further behind with every boss won and a flying wave is
    // lost for good.
    const float slowestGrowth = 1.0f + shipped.percentage.min;
    int flyingStages = 0;
    for (const ShippedStage& stage : ShippedStages()) {
        if (KindsSent(stage).count(TowerType::AIR) == 0) {
            continue;
        }
        ++flyingStages;
        for (const vyr::StageBalance* balance :
             {&stage.layout.stageBalanceA, &stage.layout.stageBalanceB, &stage.layout.stageBalanceC}) {
            ASSERT_GT(balance->exponentCostRoulette, 0.0f) << stage.name;
            const float buyingPower = balance->exponentMoneyEnemy / balance->exponentCostRoulette;
            EXPECT_LE(slowestGrowth, buyingPower + 1e-4f)
                << stage.name << ": flying creeps' health grows " << slowestGrowth
                << " times per invasion while losing, the towers a kill buys only " << buyingPower
                << " times";
        }
    }
    EXPECT_GE(flyingStages, 3) << "the shipped stages send flying creeps from the third island on";
}

} // namespace
