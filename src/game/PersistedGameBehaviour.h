#pragma once

#include "game/GameBehaviour.h"
#include "lib/ISaveController.h"

#include <string>
#include <utility>

namespace vyr {

// A per-game component that owns one saved record under a fixed key. PersistedGameBehaviour<> is the
// common base (the save list holds these); PersistedGameBehaviour<StateClass> owns the record.
template <class StateClass = void>
class PersistedGameBehaviour;

template <>
class PersistedGameBehaviour<void> : public GameBehaviour {
public:
    // Base: the record is clean again. The generic form writes a dirty record first.
    virtual void SaveData() { stateDirty = false; }
    // True when a stored record was found, false when a new one was made (and marked dirty).
    virtual bool LoadData() = 0;
    bool IsStateDirty() const { return stateDirty; }

protected:
    virtual std::string PersistedFieldName() const = 0;
    virtual void SetDirty() { stateDirty = true; }
    virtual void InitializeData() = 0;
    // The record is in memory before the owner's next start-up step runs.
    void OnInitialize() override { LoadData(); }

    // The record changed since it was last loaded or written.
    bool stateDirty = false;
};

template <class StateClass>
class PersistedGameBehaviour : public PersistedGameBehaviour<> {
public:
    const StateClass& State() const { return state; }
    StateClass& State() { return state; }
    void SetState(StateClass newState) {
        state = std::move(newState);
        SetDirty();
    }

    // Replaces the record in memory with the stored one (unsaved changes are dropped).
    bool LoadData() override {
        stateDirty = false;
        std::optional<StateClass> stored = SaveGame().template GetObject<StateClass>(PersistedFieldName());
        if (stored) {
            state = std::move(*stored);
            return true;
        }
        InitializeData();
        return false;
    }

    void SaveData() override {
        if (!stateDirty) {
            return;
        }
        // A record that cannot be written stays dirty, so the next save tries again.
        if (!SaveGame().TrySetObject(PersistedFieldName(), state)) {
            return;
        }
        PersistedGameBehaviour<>::SaveData();
    }

protected:
    void InitializeData() override {
        state = StateClass{};
        SetDirty();
    }

    StateClass state{};
};

} // namespace vyr
