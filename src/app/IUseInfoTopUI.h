#pragma once

namespace vyr {

class GameController;

// A page that embeds the currency header.
class IUseInfoTopUI {
public:
    virtual ~IUseInfoTopUI() = default;
    virtual vyr::GameController* GameController() const = 0;
    virtual void ClickClose() = 0;
    virtual void Close() = 0;
};

} // namespace vyr
