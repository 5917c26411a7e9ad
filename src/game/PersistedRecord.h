#pragma once

#include "lib/ISaveController.h"

#include <optional>
#include <utility>

namespace vyr {

// The saved-record rules of the game's and the application's persisted components. Base is their
// common base: it names the record (PersistedFieldName), hands out its store (RecordStore), keeps the
// dirty flag (StateDirty, SetStateDirty, SetDirty) and is clean again after a write (SaveData).
template <class Base, class StateClass>
class PersistedRecord : public Base {
public:
    const StateClass& State() const { return state; }
    StateClass& State() { return state; }
    void SetState(StateClass newState) {
        state = std::move(newState);
        this->SetDirty();
    }

    // Replaces the record in memory with the stored one (unsaved changes are dropped).
    bool LoadData() override {
        this->SetStateDirty(false);
        std::optional<StateClass> stored =
            this->RecordStore().template GetObject<StateClass>(this->PersistedFieldName());
        if (stored) {
            state = std::move(*stored);
            return true;
        }
        this->InitializeData();
        return false;
    }

    void SaveData() override {
        if (!this->StateDirty()) {
            return;
        }
        // A record that cannot be written stays dirty, so the next save tries again.
        if (!this->RecordStore().TrySetObject(this->PersistedFieldName(), state)) {
            return;
        }
        Base::SaveData();
    }

protected:
    // A new record, dirty so that the next save writes it.
    void NewRecord() {
        state = StateClass{};
        this->SetDirty();
    }

    StateClass state{};
};

} // namespace vyr
