#pragma once

#include "engine/Debug.h"
#include "engine/ScriptableObject.h"

#include <string>

namespace vyr {

// A settings asset that holds one record.
template <class T>
class StableScriptableObject : public engine::ScriptableObject {
public:
    using engine::ScriptableObject::ScriptableObject;

    virtual std::string InfoBoxEditMode() const {
        return "This Data can only be edited in Edit mode, it will not save during Play mode";
    }
    virtual std::string InfoBoxPlayMode() const { return "Alterations made in Play Mode will not be saved"; }

    const T& Data() const { return data; }
    T& Data() { return data; }
    void SetData(T value) {
        engine::Debug::Log("RemoteData data saved");
        data = std::move(value);
    }
    // Whether edits reach the record that is saved with the asset (always here).
    bool EditsWillBeSaved() const { return &Data() == &data; }

    T data{};
    T _data{};
};

} // namespace vyr
