#pragma once

namespace vyr {

class InfoPopup;

// The information view as its pages see it: the top of the stack of open pages, and the view that opens
// and closes around them. The information view of app/ fills it.
class PageStack {
public:
    PageStack() = default;
    PageStack(const PageStack&) = default;
    PageStack& operator=(const PageStack&) = default;
    virtual ~PageStack() = default;

    // Null while no page is on top.
    virtual InfoPopup* StackTop() const = 0;
    virtual void SetStackTop(InfoPopup* page) = 0;
    virtual bool ShowsInfoPage() const = 0;
    virtual bool Covers(const InfoPopup& page) const = 0;
    virtual void StackModal(InfoPopup& incoming, bool shouldHide) = 0;
    virtual void OpenView(bool withFlair, InfoPopup* showPage) = 0;
    virtual void CloseView(bool withFlair) = 0;
};

} // namespace vyr
