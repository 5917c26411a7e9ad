/*
 * Enabling activates the focus's object directly, while disabling goes through the focus's own
 * Hide; an unset reference is skipped.
 */
#include "lib/TutorialFocusTest.h"

#include "lib/UtilityExtensions.h"

namespace vyr {

void TutorialFocusTest::OnEnable() {
    if (testFocus) {
        UtilityExtensions::Show(testFocus);
    }
}

void TutorialFocusTest::OnDisable() {
    if (testFocus) {
        testFocus->Hide();
    }
}

} // namespace vyr
