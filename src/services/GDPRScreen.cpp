/*
 * Puts the consent popup into action: opening it shows the page and then logs that to analytics,
 * while accepting it hands the consent to the game's consent checker before closing.
 */
#include "services/GDPRScreen.h"

#include "game/IGameController.h"
#include "lib/OpenHyperlinks.h"
#include "services/Analytics.h"
#include "services/CheckForGDPR.h"

namespace vyr {

void GDPRScreen::OnInitialize() {
    if (hyperlinkText && gameController) {
        hyperlinkText->m_Camera = gameController->mainCamera;
    }
}

void GDPRScreen::OpenPage() {
    InfoPopup::OpenPage();
    Analytics::LogGDPROpened();
}

void GDPRScreen::SaveConsent() {
    if (gameController && gameController->checkForGDPR) {
        gameController->checkForGDPR->ConsentToGDPR();
    }
    Close();
}

} // namespace vyr
