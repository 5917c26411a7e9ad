/*
 * Derives a creep's sorting layer and life share, dividing as BigValue before narrowing to float.
 */
#include "game/ICreepScript.h"

namespace vyr {

int ICreepScript::State::CurrentSortingLayer() const {
    return pathPoint ? pathPoint->enemyLayer : 0;
}

float ICreepScript::State::GetLifePercentage() const {
    return (lifeCurrent / lifeMaximum).ToFloat();
}

} // namespace vyr
