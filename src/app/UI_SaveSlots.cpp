/*
 * Keeps a column of rows in step with the save slots and forwards the rows' requests to the slot
 * store. Enabling the screen hides the template, takes the store from the app controller and
 * refreshes. Deleting refreshes again, while saving closes the screen.
 */
#include "app/UI_SaveSlots.h"

#include "app/AppController.h"
#include "app/SaveSlots.h"
#include "app/UI_SaveSlot.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace vyr {

void UI_SaveSlots::OnEnable() {
    if (slotTemplate) {
        slotTemplate->SetActive(false);
    }
    if (AppController* app = BaseAppController::Instance()) {
        slots = app->saveSlots;
    }
    RefreshSlots();
}

void UI_SaveSlots::RefreshSlots() {
    if (!slots) {
        return;
    }
    slots->RefreshSlotsList();
    const std::size_t wanted = static_cast<std::size_t>(slots->SlotCount());
    // Rows are reused: with five rows and three slots the last two go, and the remaining three are
    // refilled below.
    while (uiSlots.size() > wanted) {
        if (uiSlots.back()) {
            engine::Object::Destroy(&uiSlots.back()->gameObject());
        }
        uiSlots.pop_back();
    }
    while (uiSlots.size() < wanted && slotTemplate) {
        engine::GameObject* copy = engine::Object::Instantiate(*slotTemplate, slotList.get());
        UI_SaveSlot* row = copy != nullptr ? copy->GetComponent<UI_SaveSlot>() : nullptr;
        if (row == nullptr) {
            // A template without a row component would never raise the count, so the loop has to
            // end here.
            break;
        }
        uiSlots.emplace_back(row);
    }
    // There are at most as many rows as slots by now, which keeps the index into savegames in
    // range.
    for (std::size_t i = 0; i < uiSlots.size(); ++i) {
        if (uiSlots[i]) {
            uiSlots[i]->Set(slots->savegames[i], *this);
        }
    }
}

void UI_SaveSlots::LoadSlot(int slotID) {
    if (slots) {
        slots->LoadSlot(slotID);
    }
}

void UI_SaveSlots::DeleteSlot(int slotID) {
    if (slots) {
        slots->DeleteSlot(slotID);
    }
    RefreshSlots();
}

void UI_SaveSlots::SaveSlot(int slotID) {
    if (slots) {
        slots->SaveSlot(slotID);
    }
    HideScreen();
}

void UI_SaveSlots::NewSave() {
    if (slots) {
        slots->SaveSlot();
    }
    HideScreen();
}

void UI_SaveSlots::ReplaceNoteInfo(int slotID, const std::string& text) {
    if (slots) {
        slots->ReplaceNoteInfo(slotID, text);
    }
}

void UI_SaveSlots::HideScreen() {
    gameObject().SetActive(false);
}

} // namespace vyr
