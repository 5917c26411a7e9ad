// The tower's targeting, turning and firing.
#include "battle/CreepScript.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "towers/TowerBase.h"

#include <cmath>

namespace vyr {

bool TowerBase::CreepScriptPriorityComparer::operator()(const CreepScript*, const CreepScript*) const {
    return false;
}

void TowerBase::OnTriggerEnter2D(engine::Collider2D&) {}
void TowerBase::OnTriggerExit2D(engine::Collider2D&) {}
void TowerBase::AddCandidate(CreepScript&) {}
void TowerBase::RemoveTarget(const CreepScript*) {}
int TowerBase::GetStrongestTargets(std::span<CreepScript*>) const {
    return 0;
}
void TowerBase::UpdateTargets() {}
void TowerBase::Turn() {}
void TowerBase::Attack() {
    if (!card_) {
        ReportMissingCard();
        return;
    }
    ResetAttackTimer();
}

} // namespace vyr
