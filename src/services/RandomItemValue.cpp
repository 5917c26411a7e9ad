/*
 * Turns a card setup into a range, where step size 0 stands for unstepped.
 */
#include "services/RandomItemValue.h"

#include "services/ItemRandomMinMaxCardSetup.h"

namespace vyr {

RandomItemValue::RandomItemValue(const ItemRandomMinMaxCardSetup& setup)
    : min(setup.min), max(setup.max), stepSize(setup.stepped ? setup.stepSize : 0) {}

} // namespace vyr
