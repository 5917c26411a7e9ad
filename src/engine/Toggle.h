#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

namespace engine {

// A control with an on / off state that a click flips; `graphic` (the check mark) shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    DesignerEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void DescribeForSnapshot(std::string& line) const override;

protected:
    void OnEnable() override;
    const char* SnapshotKind() const override { return "toggle"; }

private:
    void Set(bool value, bool sendCallback);
    void PlayEffect();

    bool isOn_ = true;
};

} // namespace engine
