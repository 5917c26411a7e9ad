#include "battle/StageScript.h"

namespace vyr {

float StageScript::StageState::DynamicHealthState::winRatio() const {
    return 1.0f;
}
BigValue StageScript::MinimumHealthCombined() const {
    return MinimumHealth();
}
float StageScript::DynamicPercentage() const {
    return 0.0f;
}
void StageScript::InitializeDynamicHealthSettings() {}
void StageScript::InitializeDynamicHealthState() {}
void StageScript::CreateDynamicHealthState() {}
void StageScript::CreateDynamicHealthStateFromPreviousStage(const StageState&) {}
void StageScript::CreateDynamicHealthStateFromLevelDataStep1() {}
void StageScript::CreateDynamicHealthStateFromLevelDataStep2() {}
BigValue StageScript::GetReferenceTowerPower(TowerType) const {
    return BigValue();
}
BigValue StageScript::GetEnemyHealth(TowerType, bool) const {
    return BigValue();
}
BigValue StageScript::GetEnemyHealth() const {
    return BigValue();
}
BigValue StageScript::GetBossHealth() const {
    return GetBossHealth(GetEnemyHealth(TowerType::NONE, true), 0);
}
BigValue StageScript::GetBossHealth(const BigValue&, int) const {
    return BigValue();
}
void StageScript::CompleteRound() {}
void StageScript::AddWaveLoss() {}
void StageScript::AdjustDynamicHealth() {}

} // namespace vyr
