/*
 * Copies a slot's data into a list row and passes the row's load, delete and note edits on, by
 * slot ID, to the list given to Set.
 */
#include "app/UI_SaveSlot.h"

#include "app/UI_SaveSlots.h"
#include "engine/GameObject.h"
#include "lib/SetTextCore.h"

namespace vyr {

void UI_SaveSlot::Set(const SaveSlots::SaveSlotInspector& inspector, UI_SaveSlots& owner) {
    slot = inspector;
    controller = &owner;
    if (filename) {
        filename->SetText(slot.filename);
    }
    if (textInput) {
        textInput->SetText(slot.saveInfo);
    }
    // RefreshSlots clones rows from an inactive template, so a new row is switched on here.
    gameObject().SetActive(true);
}

void UI_SaveSlot::Load() {
    if (controller) {
        controller->LoadSlot(slot.slotID);
    }
}

void UI_SaveSlot::Delete() {
    if (controller) {
        controller->DeleteSlot(slot.slotID);
    }
}

void UI_SaveSlot::UpdateInfo(const std::string& text) {
    slot.saveInfo = text;
    if (controller) {
        controller->ReplaceNoteInfo(slot.slotID, text);
    }
}

} // namespace vyr
