#pragma once

#include "game/GameBehaviour.h"
#include "game/PersistedRecord.h"
#include "lib/ISaveController.h"

#include <string>

namespace vyr {

// A per-game component that owns one saved record under a fixed key. PersistedGameBehaviour<> is the
// common base (the save list holds these); PersistedGameBehaviour<StateClass> owns the record (the rules of
// PersistedRecord).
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

    bool StateDirty() const { return stateDirty; }
    void SetStateDirty(bool dirty) { stateDirty = dirty; }
    ISaveController& RecordStore() const { return SaveGame(); }

    // The record changed since it was last loaded or written.
    bool stateDirty = false;
};

template <class StateClass>
class PersistedGameBehaviour : public PersistedRecord<PersistedGameBehaviour<>, StateClass> {
protected:
    void InitializeData() override { this->NewRecord(); }
};

} // namespace vyr
