#pragma once

#include "app/SaveSlots.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace vyr {

class SetTextCore;
class UI_SaveSlots;

// One row of the save-slot list: its file name, an editable note and its load and delete buttons.
class UI_SaveSlot : public engine::MonoBehaviour {
public:
    engine::Ref<SetTextCore> filename;
    // The note field; its edits arrive through UpdateInfo.
    engine::Ref<SetTextCore> textInput;
    engine::Ref<engine::Button> load;
    engine::Ref<engine::Button> remove;
    SaveSlots::SaveSlotInspector slot;
    engine::Ref<UI_SaveSlots> controller;

    void Set(const SaveSlots::SaveSlotInspector& inspector, UI_SaveSlots& owner);
    void Load();
    void Delete();
    // Bound to the note field: stores the edited note and rewrites the slot's file.
    void UpdateInfo(const std::string& text);
};

} // namespace vyr
