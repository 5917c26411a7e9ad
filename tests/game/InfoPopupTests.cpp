/*
 * Drives popup pages through a simulated screen world and checks how they open, stack, wait and
 * close. A page gets on screen in two ways: ShowModal puts it on the stack at once, while
 * RequestPage queues it until nothing else holds the information view. The stack is a chain of
 * links, where over points to the page beneath, under to the page covering it, and infoStack to
 * the top. Closing normally takes a delay that passes only as the test advances frames or seconds,
 * so each check depends on the time simulated before it. Each test or table case builds its own
 * world, so no page or flag carries over.
 */
#include "app/GameController.h"
#include "app/ScreenTestSupport.h"
#include "engine/Canvas.h"
#include "engine/HierarchySnapshot.h"
#include "tutorial/TutorialStage.h"

#include <gtest/gtest.h>

namespace {

using vyrtest::ScreenWorld;
using vyrtest::StateOf;
using vyrtest::TestPage;

// Reads the Canvas on the page's own game object. Covering a page sets this order to 0, and
// uncovering or closing it brings back the order given to AddPage.
int SortingOrder(const TestPage& page) {
    return page.gameObject().GetComponent<engine::Canvas>()->sortingOrder();
}

TEST(InfoPopup, AQueuedPageSetsTheInformationViewAtOnceAndOpensInTheNextFrame) {
    ScreenWorld s;
    TestPage& page = s.AddPage("Page");
    page.RequestPage();
    EXPECT_TRUE(s.game->IsInfoView()) << "set in the same frame, so other waiting pages keep waiting";
    EXPECT_FALSE(page.IsVisible());
    // The request has so far only claimed the information view. The page itself needs this one
    // frame to become visible and enter the stack.
    s.Frame();
    EXPECT_TRUE(page.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), &page);
    EXPECT_EQ(s.info->GetModalCount(), 1);
    EXPECT_TRUE(s.info->IsVisible());
    EXPECT_EQ(StateOf(page), "Shown");
}

TEST(InfoPopup, TwoQueuedPagesNeverOpenTogether) {
    ScreenWorld s;
    TestPage& first = s.AddPage("First");
    TestPage& second = s.AddPage("Second");
    first.RequestPage();
    second.RequestPage();
    // A full second is many times the 0.1 seconds within which a waiting page opens once it is
    // free to, so the second page is held back here and not merely late.
    s.Seconds(1.0f);
    EXPECT_TRUE(first.IsVisible());
    EXPECT_FALSE(second.IsVisible());
    first.Close();
    // Two waits are measured one after the other: 0.26 seconds outlasts the first page's close
    // delay, then 0.12 seconds covers the 0.1 seconds the queue may take to notice, with a little
    // to spare.
    s.Seconds(0.26f);
    EXPECT_FALSE(first.IsVisible());
    s.Seconds(0.12f);
    EXPECT_TRUE(second.IsVisible()) << "opens within 0.1 seconds of the first one closing";
    EXPECT_EQ(s.info->infoStack.get(), &second);
    EXPECT_EQ(second.opened, 1);
}

// Each case applies one hold and leaves the other off, so a failure shows which of the two no
// longer keeps the queue waiting. A held page must not claim the information view either, unlike a
// request made when nothing holds it.
TEST(InfoPopup, AQueuedPageWaitsWhileATutorialStepOrTheStageStartDelayHolds) {
    struct Case {
        const char* what;
        bool tutorial;
        float stageDelay;
    };
    for (const Case c : {Case{"tutorial step", true, 0.0f}, Case{"stage start information", false, 5.0f}}) {
        ScreenWorld s;
        auto& stage = s.world.CreateGameObject("Stage").AddComponent<vyr::StageScript>();
        stage.delayInfo = c.stageDelay;
        // The delay is looked up through the active stage, so the stage has to be set here for
        // delayInfo to hold anything back.
        s.info->activeStage = stage;
        if (c.tutorial) {
            s.tutorial->SetStep(vyr::TutorialStage::BUYLOOTBOX1);
        }
        TestPage& page = s.AddPage("Page");
        page.RequestPage();
        // The stage delay of 5 seconds outlasts this wait of one second, so that case is still
        // held when the checks below run.
        s.Seconds(1.0f);
        EXPECT_FALSE(page.IsVisible()) << c.what;
        EXPECT_FALSE(s.game->IsInfoView()) << c.what;
        // Releases both holds whichever case is running. The page then opens within 0.12 seconds
        // without being requested again, which shows the request survived the wait.
        stage.delayInfo = 0.0f;
        s.tutorial->SetStep(vyr::TutorialStage::NONE);
        s.Seconds(0.12f);
        EXPECT_TRUE(page.IsVisible()) << c.what;
    }
}

// Orders 5 and 7 make the change visible: page A drops from 5 to 0 while B covers it and returns
// to 5 when B is gone. A covered page plays its Hidden state but still counts as visible and as
// part of the stack.
TEST(InfoPopup, AStackOfTwoHidesAndUncoversThePageBeneath) {
    ScreenWorld s;
    TestPage& a = s.AddPage("A", 5);
    TestPage& b = s.AddPage("B", 7);
    a.ShowModal(false);
    s.Frame();
    b.ShowModal(true);
    s.Frame();
    EXPECT_EQ(StateOf(a), "Hidden");
    EXPECT_EQ(SortingOrder(a), 0);
    EXPECT_EQ(a.under.get(), &b);
    EXPECT_EQ(b.over.get(), &a);
    EXPECT_EQ(s.info->infoStack.get(), &b);
    EXPECT_EQ(b.GetModalCount(), 2);
    a.Close();
    EXPECT_TRUE(a.IsVisible()) << "a covered page does not close on Close";

    // Closing the top page has to undo what covering did: the state, the sorting order and the
    // under link of A. The information view stays on because one page remains.
    b.Close();
    s.Seconds(0.3f);
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(StateOf(a), "Shown");
    EXPECT_EQ(SortingOrder(a), 5);
    EXPECT_EQ(s.info->infoStack.get(), &a);
    EXPECT_EQ(a.under.get(), nullptr);
    EXPECT_TRUE(s.info->IsVisible());
    EXPECT_TRUE(s.game->IsInfoView());
}

// The chain is b over a over bottom. Taking out the middle page must join its neighbours to each
// other, so the count falls from 3 to 2 and the top stays b. No frame runs in this test, so the
// unlinking cannot rely on a later update.
TEST(InfoPopup, ForceCloseOfTheCoveredPageUnlinksItAtOnce) {
    ScreenWorld s;
    TestPage& bottom = s.AddPage("Bottom");
    TestPage& a = s.AddPage("A");
    TestPage& b = s.AddPage("B");
    bottom.ShowModal(false);
    a.ShowModal(false);
    b.ShowModal(false);
    int closed = 0;
    a.onClosed.AddListener([&] { ++closed; });
    a.ForceClose();
    EXPECT_FALSE(a.IsVisible()) << "closed at once, without animation";
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(b.over.get(), &bottom);
    EXPECT_EQ(bottom.under.get(), &b);
    EXPECT_EQ(s.info->infoStack.get(), &b);
    EXPECT_EQ(b.GetModalCount(), 2);
}

// When the stack empties, the information flag, the shared view and the background must all be
// reset together. A flag left set would keep queued pages waiting.
TEST(InfoPopup, TheLastPageClosingClearsTheInformationView) {
    ScreenWorld s;
    TestPage& page = s.AddPage("Page");
    int closed = 0;
    page.onClosed.AddListener([&] { ++closed; });
    page.ShowModal(false);
    s.Frame();
    page.Close();
    s.Frame();
    EXPECT_TRUE(page.IsVisible()) << "the hide animation runs for the close delay";
    s.Seconds(0.3f);
    EXPECT_FALSE(page.gameObject().activeSelf());
    EXPECT_EQ(s.info->infoStack.get(), nullptr);
    EXPECT_FALSE(s.game->IsInfoView());
    EXPECT_FALSE(s.info->IsVisible());
    EXPECT_EQ(s.background->currentStateName(), "Hidden");
    EXPECT_EQ(closed, 1);
}

// Opening again must cancel the close already under way, by either route. The page is reopened
// after 0.1 seconds, while it is still closing.
TEST(InfoPopup, APageOpenedAgainWithinItsCloseDelayStaysOpen) {
    for (bool queued : {false, true}) {
        ScreenWorld s;
        TestPage& page = s.AddPage("Page");
        page.ShowModal(false);
        s.Frame();
        page.Close();
        s.Seconds(0.1f);
        if (queued) {
            page.RequestPage();
        } else {
            page.ShowModal(false);
        }
        // One second runs well past the end of the first close, so a close that had not been
        // cancelled would have hidden the page by now.
        s.Seconds(1.0f);
        EXPECT_TRUE(page.IsVisible()) << (queued ? "queued" : "stacked");
        EXPECT_TRUE(page.gameObject().activeSelf());
        EXPECT_EQ(s.info->infoStack.get(), &page);
        EXPECT_TRUE(s.game->IsInfoView());
        EXPECT_EQ(StateOf(page), "Shown");
    }
}

// A request for a page that is already on the stack must not queue it or link it anew. Otherwise
// closing b could bring it back, or leave a with a wrong neighbour and unable to close.
TEST(InfoPopup, RequestingAVisibleStackedPageKeepsTheStackConsistent) {
    ScreenWorld s;
    TestPage& a = s.AddPage("A");
    TestPage& b = s.AddPage("B");
    a.ShowModal(false);
    b.ShowModal(true);
    b.RequestPage();
    s.Seconds(0.5f);
    EXPECT_EQ(b.opened, 1) << "nothing opens a second time";
    EXPECT_EQ(b.over.get(), &a);
    EXPECT_EQ(a.under.get(), &b);
    b.Close();
    s.Seconds(0.3f);
    EXPECT_EQ(s.info->infoStack.get(), &a);
    EXPECT_TRUE(a.AllowedToClose());
    a.Close();
    s.Seconds(0.3f);
    EXPECT_FALSE(a.IsVisible());
    EXPECT_FALSE(s.game->IsInfoView());
}

// A second ShowModal on the top page still counts as an opening, so opened reaches 2, but the page
// must not become its own neighbour in the chain.
TEST(InfoPopup, ShowModalOnTheTopPageChangesNoLink) {
    ScreenWorld s;
    TestPage& page = s.AddPage("Page");
    page.ShowModal(false);
    page.ShowModal(false);
    EXPECT_EQ(page.over.get(), nullptr);
    EXPECT_EQ(page.under.get(), nullptr);
    EXPECT_EQ(page.opened, 2);
}

TEST(InfoPopup, APageForcedClosedWhileWaitingNeverOpens) {
    ScreenWorld s;
    TestPage& blocker = s.AddPage("Blocker");
    blocker.ShowModal(false);
    TestPage& waiting = s.AddPage("Waiting");
    waiting.RequestPage();
    s.Frame();
    // The waiting page was never linked into the stack, so forcing it closed drops the request and
    // deactivates its object without touching the blocker.
    waiting.ForceClose();
    s.Seconds(0.5f);
    EXPECT_EQ(waiting.opened, 0);
    EXPECT_FALSE(waiting.gameObject().activeSelf());
    EXPECT_EQ(s.info->infoStack.get(), &blocker) << "the open page stays the top";
}

TEST(InfoPopup, ShowModalOnACoveredPageKeepsTheChainAsItIs) {
    // The back key reaching the quit page while a page the back key cannot close covers it.
    ScreenWorld s;
    TestPage& quit = s.AddPage("Quit");
    TestPage& cover = s.AddPage("Cover");
    cover.canCloseWithBackButton = false;
    quit.ShowModal(false);
    cover.ShowModal(true);
    // The call reaches a page that is already in the chain beneath another. Unlike a repeat call
    // on the top page it does not count as an opening, so opened stays at 1.
    quit.ShowModal(false);
    EXPECT_EQ(quit.over.get(), nullptr) << "never linked over the page that covers it";
    EXPECT_EQ(quit.under.get(), &cover);
    EXPECT_EQ(cover.over.get(), &quit);
    EXPECT_EQ(s.info->infoStack.get(), &cover);
    EXPECT_EQ(s.info->GetModalCount(), 2);
    EXPECT_EQ(quit.opened, 1);
    cover.ForceClose();
    s.Seconds(0.3f);
    EXPECT_EQ(s.info->infoStack.get(), &quit);
    EXPECT_EQ(StateOf(quit), "Shown");
    quit.Close();
    s.Seconds(0.3f);
    EXPECT_FALSE(quit.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), nullptr);
    EXPECT_FALSE(s.game->IsInfoView());
}

// The delays make the upper page finish first: above is gone after 0.1 seconds and beneath after
// 0.5. The check at 0.15 seconds falls between the two, and by 0.65 seconds both have ended.
TEST(InfoPopup, APageOverAClosingPageThatClosesFirstLeavesNoStaleTop) {
    ScreenWorld s;
    TestPage& beneath = s.AddPage("Beneath");
    beneath.closeDelay = 0.5f;
    TestPage& above = s.AddPage("Above");
    above.closeDelay = 0.1f;
    beneath.ShowModal(false);
    s.Frame();
    beneath.Close();
    above.ShowModal(false);
    EXPECT_EQ(above.over.get(), &beneath);
    above.Close();
    s.Seconds(0.15f);
    EXPECT_FALSE(above.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), &beneath) << "the page still closing is the top";
    s.Seconds(0.5f);
    EXPECT_FALSE(beneath.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), nullptr);
    EXPECT_FALSE(s.game->IsInfoView()) << "the game advances again";
    EXPECT_FALSE(s.info->IsVisible());
    TestPage& queued = s.AddPage("Queued");
    queued.RequestPage();
    s.Seconds(0.3f);
    EXPECT_TRUE(queued.IsVisible()) << "queued pages no longer wait for ever";
}

TEST(InfoPopup, AClosingPageAskedForAgainWhileCoveredShowsOnceUncovered) {
    ScreenWorld s;
    TestPage& beneath = s.AddPage("Beneath");
    beneath.closeDelay = 0.5f;
    TestPage& above = s.AddPage("Above");
    beneath.ShowModal(false);
    s.Frame();
    beneath.Close();
    above.ShowModal(false);
    // This call cancels the close of the covered page without lifting it over the page above. The
    // one-second wait below exceeds its 0.5 second delay, so a close still pending would show.
    beneath.ShowModal(false);
    EXPECT_FALSE(beneath.IsClosePending());
    EXPECT_EQ(beneath.over.get(), nullptr);
    above.Close();
    s.Seconds(1.0f);
    EXPECT_TRUE(beneath.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), &beneath);
    EXPECT_EQ(StateOf(beneath), "Shown");
    EXPECT_TRUE(s.game->IsInfoView());
}

// The order has to be restored by the close itself, since the page is never uncovered here.
// Without that, the next opening would start from the 0 that covering left behind.
TEST(InfoPopup, APageClosedWhileCoveredOpensAgainAtItsOwnOrder) {
    ScreenWorld s;
    TestPage& page = s.AddPage("Page", 5);
    TestPage& cover = s.AddPage("Cover", 7);
    page.ShowModal(false);
    cover.ShowModal(false);
    EXPECT_EQ(SortingOrder(page), 0);
    page.ForceClose();
    EXPECT_EQ(SortingOrder(page), 5);
    cover.Close();
    s.Seconds(0.3f);
    page.ShowModal(false);
    EXPECT_EQ(SortingOrder(page), 5);
}

// A request claims the information view one frame before its page opens, and ShowModal can slip
// into that gap. The queued page must then look again before opening and go back to waiting, or it
// would cover the stacked one.
TEST(InfoPopup, APageStackedWhileAQueuedPageWaitsItsFrameStaysOnTop) {
    ScreenWorld s;
    TestPage& queued = s.AddPage("Queued");
    TestPage& stacked = s.AddPage("Stacked");
    queued.RequestPage();
    stacked.ShowModal(false);
    s.Frame();
    EXPECT_EQ(queued.opened, 0) << "the queued page waits for the stacked one";
    EXPECT_EQ(s.info->infoStack.get(), &stacked);
    stacked.Close();
    s.Seconds(0.3f);
    EXPECT_FALSE(stacked.IsVisible());
    s.Seconds(0.12f);
    EXPECT_TRUE(queued.IsVisible());
    EXPECT_EQ(s.info->infoStack.get(), &queued);
    EXPECT_TRUE(s.game->IsInfoView());
    queued.Close();
    s.Seconds(0.3f);
    EXPECT_EQ(s.info->infoStack.get(), nullptr);
    EXPECT_FALSE(s.game->IsInfoView());
}

// Consumed is the value returned by ProcessBackButtonPress, and closes is whether the page is gone
// 0.3 seconds later. They differ on purpose: an ignored or tutorial-blocked press is consumed and
// yet closes nothing, while a page that cannot close lets the press through.
TEST(InfoPopup, BackKeyTable) {
    struct Case {
        const char* what;
        bool canClose, ignore, tutorialBlocks, consumed, closes;
    };
    for (const Case c : {Case{"closes", true, false, false, true, true},
                         Case{"passed on", false, false, false, false, false},
                         Case{"swallowed", false, true, false, true, false},
                         Case{"tutorial blocks", true, false, true, true, false}}) {
        ScreenWorld s;
        TestPage& page = s.AddPage("Page");
        page.canCloseWithBackButton = c.canClose;
        page.ignoreBackButton = c.ignore;
        page.ShowModal(false);
        if (c.tutorialBlocks) {
            s.tutorial->SetStep(vyr::TutorialStage::STCUPGRADE1);
        }
        EXPECT_EQ(page.ProcessBackButtonPress(), c.consumed) << c.what;
        s.Seconds(0.3f);
        EXPECT_EQ(!page.IsVisible(), c.closes) << c.what;
    }
}

// Compares the whole hierarchy as text, so a new child, a changed rectangle or a trigger left on
// fails the test. The covered page A stays listed with its animator in Hidden, and both pages keep
// the order in which they were added.
TEST(InfoPopup, TwoPageStackSnapshot) {
    ScreenWorld s;
    TestPage& a = s.AddPage("A", 5);
    TestPage& b = s.AddPage("B", 7);
    a.ShowModal(false);
    s.Frame();
    b.ShowModal(true);
    s.Frame();
    EXPECT_EQ(engine::HierarchySnapshot::Of(s.pages->gameObject()),
              "Pages rect=(-50.00, -50.00)-(50.00, 50.00)\n"
              "  UIResourced rect=(-50.00, -50.00)-(50.00, 50.00)\n"
              "  A rect=(0.00, 0.00)-(1080.00, 1920.00) animator[Hidden] Show=off Hide=off\n"
              "  B rect=(0.00, 0.00)-(1080.00, 1920.00) animator[Shown] Show=off Hide=off\n");
}

} // namespace
