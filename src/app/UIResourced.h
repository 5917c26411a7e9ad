#pragma once

#include "cards/UI_LootboxInfo.h"
#include "economy/UI_InstantBuy.h"
#include "economy/UI_MediumCurrency.h"
#include "game/IUIResourced.h"
#include "game/InfoPopup.h"
#include "game/LazyScreens.h"
#include "lib/DevLog.h"
#include "lib/LazyInstance.h"
#include "towers/UI_StatDetails.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

namespace engine {
class Transform;
}

namespace vyr {

class UIResourced;

// The registry of lazily loaded screens: one loader per screen, found by its LazyScreens value. A screen
// is made under the pages holder on its first fetch with loading and destroyed after it closes; its
// template is released one frame later.
class UIResourced : public IUIResourced {
public:
    template <class T>
    class LazyPopup : public LazyInstance<T>, public ILazyPopup {
    public:
        using LazyInstance<T>::LazyInstance;

        T* GetInstance(bool load, engine::Transform* parent) override {
            if (!uiResourced) {
                DevLog::LogError(nullptr, "UI Resourced has not yet been initialized");
            }
            return LazyInstance<T>::GetInstance(load, parent);
        }
        T* LoadedInstance() final {
            if (!uiResourced) {
                DevLog::LogError(nullptr, "UI Resourced has not yet been initialized");
            }
            return this->instance.get();
        }
        bool IsLoaded() const override { return LazyInstance<T>::IsLoaded(); }
    };

    // The screens without a LazyScreens value, reached only through the typed GetInstance.
    LazyPopup<UI_InstantBuy> instantBuy{"UI/InstantBuy"};
    LazyPopup<UI_StatDetails> statDetails{"UI/StatDetails"};
    LazyPopup<UI_MediumCurrency> mediumCurrency{"UI/MediumCurrency"};
    LazyPopup<UI_LootboxInfo> lootboxInfo{"UI/LootboxInfo"};

    // Registers a screen's loader (done by the subsystem that builds the screen, with the scene).
    void SetLoader(LazyScreens id, std::unique_ptr<ILazyPopup> loader);
    ILazyPopup* GetLoader(LazyScreens get) const override;

    InfoPopup* GetInstance(LazyScreens get, bool load, bool initialize) override;
    // Looked up every frame, so it skips the general path where it cannot fail.
    InfoPopup* LoadedInstance(LazyScreens get) override;
    template <class T>
    T* GetInstance(ILazyPopup& screenLoader, bool load, bool initialize) {
        // The parent is only asked for when a screen is made: a look-up of a loaded one runs every frame.
        InfoPopup* screen = screenLoader.GetInstance(load, load ? ResourceParentTransform() : nullptr);
        if (screen != nullptr && initialize && screen->IsNotRunning()) {
            screen->Initialize(*this);
        }
        return dynamic_cast<T*>(screen);
    }
    template <class T>
    T* GetInstance(LazyPopup<T>& screenLoader, bool load, bool initialize) {
        T* screen = screenLoader.GetInstance(load, load ? ResourceParentTransform() : nullptr);
        if (screen != nullptr && initialize) {
            screen->Initialize(*this);
        }
        return screen;
    }

    // The typed form that logs a screen that cannot be made, like the id form, and gives nothing.
    template <class T>
    T* TryGetInstance(LazyPopup<T>& screenLoader, const std::string& name, bool load, bool initialize) {
        try {
            return GetInstance(screenLoader, load, initialize);
        } catch (const std::exception& failure) {
            LogLoadError(name, failure.what());
        }
        return nullptr;
    }

    void RequestPage(LazyScreens screen);
    void RequestModal(LazyScreens screen);
    void Close(LazyScreens screen);
    // Where lazily made screens go: the pages holder.
    engine::Transform* ResourceParentTransform() const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void LogLoadError(const std::string& screen, const std::string& failure);

    // One slot per LazyScreens value (the values are small and fixed): found by index, not searched.
    static constexpr std::size_t screenSlots = static_cast<std::size_t>(LazyScreens::MediumCurrencyBagUI) + 1;
    std::array<std::unique_ptr<ILazyPopup>, screenSlots> loaders_;
};

} // namespace vyr
