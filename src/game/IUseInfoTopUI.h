#pragma once

namespace vyr {

class IGameController;

// A page that embeds the currency header.
class IUseInfoTopUI {
public:
    virtual ~IUseInfoTopUI() = default;
    virtual vyr::IGameController* GameController() const = 0;
    virtual void ClickClose() = 0;
    virtual void Close() = 0;
};

} // namespace vyr
