#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"
#include "lib/ILazyInstance.h"

#include <climits>
#include <functional>

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace vyr {

class InfoPagesScript;
class IInfoScript;
class PageStack;
class UI_TargetedParticles;
class UI_Particles;
class UI_Tutorial;

// Base of every page and popup. A page opens queued (RequestPage: it waits until nothing else shows)
// or stacked (ShowModal: at once over the top page). Stacked pages form a chain: `over` is the page
// beneath, `under` the page above; InfoScript::infoStack is the top.
class InfoPopup : public GameBehaviour, public ILazyInstance {
public:
    InfoPopup();

    engine::Ref<engine::Animator> animator;
    float closeDelay = 0.25f;
    bool withFlair = false;
    // Raised once the page has fully closed and left the stack.
    engine::Event<> onClosed;
    bool isVisible = false;
    bool isRequested = false;
    engine::Ref<engine::Canvas> canvas;
    // The canvas order remembered while covered; INT_MIN: nothing remembered.
    int originalSortingLayer = INT_MIN;
    engine::Ref<InfoPopup> over;
    engine::Ref<InfoPopup> under;
    bool isModalHidden = false;
    bool canCloseWithBackButton = true;
    bool ignoreBackButton = false;
    // When set, a page that waits for its turn is out of sight and takes no touches until it opens;
    // without it a queued page shows while it waits.
    engine::Ref<engine::CanvasGroup> hiddenWhileWaiting;

    void HandleUpdate() override {}
    // Replaces the listener this added before, so it is never registered twice.
    void AddEndOfObjectListener(std::function<void()> listener) override;
    virtual bool AllowedToClose() const;
    virtual UI_TargetedParticles* ParticlesMediumCurrency() const;
    virtual UI_TargetedParticles* ParticlesHardCurrency() const;
    virtual bool OverrideRenderSorting();
    virtual void SetOverrideRenderSorting(bool value);
    virtual bool WaitForConditions() const;
    virtual bool BlockForTutorial() const;
    virtual void ResetTriggers();
    virtual void RequestPage();
    virtual void OpenPage();
    virtual void ShowModal(bool hideUI);
    virtual void ForceClose();
    virtual void ClickClose();
    virtual void Close();
    virtual void HideFor(InfoPopup& modal, bool shouldHide);
    virtual void UnhideFromUnder(InfoPopup& closed);
    virtual void TriggerHide();
    virtual void TriggerShow();
    virtual bool HandleBackButton();

    bool IsVisible() const { return isVisible; }
    bool IsRequestedOrVisible() const { return isVisible || isRequested; }
    InfoPopup* IsModalOver() const { return over.get(); }
    IInfoScript* InfoUI() const;
    // The information view's stack of pages; null without the view.
    PageStack* Pages() const;
    InfoPagesScript* InfoPages() const;
    UI_Tutorial* TutorialFocus() const;
    UI_Particles* ScreenParticles() const;
    // The back key on the top page; true when consumed.
    bool ProcessBackButtonPress();
    // 1 plus the pages beneath this one.
    int GetModalCount() const;
    // Waits a frame, then rebuilds the content's layout.
    engine::Routine _UpdateLayout(engine::RectTransform* content);
    // A delayed close of an earlier ForceClose is still pending.
    bool IsClosePending() const;

protected:
    // The engine's per-frame call.
    void Update() override { HandleUpdate(); }
    void OnInitialize() override {}
    virtual void SetClosed();
    virtual void MarkRequested() { isRequested = true; }
    virtual engine::Routine _ShowInfoPopup();
    void HandleModalClosing();
    // Hides or shows the page through hiddenWhileWaiting; nothing without it.
    void SetWaitingHidden(bool hidden);
    void PopOutOfInfoStack(InfoPopup& popOut);

private:
    // A page asked to open again while its delayed close runs stays open.
    bool CancelPendingClose();
    // Uncovered by `closed`: this page becomes the stack top unless another live page is.
    void TakeStackTopFrom(const InfoPopup& closed);
    // Another requested or visible page is the stack top.
    bool OtherPageOnTop() const;
    engine::ListenerId endOfObjectListener_ = 0;
};

} // namespace vyr
