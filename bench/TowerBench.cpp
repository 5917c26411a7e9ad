#include "app/GameController.h"
#include "battle/PathListScript.h"
#include "battle/StageScript.h"
#include "engine/Time.h"
#include "game/GameBalance.h"
#include "game/PathPointScript.h"
#include "towers/BulletSTCScript.h"
#include "towers/BulletSplashScript.h"
#include "towers/DOTAttacherScript.h"
#include "towers/TowerWorld.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Frames after the timed ones over which the bullets fired are counted.
constexpr int kCountedFrames = 600;

// Area hits slow the creeps they reach, so over many thousand frames the creeps bunch and the towers run
// short of second targets: a run's work would depend on how many frames it lasted. Both benchmarks spread
// their creeps out again after this many frames, like a new wave, so every frame does comparable work
// however long the run.
constexpr int kWaveFrames = 1200;

float SpreadDistance(int creep, int creepCount) {
    return 5.0f + 13.0f * static_cast<float>(creep) / static_cast<float>(creepCount);
}

// One frame of a stage: creeps walking a long path back and forth past towers on a ring that lock on two
// creeps each and fire, a volley every 0.2 s (boosted), half of them area hits, with the damage over time
// they leave. 30 creeps and 20 towers keep about 100 bullets in the air.
void BM_TowerFrame(benchmark::State& state) {
    const auto creepCount = static_cast<int>(state.range(0));
    const auto towerCount = static_cast<int>(state.range(1));
    vyrtest::TowerWorld w;
    w.balance.speedTowerAttack = 0.1f;
    w.balance.lengthSlowEnemy = 1.0f;
    auto& path = w.app.world.CreateGameObject("Path").AddComponent<vyr::PathListScript>();
    auto& stage = w.app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();
    stage.currentBalance.emplace();
    stage.currentBalance->speedEnemy = 1.0f;
    stage.gameController = w.game;
    w.game.stageActive = stage;
    for (const float x : {-10.0f, 1000.0f}) {
        auto& point =
            w.app.world.CreateGameObject("Point", &path.transform()).AddComponent<vyr::PathPointScript>();
        point.transform().SetPosition({x, 0.0f, 0.0f});
        path.PathList.emplace_back(point);
    }
    auto& dotTempl = w.EffectTemplate<vyr::DOTAttacherScript>(vyr::TowerType::DOT, 0.5f);
    std::vector<vyr::CreepScript*> creeps;
    for (int i = 0; i < creepCount; ++i) {
        vyr::CreepScript& creep = w.Creep({0.0f, 0.0f, 0.0f}, 1e30, 0.0f);
        creep.state.path = path;
        // Spread over the stretch they walk, with the segment's length known so that they move.
        creep.state.distanceTraveled = SpreadDistance(i, creepCount);
        creep.state.lengthJourney = creep.state.GetPathDistance();
        creeps.push_back(&creep);
    }
    vyr::BulletController& stc = w.UseBullets<vyr::BulletSTCScript>(14.0f);
    vyr::BulletController& splash = w.UseBullets<vyr::BulletSplashScript>(14.0f, vyr::TowerType::SPLASH);
    w.bullets.splashBullets = splash;
    w.bullets.stcBullets = stc;
    for (int i = 0; i < towerCount; ++i) {
        const bool area = i % 2 == 0;
        auto card = w.Card(area ? vyr::TowerType::SPLASH : vyr::TowerType::STC, 1.0f, 4.0f);
        vyr::TowerSetup& setup = w.setups.back();
        setup.stats.range = vyr::MinMaxFloat(6.0f, 6.0f);
        setup.stats.targetCount = 2;
        setup.stats.splash = vyr::MinMaxFloat(area ? 1.0f : 0.0f, area ? 1.0f : 0.0f);
        setup.stats.slow = vyr::MinMaxFloat(0.3f, 0.3f);
        setup.attachers.push_back({dotTempl, nullptr, 0});
        setup.targetingBehaviour =
            i % 3 == 0 ? vyr::TargetingType::AttackWeakest : vyr::TargetingType::AttackFirst;
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(std::max(towerCount, 20));
        vyr::TowerLocationScript& spot = w.Spot({4.0f * std::cos(angle), 4.0f * std::sin(angle), 0.0f});
        vyr::TowerBase& tower = w.Spawn(spot, card, 3, i + 1);
        for (vyr::CreepScript* creep : creeps) {
            tower.AddCandidate(*creep);
        }
    }
    // The game controller moves the game time on with the frame, as in the game.
    int frameNumber = 0;
    const auto frame = [&] {
        if (++frameNumber % kWaveFrames == 0) {
            for (int i = 0; i < creepCount; ++i) {
                creeps[static_cast<std::size_t>(i)]->state.distanceTraveled = SpreadDistance(i, creepCount);
            }
        }
        w.app.world.Step(0.016f);
        for (vyr::CreepScript* creep : creeps) {
            creep->UpdateMovement();
            // They walk back and forth through the towers' ranges instead of leaving.
            if (creep->state.distanceTraveled > 18.0f) {
                creep->state.distanceTraveled -= 13.0f;
            }
        }
    };
    // Warm up until the pools hold what a steady frame needs.
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    const float firstX = creeps.front()->Position().x;
    for (auto _ : state) {
        frame();
    }
    // The creeps walked (a frame moves them 0.016 units): the frame measures moving targets.
    state.counters["creep_moved"] = std::fabs(creeps.front()->Position().x - firstX) > 0.0f ? 1.0 : 0.0;
    // One frame's count: the towers fire in step, so it swings with the point in the volley cycle the
    // timed frames ended on; bullets_mean (over the counted frames) is the figure to compare.
    state.counters["bullets"] = static_cast<double>(stc.ActiveCount() + splash.ActiveCount());
    // Bullets fired a frame, counted after the timed frames: the floor reports the same figure, so the
    // two can be seen to do the same work. A bullet's start time is the engine time of the frame it left.
    int fired = 0;
    int inAir = 0;
    for (int i = 0; i < kCountedFrames; ++i) {
        const auto before = static_cast<float>(engine::Time::time());
        frame();
        inAir += stc.ActiveCount() + splash.ActiveCount();
        for (const vyr::BulletController* pool : {&stc, &splash}) {
            fired += static_cast<int>(
                std::count_if(pool->ActiveItems().begin(), pool->ActiveItems().end(),
                              [&](const auto& bullet) { return bullet->startTime > before; }));
        }
    }
    state.counters["fired_per_frame"] = static_cast<double>(fired) / kCountedFrames;
    state.counters["bullets_mean"] = static_cast<double>(inAir) / kCountedFrames;
}
BENCHMARK(BM_TowerFrame)
    ->ArgsProduct({{1, 10, 30, 100, 300, 1000}, {1, 10, 20, 50}})
    ->ArgNames({"creeps", "towers"})
    ->Unit(benchmark::kMicrosecond);

// The floor: the battle work of BM_TowerFrame on plain arrays, with no engine under it, and no more than
// the game does. Creeps walk the same stretch; each tower keeps two targets in range (the furthest along,
// or the weakest for every third tower) and fires at them every 0.2 s; bullets fly at 14 units a second;
// every hit slows its creep and leaves half a second of damage over time on the bullet's target; an area
// hit reaches the creeps within 1 unit of its centre (plus their colliders' 0.2). Like the game, a tower
// weighs at most kFloorRoom candidates, in the order they entered its range (here: the creeps' order), and
// keeps the best two instead of sorting them; an area hit reaches at most kFloorRoom creeps, in the order
// their colliders were made (the creeps' order again), found through a grid rather than a walk over all.

// The game's target and area buffers: the game balance's most creeps in a wave, and five more.
const std::size_t kFloorRoom = static_cast<std::size_t>(vyr::GameBalance{}.maximumWaveEnemyCount) + 5;

// Creeps start each wave with this life: hits change it (a life of 1e30 would not change with -3) and
// no creep dies within a wave.
constexpr double kFloorLife = 1e6;
constexpr float kAreaReach = 1.2f;

struct FloorCreep {
    float distance = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    double life = kFloorLife;
    float slowTime = 0.0f;
    float dotTime = 0.0f;
};

struct FloorTower {
    float x = 0.0f;
    float y = 0.0f;
    float cooldown = 0.0f;
    bool area = false;
    bool weakest = false;
    std::array<int, 2> targets{-1, -1};
};

struct FloorBullet {
    float x = 0.0f;
    float y = 0.0f;
    int target = -1;
    bool area = false;
};

float SqrDistance(float dx, float dy) {
    return dx * dx + dy * dy;
}

// The creeps in columns of kAreaReach along x, each column in the creeps' order, built at most once a
// frame (when the first area hit asks): a query reads the three columns its circle can touch.
class FloorGrid {
public:
    void Invalidate() { built_ = false; }

    // Calls hit(creep) for the creeps within kAreaReach of (x, y), in the creeps' order, at most
    // kFloorRoom of them.
    template <class Hit>
    void ForEachInReach(const std::vector<FloorCreep>& creeps, float x, float y, Hit hit) {
        if (!built_) {
            Build(creeps);
        }
        const int centre = Column(x);
        std::array<std::size_t, 3> at{};
        std::array<std::size_t, 3> end{};
        for (std::size_t k = 0; k < 3; ++k) {
            const int column = centre - 1 + static_cast<int>(k);
            if (column >= 0 && column < columnCount_) {
                at[k] = starts_[static_cast<std::size_t>(column)];
                end[k] = starts_[static_cast<std::size_t>(column) + 1];
            }
        }
        std::size_t found = 0;
        while (found < kFloorRoom) {
            // The lowest creep index at the head of the three columns.
            std::size_t best = 3;
            for (std::size_t k = 0; k < 3; ++k) {
                if (at[k] < end[k] && (best == 3 || order_[at[k]] < order_[at[best]])) {
                    best = k;
                }
            }
            if (best == 3) {
                return;
            }
            const int index = order_[at[best]++];
            const FloorCreep& creep = creeps[static_cast<std::size_t>(index)];
            if (SqrDistance(creep.x - x, creep.y - y) <= kAreaReach * kAreaReach) {
                hit(index);
                ++found;
            }
        }
    }

private:
    int Column(float x) const { return static_cast<int>(std::floor((x - left_) / kAreaReach)); }

    // A counting sort by column, which keeps the creeps' order within each column.
    void Build(const std::vector<FloorCreep>& creeps) {
        left_ = 0.0f;
        float right = 0.0f;
        for (std::size_t i = 0; i < creeps.size(); ++i) {
            left_ = i == 0 ? creeps[i].x : std::min(left_, creeps[i].x);
            right = i == 0 ? creeps[i].x : std::max(right, creeps[i].x);
        }
        columnCount_ = Column(right) + 1;
        starts_.assign(static_cast<std::size_t>(columnCount_) + 1, 0);
        for (const FloorCreep& creep : creeps) {
            ++starts_[static_cast<std::size_t>(Column(creep.x)) + 1];
        }
        for (std::size_t c = 1; c < starts_.size(); ++c) {
            starts_[c] += starts_[c - 1];
        }
        fill_.assign(starts_.begin(), starts_.end() - 1);
        order_.resize(creeps.size());
        for (std::size_t i = 0; i < creeps.size(); ++i) {
            order_[fill_[static_cast<std::size_t>(Column(creeps[i].x))]++] = static_cast<int>(i);
        }
        built_ = true;
    }

    bool built_ = false;
    float left_ = 0.0f;
    int columnCount_ = 0;
    std::vector<std::size_t> starts_;
    std::vector<std::size_t> fill_;
    std::vector<int> order_;
};

// Fills the tower's free slots with the best two of its first kFloorRoom candidates in range.
void FloorChooseTargets(FloorTower& tower, const std::vector<FloorCreep>& creeps, float range2) {
    const auto better = [&](int a, int b) {
        const FloorCreep& ca = creeps[static_cast<std::size_t>(a)];
        const FloorCreep& cb = creeps[static_cast<std::size_t>(b)];
        return tower.weakest ? ca.life < cb.life : ca.distance > cb.distance;
    };
    std::array<int, 2> best{-1, -1};
    std::size_t considered = 0;
    for (std::size_t c = 0; c < creeps.size() && considered < kFloorRoom; ++c) {
        const int index = static_cast<int>(c);
        if (index == tower.targets[0] || index == tower.targets[1] ||
            SqrDistance(creeps[c].x - tower.x, creeps[c].y - tower.y) > range2) {
            continue;
        }
        ++considered;
        if (best[0] < 0 || better(index, best[0])) {
            best[1] = best[0];
            best[0] = index;
        } else if (best[1] < 0 || better(index, best[1])) {
            best[1] = index;
        }
    }
    std::size_t next = 0;
    for (int& target : tower.targets) {
        if (target < 0 && next < best.size()) {
            target = best[next++];
        }
    }
}

void BM_BattleFloor(benchmark::State& state) {
    const auto creepCount = static_cast<std::size_t>(state.range(0));
    const auto towerCount = static_cast<std::size_t>(state.range(1));
    constexpr float dt = 0.016f;
    constexpr float range2 = 36.0f;
    std::vector<FloorCreep> creeps(creepCount);
    const auto spread = [&] {
        for (std::size_t i = 0; i < creepCount; ++i) {
            creeps[i].distance = SpreadDistance(static_cast<int>(i), static_cast<int>(creepCount));
            creeps[i].life = kFloorLife;
        }
    };
    spread();
    std::vector<FloorTower> towers(towerCount);
    for (std::size_t i = 0; i < towerCount; ++i) {
        const float angle =
            static_cast<float>(i) * 6.2831853f / static_cast<float>(std::max<std::size_t>(towerCount, 20));
        towers[i].x = 4.0f * std::cos(angle);
        towers[i].y = 4.0f * std::sin(angle);
        towers[i].area = i % 2 == 0;
        towers[i].weakest = i % 3 == 0;
    }
    std::vector<FloorBullet> bullets;
    bullets.reserve(4096);
    FloorGrid grid;
    std::size_t fired = 0;
    std::size_t areaHits = 0;
    int frameNumber = 0;
    const auto hit = [&](FloorCreep& creep) {
        creep.life -= 3.0;
        creep.slowTime = 1.0f;
    };
    const auto frame = [&] {
        if (++frameNumber % kWaveFrames == 0) {
            spread();
        }
        for (FloorCreep& creep : creeps) {
            const float speed = creep.slowTime > 0.0f ? 0.7f : 1.0f;
            creep.slowTime -= dt;
            creep.distance += speed * dt;
            if (creep.distance > 18.0f) {
                creep.distance -= 13.0f;
            }
            creep.x = -10.0f + creep.distance;
            if (creep.dotTime > 0.0f) {
                creep.dotTime -= dt;
                creep.life -= 1.0;
            }
        }
        grid.Invalidate();
        for (FloorTower& tower : towers) {
            for (int& target : tower.targets) {
                if (target >= 0) {
                    const FloorCreep& creep = creeps[static_cast<std::size_t>(target)];
                    if (SqrDistance(creep.x - tower.x, creep.y - tower.y) > range2) {
                        target = -1;
                    }
                }
            }
            if (tower.targets[0] < 0 || tower.targets[1] < 0) {
                FloorChooseTargets(tower, creeps, range2);
            }
            tower.cooldown -= dt;
            if (tower.cooldown <= 0.0f) {
                tower.cooldown = 0.2f;
                for (const int target : tower.targets) {
                    if (target >= 0) {
                        bullets.push_back({tower.x, tower.y, target, tower.area});
                        ++fired;
                    }
                }
            }
        }
        std::size_t kept = 0;
        for (FloorBullet& bullet : bullets) {
            FloorCreep& target = creeps[static_cast<std::size_t>(bullet.target)];
            const float dx = target.x - bullet.x;
            const float dy = target.y - bullet.y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float step = 14.0f * dt;
            if (distance > step) {
                bullet.x += dx / distance * step;
                bullet.y += dy / distance * step;
                bullets[kept++] = bullet;
                continue;
            }
            target.dotTime = 0.5f;
            if (!bullet.area) {
                hit(target);
                continue;
            }
            // The area is centred where the bullet lands, on its target, which it reaches too.
            grid.ForEachInReach(creeps, target.x, target.y, [&](int index) {
                hit(creeps[static_cast<std::size_t>(index)]);
                ++areaHits;
            });
        }
        bullets.resize(kept);
    };
    for (int i = 0; i < 300; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(creeps.data());
    }
    state.counters["bullets"] = static_cast<double>(bullets.size());
    const std::size_t firedBefore = fired;
    const std::size_t areaHitsBefore = areaHits;
    std::size_t inAir = 0;
    for (int i = 0; i < kCountedFrames; ++i) {
        frame();
        inAir += bullets.size();
    }
    state.counters["fired_per_frame"] = static_cast<double>(fired - firedBefore) / kCountedFrames;
    state.counters["bullets_mean"] = static_cast<double>(inAir) / kCountedFrames;
    state.counters["area_hits_per_frame"] = static_cast<double>(areaHits - areaHitsBefore) / kCountedFrames;
}
BENCHMARK(BM_BattleFloor)
    ->ArgsProduct({{1, 10, 30, 100, 300, 1000}, {1, 10, 20, 50}})
    ->ArgNames({"creeps", "towers"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
