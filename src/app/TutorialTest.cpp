/*
 * Ties the hand's visibility to this component's enabled state; with no hand assigned, both
 * callbacks do nothing.
 */
#include "app/TutorialTest.h"

#include "lib/UtilityExtensions.h"

namespace vyr {

void TutorialTest::OnEnable() {
    if (testHand) {
        UtilityExtensions::Show(testHand.get());
    }
}

void TutorialTest::OnDisable() {
    if (testHand) {
        UtilityExtensions::Hide(testHand.get());
    }
}

} // namespace vyr
