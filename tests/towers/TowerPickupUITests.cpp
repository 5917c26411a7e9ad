/*
 * Checks that closing the tower pickup page stores 1 under ShownTowerPickupInfo in the
 * preferences, while initialising the page alone leaves the key reading as its default of 0.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "towers/TowerPickupUI.h"

#include <gtest/gtest.h>

namespace {

TEST(TowerPickupUI, ClosingTheNoticeRemembersItWasSeen) {
    vyrtest::AppWorld app;
    app.MakeAppController().gameObject().SetActive(true);
    vyr::GameController& game = app.MakeGameController();
    auto& page = app.world.CreateGameObject("NewTower").AddComponent<vyr::TowerPickupUI>();
    page.Initialize(game);
    EXPECT_EQ(app.preferences->GetInt("ShownTowerPickupInfo", 0), 0);
    page.ClickClose();
    EXPECT_EQ(app.preferences->GetInt("ShownTowerPickupInfo", 0), 1);
}

} // namespace
