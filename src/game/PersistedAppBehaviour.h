#pragma once

#include "game/AppBehaviour.h"
#include "game/PersistedRecord.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"

#include <stdexcept>
#include <string>

namespace vyr {

// An application component that owns one saved record in the save game. PersistedAppBehaviour<> is the
// common base; PersistedAppBehaviour<StateClass> owns the record (the rules of PersistedRecord). The dirty
// flag goes through the virtual StateDirty, so a subclass may keep it elsewhere (inside its record).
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
    // The application controller initialises its components itself, so its store exists here.
    ISaveController& RecordStore() const {
        ISaveController* store = SaveGame();
        if (store == nullptr) {
            throw std::logic_error("[App] " + PersistedFieldName() +
                                   " needs the application controller's save game");
        }
        return *store;
    }

private:
    bool _stateDirty = false;
};

template <class StateClass>
class PersistedAppBehaviour : public PersistedRecord<PersistedAppBehaviour<>, StateClass> {
public:
    void InitializeData() override { this->NewRecord(); }
};

} // namespace vyr
