#pragma once

#include "game/AppBehaviour.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace vyr {

// An application component that owns one saved record in the save game. PersistedAppBehaviour<> is the
// common base; PersistedAppBehaviour<StateClass> owns the record. The dirty flag goes through the
// virtual StateDirty, so a subclass may keep it elsewhere (inside its record).
template <class StateClass = void>
class PersistedAppBehaviour;

template <>
class PersistedAppBehaviour<void> : public AppBehaviour {
public:
    virtual std::string PersistedFieldName() const = 0;
    virtual void SetDirty() { SetStateDirty(true); }
    // Base: the record is clean again. The generic form writes a dirty record first.
    virtual void SaveData() { SetStateDirty(false); }
    // True when a stored record was found, false when a new one was made (and marked dirty).
    virtual bool LoadData() = 0;
    virtual void InitializeData() = 0;

protected:
    virtual bool StateDirty() const { return _stateDirty; }
    virtual void SetStateDirty(bool dirty) { _stateDirty = dirty; }
    void OnInitialize() override { LoadData(); }

private:
    bool _stateDirty = false;
};

template <class StateClass>
class PersistedAppBehaviour : public PersistedAppBehaviour<> {
public:
    const StateClass& State() const { return state; }
    StateClass& State() { return state; }
    void SetState(StateClass newState) {
        state = std::move(newState);
        SetDirty();
    }

    // Replaces the record in memory with the stored one (unsaved changes are dropped).
    bool LoadData() override {
        SetStateDirty(false);
        std::optional<StateClass> stored =
            RequireSaveGame().template GetObject<StateClass>(PersistedFieldName());
        if (stored) {
            state = std::move(*stored);
            return true;
        }
        InitializeData();
        return false;
    }

    void InitializeData() override {
        state = StateClass{};
        SetDirty();
    }

    void SaveData() override {
        if (!StateDirty()) {
            return;
        }
        // A record that cannot be written stays dirty, so the next save tries again.
        if (!RequireSaveGame().TrySetObject(PersistedFieldName(), state)) {
            return;
        }
        PersistedAppBehaviour<>::SaveData();
    }

protected:
    StateClass state{};

private:
    // The application controller initialises its components itself, so its store exists here.
    ISaveController& RequireSaveGame() const {
        ISaveController* store = SaveGame();
        if (store == nullptr) {
            throw std::logic_error("[App] " + PersistedFieldName() +
                                   " needs the application controller's save game");
        }
        return *store;
    }
};

} // namespace vyr
