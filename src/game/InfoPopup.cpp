/*
 * Takes a page from request to screen and back. A queued page waits in a coroutine while the
 * tutorial or another page holds it up, a stacked page skips that wait, and both end in OpenPage.
 * Closing triggers the hide animation and, after closeDelay, runs SetClosed, which deactivates the
 * page, gives the stack back to the page beneath and raises onClosed last. The links over and
 * under are kept in pairs, so a page leaving the middle of the chain has to join its neighbours.
 * Work on the game context or its page stack is skipped when it is null.
 */
#include "game/InfoPopup.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "game/PageStack.h"
#include "lib/DevLog.h"

#include <string>

namespace vyr {

namespace {
constexpr const char* ShowTrigger = "Show";
constexpr const char* HideTrigger = "Hide";
// One key for registering, delaying, finding and cancelling the close; with differing names a
// pending close could not be found or cancelled.
constexpr const char* SetClosedName = "SetClosed";

std::string NameOf(const InfoPopup* page) {
    return page != nullptr ? page->gameObject().Name() : std::string("null");
}
} // namespace

InfoPopup::InfoPopup() {
    // The lambda makes a virtual call when the delay ends, so a derived page's own SetClosed runs.
    RegisterInvokable(SetClosedName, [this] { SetClosed(); });
}

void InfoPopup::AddEndOfObjectListener(std::function<void()> listener) {
    // 0 means that no listener was added here yet; listeners placed on onClosed directly stay
    // untouched.
    if (endOfObjectListener_ != 0) {
        onClosed.RemoveListener(endOfObjectListener_);
    }
    endOfObjectListener_ = onClosed.AddListener(std::move(listener));
}

// A covered page refuses, and so does one that is neither requested nor visible. A different page
// at the stack top prevents closing only while it is requested or visible itself.
bool InfoPopup::AllowedToClose() const {
    if (!IsRequestedOrVisible() || under) {
        return false;
    }
    const PageStack* info = Pages();
    const InfoPopup* top = info != nullptr ? info->StackTop() : nullptr;
    return top == nullptr || top == this || !top->IsRequestedOrVisible();
}

UI_TargetedParticles* InfoPopup::ParticlesMediumCurrency() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->MediumCurrencyParticles() : nullptr;
}

UI_TargetedParticles* InfoPopup::ParticlesHardCurrency() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->HardCurrencyParticles() : nullptr;
}

bool InfoPopup::OverrideRenderSorting() {
    if (!canvas) {
        canvas = gameObject().GetComponent<engine::Canvas>();
    }
    return canvas && canvas->overrideSorting() && canvas->sortingOrder() != originalSortingLayer;
}

void InfoPopup::SetOverrideRenderSorting(bool value) {
    if (!canvas) {
        canvas = gameObject().GetComponent<engine::Canvas>();
    }
    if (!canvas || !canvas->overrideSorting()) {
        return;
    }
    // Order 0 is not remembered, so covering twice keeps the first value: from order 30 the first
    // call stores 30 and sets 0, the second changes nothing, and a later call with true restores
    // 30.
    if (!value) {
        if (canvas->sortingOrder() != 0) {
            originalSortingLayer = canvas->sortingOrder();
            canvas->SetSortingOrder(0);
        }
    } else if (originalSortingLayer != INT_MIN) {
        canvas->SetSortingOrder(originalSortingLayer);
    }
}

// Without a game context neither condition holds, so a queued page is not held back.
bool InfoPopup::WaitForConditions() const {
    const PageStack* info = Pages();
    return BlockForTutorial() || (info != nullptr && info->ShowsInfoPage());
}

bool InfoPopup::BlockForTutorial() const {
    const GameContext* context = gameController.context();
    return context != nullptr && context->InTutorial();
}

void InfoPopup::ResetTriggers() {
    if (gameObject().activeInHierarchy() && animator) {
        animator->ResetTrigger(ShowTrigger);
        animator->ResetTrigger(HideTrigger);
    }
}

void InfoPopup::RequestPage() {
    DevLog::Log(this, "[InfoPopup] Requested {0}", gameObject().Name());
    if (over) {
        DevLog::Log(this, "Info Page: {0} was already open, this might lead to problems.",
                    gameObject().Name());
        // An open page keeps its place in the stack; only a stale link of a closed page is dropped.
        if (!isVisible) {
            if (over->under == this) {
                over->under.reset();
            }
            over.reset();
        }
    }
    MarkRequested();
    gameObject().SetActive(true);
    if (!isVisible) {
        SetWaitingHidden(true);
    }
    // The cancel stands first so that a pending close is dropped whether or not the page is
    // visible. A visible page reopens directly, because _ShowInfoPopup returns at once when
    // isVisible is set and the hide trigger would get no answering show.
    if (CancelPendingClose() && isVisible) {
        OpenPage();
        return;
    }
    StartCoroutine(_ShowInfoPopup());
}

engine::Routine InfoPopup::_ShowInfoPopup() {
    if (isVisible) {
        co_return;
    }
    if (!WaitForConditions()) {
        if (GameContext* context = gameController.context()) {
            context->OpenInfoBox();
        }
        co_await engine::NextFrame{};
        // A page stacked during that frame goes first: this one waits until it has closed.
        if (!OtherPageOnTop()) {
            OpenPage();
            co_return;
        }
    }
    // Polls ten times a second; the conditions are tested before the first wait, so a page that is
    // free by now opens without further delay.
    while (WaitForConditions()) {
        co_await engine::WaitForSeconds(0.1f);
    }
    OpenPage();
}

// Does not ask WaitForConditions, so a tutorial does not hold a stacked page back.
void InfoPopup::ShowModal(bool hideUI) {
    DevLog::Log(this, "[InfoPopup] Show Modal {0}", gameObject().Name());
    PageStack* info = Pages();
    if (info != nullptr && info->Covers(*this)) {
        // Already open beneath another page: it keeps its place and shows again once uncovered.
        if (CancelPendingClose()) {
            // The cancelled close had already triggered the hide animation; the flag makes
            // UnhideFromUnder trigger the show again.
            isModalHidden = true;
        }
        isRequested = true;
        return;
    }
    CancelPendingClose();
    isRequested = true;
    if (info != nullptr) {
        info->StackModal(*this, hideUI);
    }
    gameObject().SetActive(true);
    OpenPage();
}

// Runs on the page being covered: when B covers A, A.under becomes B and B.over becomes A.
// isModalHidden records whether the hide animation was triggered, so that uncovering triggers the
// show only where it is needed. A page that is already covered is left alone.
void InfoPopup::HideFor(InfoPopup& modal, bool shouldHide) {
    if (&modal == this || under) {
        return;
    }
    isModalHidden = shouldHide;
    SetOverrideRenderSorting(false);
    if (shouldHide) {
        TriggerHide();
    }
    under = modal;
    if (modal.over) {
        DevLog::LogWarning(this, "Cannot show the same modal twice, popping it out of the stack");
        PopOutOfInfoStack(*modal.over);
        return;
    }
    modal.over = *this;
}

void InfoPopup::OpenPage() {
    if (PageStack* info = Pages()) {
        info->OpenView(withFlair, this);
    }
    SetWaitingHidden(false);
    isVisible = true;
    TriggerShow();
    transform().SetAsLastSibling();
}

void InfoPopup::SetWaitingHidden(bool hidden) {
    if (engine::CanvasGroup* group = hiddenWhileWaiting.get()) {
        group->alpha = hidden ? 0.0f : 1.0f;
        group->blocksRaycasts = !hidden;
    }
}

void InfoPopup::Close() {
    if (AllowedToClose()) {
        ForceClose();
    }
}

void InfoPopup::ClickClose() {
    // Tested here as well as in Close so that a refused click makes no sound.
    if (AllowedToClose()) {
        PlayButtonSound();
        Close();
    }
}

void InfoPopup::ForceClose() {
    // isVisible stays true until SetClosed, so the page still counts as open during the delay. A
    // covered page skips both animation and delay.
    isRequested = false;
    if (under) {
        SetClosed();
        return;
    }
    TriggerHide();
    Invoke(SetClosedName, closeDelay);
}

void InfoPopup::SetClosed() {
    // SetClosed can also be called directly while a delayed call is pending; left in place, that
    // call would close the page again, even if it had been reopened meanwhile.
    CancelPendingClose();
    isVisible = false;
    // Ends a _ShowInfoPopup that is still waiting, which could otherwise open the page after its
    // close.
    StopAllCoroutines();
    // Has to come before SetActive(false), since ResetTriggers does nothing on an inactive object.
    ResetTriggers();
    // A page closed while covered still has order 0; it opens again at its own order.
    SetOverrideRenderSorting(true);
    gameObject().SetActive(false);
    if (under) {
        // This clears both links and calls SetClosed again; the second pass finds no page above
        // and raises onClosed, so listeners hear of the close once.
        PopOutOfInfoStack(*this);
        return;
    }
    HandleModalClosing();
    onClosed.Invoke();
}

// With a page beneath, that page takes over. Otherwise the stack top is cleared if it was this
// page, and the view closes only when no top remains.
void InfoPopup::HandleModalClosing() {
    if (over) {
        InfoPopup& beneath = *over;
        beneath.UnhideFromUnder(*this);
        over.reset();
        return;
    }
    PageStack* info = Pages();
    if (info == nullptr) {
        return;
    }
    if (info->StackTop() == this) {
        info->SetStackTop(nullptr);
    }
    if (info->StackTop() == nullptr) {
        info->CloseView(withFlair);
    }
}

// Joins the neighbours around the page: taking B out of A, B, C leaves A.under at C and C.over at
// A. Links that do not match are logged and then overwritten all the same.
void InfoPopup::PopOutOfInfoStack(InfoPopup& popOut) {
    InfoPopup* lower = popOut.over.get();
    InfoPopup* upper = popOut.under.get();
    if (lower != nullptr) {
        if (lower->under != &popOut) {
            DevLog::LogError(&popOut, "[UI] popout not over {0} : {1} - {2}\n {3}", NameOf(&popOut),
                             NameOf(lower), NameOf(upper), NameOf(lower->under.get()));
        }
        lower->under = upper;
    }
    if (upper != nullptr) {
        if (upper->over != &popOut) {
            DevLog::LogError(&popOut, "[UI] popout not under {0} : {1} - {2}\n {3}", NameOf(&popOut),
                             NameOf(lower), NameOf(upper), NameOf(upper->over.get()));
        }
        upper->over = lower;
    }
    // Cleared before SetClosed, which would otherwise find the page above and come back here
    // without end.
    popOut.under.reset();
    popOut.over.reset();
    popOut.SetClosed();
}

void InfoPopup::UnhideFromUnder(InfoPopup& closed) {
    // Only the page directly above can uncover this one; on a mismatch the links and the stack top
    // stay as they are.
    if (under != &closed) {
        if (!under) {
            DevLog::LogError(this, gameObject().Name() + " was not expecting: " + closed.gameObject().Name());
        } else {
            DevLog::Log(this, "{0} was expecting: {1} not: {2}", gameObject().Name(),
                        under->gameObject().Name(), closed.gameObject().Name());
        }
        return;
    }
    TakeStackTopFrom(closed);
    under.reset();
    if (!isRequested) {
        // Still closing: it stays the top until its own close ends, which clears the stack.
        if (!IsClosePending()) {
            // No delayed close is left to hand the stack on, so this page does it now, which may
            // pass further down the chain.
            HandleModalClosing();
        }
        return;
    }
    SetOverrideRenderSorting(true);
    if (isModalHidden) {
        TriggerShow();
    }
}

void InfoPopup::TakeStackTopFrom(const InfoPopup& closed) {
    PageStack* info = Pages();
    if (info == nullptr) {
        return;
    }
    const InfoPopup* top = info->StackTop();
    if (top == nullptr || top == &closed || !top->gameObject().activeInHierarchy()) {
        info->SetStackTop(this);
    }
}

bool InfoPopup::OtherPageOnTop() const {
    const PageStack* info = Pages();
    const InfoPopup* top = info != nullptr ? info->StackTop() : nullptr;
    return top != nullptr && top != this && top->IsRequestedOrVisible();
}

void InfoPopup::TriggerHide() {
    if (animator) {
        animator->SetTrigger(HideTrigger);
    }
}

void InfoPopup::TriggerShow() {
    if (animator) {
        animator->SetTrigger(ShowTrigger);
    }
}

bool InfoPopup::HandleBackButton() {
    // The key counts as handled even when Close refuses.
    Close();
    return true;
}

IInfoScript* InfoPopup::InfoUI() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->InfoView() : nullptr;
}

PageStack* InfoPopup::Pages() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->Pages() : nullptr;
}

InfoPagesScript* InfoPopup::InfoPages() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->InfoPages() : nullptr;
}

UI_Tutorial* InfoPopup::TutorialFocus() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->TutorialFocus() : nullptr;
}

UI_Particles* InfoPopup::ScreenParticles() const {
    const GameContext* context = gameController.context();
    return context != nullptr ? context->ScreenParticles() : nullptr;
}

// A blocking tutorial swallows the key before the page is asked. The result of HandleBackButton is
// not used, so an override returning false still consumes the key.
bool InfoPopup::ProcessBackButtonPress() {
    const GameContext* context = gameController.context();
    if (context != nullptr && context->TutorialBlocksBackButton()) {
        return true;
    }
    if (isVisible && canCloseWithBackButton) {
        HandleBackButton();
        return true;
    }
    return ignoreBackButton;
}

int InfoPopup::GetModalCount() const {
    // Follows over downwards, so pages above are not counted: the middle page of three gives 2.
    int count = 1;
    for (const InfoPopup* page = over.get(); page != nullptr; page = page->over.get()) {
        ++count;
    }
    return count;
}

engine::Routine InfoPopup::_UpdateLayout(engine::RectTransform* content) {
    engine::Ref<engine::RectTransform> target = content;
    co_await engine::NextFrame{};
    // Our presentation model keeps rectangles up to date as they change: there is no pending layout.
    (void)target;
}

bool InfoPopup::IsClosePending() const {
    return IsInvoking(SetClosedName);
}

bool InfoPopup::CancelPendingClose() {
    if (!IsInvoking(SetClosedName)) {
        return false;
    }
    CancelInvoke(SetClosedName);
    return true;
}

} // namespace vyr
