#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class SaveSlots;
class UI_SaveSlot;

// The developers' list of save slots: one row per slot file.
class UI_SaveSlots : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> slotTemplate;
    engine::Ref<SaveSlots> slots;
    engine::Ref<engine::Transform> slotList;
    std::vector<engine::Ref<UI_SaveSlot>> uiSlots;

    void LoadSlot(int slotID);
    void DeleteSlot(int slotID);
    void SaveSlot(int slotID);
    void NewSave();
    void ReplaceNoteInfo(int slotID, const std::string& text);
    // The list read again and one row per slot, filled in order.
    void RefreshSlots();

protected:
    void OnEnable() override;

private:
    void HideScreen();
};

} // namespace vyr
