#pragma once

#include "game/ControllerRef.h"
#include "game/GameBehaviour.h"
#include "game/LazyScreens.h"

namespace engine {
class Transform;
}

namespace vyr {

class InfoPopup;
class UIResourced;

// The registry of lazily loaded screens as the subsystems see it: a screen's loader and the screen
// itself, found by its LazyScreens value. The registry of app/ fills it; its typed screens (which name
// the pages of the subsystems) stay there.
class IUIResourced : public GameBehaviour {
public:
    class ILazyPopup {
    public:
        virtual ~ILazyPopup() = default;
        virtual InfoPopup* GetInstance(bool load, engine::Transform* parent) = 0;
        // The screen if it is made, as GetInstance(false, nullptr) gives it.
        virtual InfoPopup* LoadedInstance() = 0;
        virtual void UpdateReference() {}
        virtual bool IsLoaded() const = 0;
    };

    // The registered registry; set by its OnInitialize.
    static inline ContextRef<UIResourced, IUIResourced> uiResourced;

    virtual ILazyPopup* GetLoader(LazyScreens get) const = 0;
    // The screen of an id; nothing (after a logged error) when it has no loader or cannot be made.
    virtual InfoPopup* GetInstance(LazyScreens get, bool load, bool initialize) = 0;
    // The screen of an id if it is loaded, as GetInstance(get, false, false) gives it.
    virtual InfoPopup* LoadedInstance(LazyScreens get) = 0;
};

} // namespace vyr
