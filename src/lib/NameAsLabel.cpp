/*
 * Keeps a child text equal to the object's name, which itself holds the case-converted text. The
 * name is the only store, so SetCase converts the current name again and earlier casing is not
 * recovered.
 */
#include "lib/NameAsLabel.h"

#include "engine/GameObject.h"

namespace vyr {

void NameAsLabel::SetText(const std::string& value) {
    gameObject().SetName(StringCaseUtility::ConvertCase(value, useCase));
    UpdateLabel();
}

void NameAsLabel::SetCase(StringCaseUtility::StringCases textCase) {
    useCase = textCase;
    SetText(gameObject().Name());
}

void NameAsLabel::Start() {
    SetText(gameObject().Name());
}

void NameAsLabel::Update() {
    UpdateLabel();
    if (update == UpdateType::Once) {
        SetEnabled(false);
    }
}

void NameAsLabel::UpdateLabel() {
    if (!label) {
        label = GetComponentInChildren<engine::Text>();
    }
    engine::Text* target = label.get();
    // Writes only on a difference, so unchanged frames leave the text untouched.
    if (target != nullptr && target->text() != gameObject().Name()) {
        target->SetText(gameObject().Name());
    }
}

} // namespace vyr
