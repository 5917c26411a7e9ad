// The tower's targeting, turning and firing.
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/CardID.h"
#include "game/GameSettings.h"
#include "game/ICreepScript.h"
#include "game/IGameController.h"
#include "game/ILevelManager.h"
#include "towers/BulletController.h"
#include "towers/BulletManager.h"
#include "towers/BulletScript.h"
#include "towers/CardState.h"
#include "towers/TowerBase.h"
#include "towers/TowerModuleCore.h"
#include "towers/TowerSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vyr {

bool TowerBase::CreepScriptPriorityComparer::operator()(const ICreepScript* a, const ICreepScript* b) const {
    return towerSetup->GetTargetPriority(a->Resistance()) < towerSetup->GetTargetPriority(b->Resistance());
}

namespace {

// Orderings made once; each sorts ascending by its key.
const auto sortStrongest =
    LambdaComparer<ICreepScript*>::From([](ICreepScript* c) { return -c->state.GetLifePercentage(); });
TowerBase::CreepScriptPriorityComparer sortPriority;

// A candidate with its sort key, worked out once rather than at every comparison.
using KeyedCreep = std::pair<float, ICreepScript*>;

std::vector<KeyedCreep>& KeyedBuffer() {
    static std::vector<KeyedCreep> buffer;
    return buffer;
}

// The order of LambdaComparer's float keys: a NaN before every number, two NaNs equal.
bool KeyBefore(const KeyedCreep& a, const KeyedCreep& b) {
    if (std::isnan(a.first) || std::isnan(b.first)) {
        return std::isnan(a.first) && !std::isnan(b.first);
    }
    return a.first < b.first;
}

// Sorts the candidates ascending by key. std::sort's moves follow its comparisons only, so sorting the
// keyed pairs puts the creeps in the very order that sorting them with the key in the comparer does.
template <class Key>
void SortByKey(std::span<ICreepScript*> candidates, Key key) {
    std::vector<KeyedCreep>& keyed = KeyedBuffer();
    if (keyed.size() < candidates.size()) {
        keyed.resize(candidates.size());
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        keyed[i] = {key(*candidates[i]), candidates[i]};
    }
    const auto last = keyed.begin() + static_cast<std::ptrdiff_t>(candidates.size());
    std::sort(keyed.begin(), last, KeyBefore);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        candidates[i] = keyed[i].second;
    }
}

// Moves a locked slot down to `to`, the empty ones between shifting up by one. Out of line: the walk that
// finds the slots mostly finds them in place, and stays a small loop without it.
using Slot = std::vector<engine::Ref<ICreepScript>>::iterator;
[[gnu::noinline]] void MoveSlotDown(Slot to, Slot from) {
    std::rotate(to, from, from + 1);
}

// What each bullet of a volley is fired with.
struct VolleyNumbers {
    const TowerSetup* setup;
    int level;
    BigValue damage;
    float splash;
    BigValue dotDamage;
    int dotSteps;
    float dotInterval;
    float stun;
    float slow;
    int bounce;
};

float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

void TowerBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ICreepScript* creep = other.GetComponent<ICreepScript>()) {
        AddCandidate(*creep);
    }
}

void TowerBase::OnTriggerExit2D(engine::Collider2D& other) {
    RemoveTarget(other.GetComponent<ICreepScript>());
}

void TowerBase::AddCandidate(ICreepScript& creep) {
    const TowerSetup* setup = Setup();
    if (setup == nullptr || !setup->AllowedToTarget(creep.Resistance())) {
        return;
    }
    if (std::find(listTarget_.begin(), listTarget_.end(), &creep) == listTarget_.end()) {
        listTarget_.push_back(&creep);
    }
}

void TowerBase::RemoveTarget(const ICreepScript* creep) {
    // Pooled creeps are never destroyed during a stage, so a listed pointer stays valid.
    std::erase_if(listTarget_, [creep](const ICreepScript* c) {
        return c == nullptr || c->IsDead() || (creep != nullptr && c->ID() == creep->ID());
    });
    if (creep == nullptr) {
        return;
    }
    for (engine::Ref<ICreepScript>& slot : targetsLockedOn_) {
        if (slot && slot->ID() == creep->ID()) {
            slot = nullptr;
        }
    }
}

int TowerBase::GetStrongestTargets(std::span<ICreepScript*> candidates) const {
    std::sort(candidates.begin(), candidates.end(), sortStrongest);
    return static_cast<int>(candidates.size());
}

// The locked targets first, each group in its order; in place, since std::stable_partition takes a buffer
// from the heap on every call. A slot already in its place is not moved. Answers how many are locked.
int TowerBase::PackLockedTargets() {
    auto packed = targetsLockedOn_.begin();
    for (auto it = targetsLockedOn_.begin(); it != targetsLockedOn_.end(); ++it) {
        if (static_cast<bool>(*it)) {
            if (packed != it) {
                MoveSlotDown(packed, it);
            }
            ++packed;
        }
    }
    return static_cast<int>(packed - targetsLockedOn_.begin());
}

bool TowerBase::IsLocked(const ICreepScript& creep) const {
    return std::any_of(targetsLockedOn_.begin(), targetsLockedOn_.end(),
                       [&creep](const engine::Ref<ICreepScript>& slot) { return slot.get() == &creep; });
}

void TowerBase::UpkeepLockedTargets(int& need, bool& packed) {
    const int locked = PackLockedTargets();
    int emptied = 0;
    // With no slot locked there is nothing to let go of, nor a reason to read where the tower stands.
    if (locked > 0) {
        const engine::Vector3 at = Position();
        for (engine::Ref<ICreepScript>& slot : targetsLockedOn_) {
            ICreepScript* creep = slot.get();
            if (creep == nullptr) {
                continue;
            }
            if (creep->IsDead() || creep->IsProtected()) {
                RemoveTarget(creep);
                slot = nullptr;
                ++emptied;
            } else if (SqrDistance(at, creep->Position()) > sqrRange_) {
                slot = nullptr;
                ++emptied;
            }
        }
    }
    need = static_cast<int>(targetsLockedOn_.size()) - locked + emptied;
    // A slot is emptied only here: with none emptied the locked ones still come first.
    packed = emptied == 0;
}

bool TowerBase::IsNotAffected(const ICreepScript& creep) const {
    return (card_->Slow() != 0.0f && !creep.IsSlowed()) || (card_->Stun() > 0.0f && !creep.IsStunned()) ||
           (card_->DotDamage() > 0.0f && !creep.HasDotAttacher());
}

void TowerBase::FillFreeSlots(int need, bool packed, const float* knownRange) {
    const TowerSetup* setup = Setup();
    if (setup == nullptr) {
        return;
    }
    const float cardRange = knownRange != nullptr ? *knownRange : card_->Range();
    sqrRange_ = cardRange * cardRange;
    const TargetingType rule = setup->targetingBehaviour;
    if (rule == TargetingType::None) {
        return;
    }
    const std::size_t count = listTarget_.empty() ? 0 : SortedCandidates(*setup, rule);
    if (count == 0) {
        if (!packed) {
            PackLockedTargets();
        }
        return;
    }
    std::size_t slot = packed ? targetsLockedOn_.size() - static_cast<std::size_t>(need)
                              : static_cast<std::size_t>(PackLockedTargets());
    const std::vector<ICreepScript*>& buffer = TargetBuffer();
    for (std::size_t i = 0; i < count && need > 0 && slot < targetsLockedOn_.size(); ++i, ++slot, --need) {
        targetsLockedOn_[slot] = buffer[i];
    }
}

std::size_t TowerBase::SortedCandidates(const TowerSetup& setup, TargetingType rule) const {
    std::vector<ICreepScript*>& buffer = TargetBuffer();
    const engine::Vector3 at = Position();
    std::size_t count = 0;
    for (ICreepScript* creep : listTarget_) {
        if (count >= buffer.size()) {
            break;
        }
        if (creep == nullptr || creep->IsDead() || creep->IsProtected() || IsLocked(*creep) ||
            SqrDistance(at, creep->Position()) > sqrRange_) {
            continue;
        }
        if (rule == TargetingType::AttackNotAffected && !IsNotAffected(*creep)) {
            continue;
        }
        buffer[count++] = creep;
    }
    const std::span<ICreepScript*> found(buffer.data(), count);
    switch (rule) {
    case TargetingType::AttackWeakest:
        SortByKey(found, [](const ICreepScript& c) { return c.state.GetLifePercentage(); });
        break;
    case TargetingType::AttackLast:
        SortByKey(found, [](const ICreepScript& c) { return c.state.totalDistanceTraveled(); });
        break;
    case TargetingType::TargetsAsPriority:
        sortPriority.towerSetup = &setup;
        std::sort(found.begin(), found.end(), sortPriority);
        break;
    default:
        SortByKey(found, [](const ICreepScript& c) { return -c.state.totalDistanceTraveled(); });
        break;
    }
    return count;
}

bool TowerBase::UpdateTargets(const float* cardRange) {
    // With no creep locked and none listed there is nothing to let go of and nothing to choose from: of
    // the work below only the lock distance's update is left (most frames of a tower between waves).
    if (listTarget_.empty() && !targetsLockedOn_.empty() && !HasLockedTarget()) {
        if (card_ && card_->towerSetup != nullptr) {
            const float range = cardRange != nullptr ? *cardRange : card_->Range();
            sqrRange_ = range * range;
        }
        return true;
    }
    int need = 0;
    bool packed = false;
    UpkeepLockedTargets(need, packed);
    if (need > 0) {
        FillFreeSlots(need, packed, cardRange);
    }
    return false;
}

void TowerBase::Turn() {
    if (!towerTurning) {
        return;
    }
    if (CardID() == static_cast<int>(CardID::L_TowerSTC_Multishot)) {
        const engine::Vector3 angles = towerTurning->localEulerAngles();
        towerTurning->SetLocalEulerAngles(
            {angles.x, angles.y, angles.z + turretRotationSpeed * engine::Time::deltaTime()});
        return;
    }
    for (const engine::Ref<ICreepScript>& slot : targetsLockedOn_) {
        if (const ICreepScript* creep = slot.get()) {
            const engine::Vector3 from = Position();
            const engine::Vector3 to = creep->Position();
            const float degrees = std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg - 90.0f;
            towerTurning->SetLocalEulerAngles({0.0f, 0.0f, degrees});
            return;
        }
    }
}

bool TowerBase::HasLockedTarget() const {
    for (const engine::Ref<ICreepScript>& slot : targetsLockedOn_) {
        if (slot.get() != nullptr) {
            return true;
        }
    }
    return false;
}

void TowerBase::Attack(bool idle) {
    if (!card_) {
        ReportMissingCard();
        return;
    }
    // An idle tower (no live target, attacking to stay ready) looks up neither its bullets nor its nozzle,
    // and stays on this short path: it runs on most frames.
    if (idle || !HasLockedTarget() || !FireVolley()) {
        if (fireState_ != TowerFireState::Ready) {
            SetFireState(TowerFireState::Ready);
            onReadyToFire.Invoke();
        }
        return;
    }
    AfterVolley();
}

bool TowerBase::FireVolley() {
    BulletController* pool =
        gameController->levelManager && gameController->levelManager->bullets
            ? gameController->levelManager->bullets->GetBulletController(Type(), card_->attackType)
            : nullptr;
    if (pool == nullptr) {
        return false;
    }
    bool fired = false;
    const float scale = dragged ? 2.0f : 1.0f;
    const engine::Vector3 start = NozzlePosition();
    // Every bullet of a volley carries the same numbers: they are worked out for the first bullet, and
    // again only after a listener of onFire ran, since one could change the tower. Spawning, firing and
    // initialising a bullet change nothing they are made from.
    std::optional<VolleyNumbers> numbers;
    for (const engine::Ref<ICreepScript>& slot : targetsLockedOn_) {
        ICreepScript* creep = slot.get();
        if (creep == nullptr) {
            continue;
        }
        BulletScript* bullet = pool->Spawn();
        if (bullet == nullptr) {
            continue;
        }
        if (!numbers) {
            numbers.emplace(VolleyNumbers{card_->towerSetup, Level(), Damage(), Splash(), DotDamage(),
                                          DotSteps(), DotInterval(), Stun(), Slow(), Bounce()});
        }
        const VolleyNumbers& n = *numbers;
        bullet->Fire(n.setup, n.level, start, {scale, scale, scale}, *creep, n.damage, n.splash, n.dotDamage,
                     n.dotSteps, n.dotInterval, n.stun, n.slow, n.bounce, 0);
        bullet->Initialize(*pool);
        if (CardID() == static_cast<int>(CardID::L_TowerSplash_Mortar) && spriteTop) {
            bullet->SetVisual(spriteTop->sprite);
        }
        const bool heard = onFire.MayReachListeners();
        onFire.Invoke();
        if (heard) {
            numbers.reset();
        }
        fired = true;
    }
    return fired;
}

void TowerBase::AfterVolley() {
    if (CardID() == static_cast<int>(CardID::L_TowerSplash_Mortar) && baseAnimator) {
        baseAnimator->SetTrigger("Reload");
    }
    if (dragged) {
        gameController->HapticFeedback(GameSettings().hapticSettings.towerDraggingShot);
    }
    SetFireState(TowerFireState::Firing);
    ResetAttackTimer();
}

engine::Vector3 TowerBase::NozzlePosition() const {
    if (moduleTurret) {
        return moduleTurret->Nozzle().position();
    }
    return socketNozzle ? socketNozzle->position() : Position();
}

} // namespace vyr
