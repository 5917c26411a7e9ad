/*
 * Fills an ally card widget from a card state and keeps its lock and new markers consistent. Setup
 * stores the state, applies the ally's art and texts, sets the level, then settles the markers and
 * boon bars, and finally activates the object. The display mode decides which of these steps act:
 * several methods return at once in the wrong mode. The level must be set before the bars, because
 * HandleTextForStat computes each boon from it.
 */
#include "cards/AllyCardUI.h"

#include "cards/AllyCardStat.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/CardData.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "platform/RichText.h"
#include "towers/CardState.h"

#include <string>

namespace vyr {

void AllyCardUI::Setup(std::shared_ptr<vyr::CardState> cardState, bool checkLockState, std::uint32_t added) {
    state = std::move(cardState);
    // Null when there is no state or its definition is not an AllySetup; the art and texts of the
    // previous setup then stay.
    allySetup = state ? dynamic_cast<const AllySetup*>(state->definition) : nullptr;
    if (allySetup != nullptr) {
        HandleAllySetup(*allySetup);
    }
    // With a state at level 5 and added 1 the card shows 4; a missing state counts as level 0.
    SetLevel((state ? state->Level() : 0) - static_cast<int>(added));
    if (checkLockState) {
        SetLocked(level <= 0);
        // A locked card must skip this, since marking it as new would clear the lock again.
        if (!isLocked) {
            MarkAsNew(state && state->data != nullptr && state->data->IsNew());
        }
    } else {
        // Without the lock check the card is shown as owned, so both markers are cleared, whatever
        // an earlier setup left.
        if (IsModeCardUI()) {
            isLocked = false;
            if (imgLockedOverlay) {
                imgLockedOverlay->gameObject().SetActive(false);
            }
        }
        MarkAsNew(false);
    }
    if (IsModeInspect() || IsModeUnlock()) {
        HandleStatDisplay();
    }
    gameObject().SetActive(true);
}

// Takes only the other widget's state; this widget keeps its own mode and click action.
void AllyCardUI::Setup(const AllyCardUI& other, bool checkLockState, std::uint32_t added) {
    Setup(other.state, checkLockState, added);
}

void AllyCardUI::SetLevel(int value) {
    level = value;
    UpdateLocalizedLevel();
}

void AllyCardUI::UpdateLocalizedLevel() {
    if (txtLevel) {
        txtLevel->SetText(std::to_string(level));
    }
}

void AllyCardUI::SetLocked(bool locked) {
    if (!IsModeCardUI()) {
        return;
    }
    isLocked = locked;
    // Unlocking does not bring the new marker back; only MarkAsNew sets it.
    if (locked) {
        isNew = false;
        if (imgNewOverlay) {
            imgNewOverlay->gameObject().SetActive(false);
        }
    }
    if (imgLockedOverlay) {
        imgLockedOverlay->gameObject().SetActive(locked);
    }
}

void AllyCardUI::MarkAsNew(bool markNew) {
    if (!IsModeCardUI()) {
        return;
    }
    isNew = markNew;
    if (markNew) {
        isLocked = false;
        if (imgLockedOverlay) {
            imgLockedOverlay->gameObject().SetActive(false);
        }
    }
    if (imgNewOverlay) {
        imgNewOverlay->gameObject().SetActive(markNew);
    }
}

void AllyCardUI::HandleStatDisplay() {
    UpdateStatA();
    UpdateStatB();
    UpdateStatC();
}

AllyCardStat* AllyCardUI::StatBar(int skillID) const {
    switch (skillID) {
    case 0:
        return statA.get();
    case 1:
        return statB.get();
    case 2:
        return statC.get();
    default:
        return nullptr;
    }
}

void AllyCardUI::HandleTextForStat(int skillID) {
    AllyCardStat* bar = StatBar(skillID);
    // An ally without any skills leaves the bars as they are. An id outside 0 to 2 has no bar and
    // stops here too, so a negative id never reaches the cast below.
    if (allySetup == nullptr || allySetup->skillDefinition.empty() || bar == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(skillID);
    // With two skills, ids 0 and 1 show their bars and id 2 hides its own.
    if (index >= allySetup->skillDefinition.size()) {
        bar->gameObject().SetActive(false);
        return;
    }
    bar->gameObject().SetActive(true);
    bar->Handle(allySetup->skillDefinition[index], level);
}

void AllyCardUI::ApplyColors(const AllySetup::AllyColors& colors) {
    if (IsModeUnlock()) {
        // The label's own copy, so the other labels of the font keep theirs.
        if (const std::shared_ptr<engine::Material> material = txtName ? txtName->fontMaterial() : nullptr) {
            material->SetColor("_OutlineColor", colors.typeText);
            material->SetColor("_UnderlayColor", colors.typeText);
        }
        return;
    }
    if (!IsModeCardUI()) {
        return;
    }
    if (imgCardBackground) {
        imgCardBackground->SetColor(colors.background);
    }
    if (imgCardBorder) {
        imgCardBorder->SetColor(colors.border);
    }
    if (imgTowerType) {
        imgTowerType->SetColor(colors.type);
    }
    if (txtTowerType) {
        txtTowerType->SetColor(colors.typeText);
    }
}

void AllyCardUI::SetProfileOffset(const AllySetup& setup) {
    if (!IsModeCardUI() || !imgProfile) {
        return;
    }
    if (engine::RectTransform* rect = engine::RectTransform::Of(imgProfile->gameObject())) {
        rect->SetAnchoredPosition(engine::Vector2(setup.profileOffset.x, setup.profileOffset.y));
    }
    // The z of the offset is no depth but the portrait's uniform scale: 1.2 enlarges it by a
    // fifth.
    const float scale = setup.profileOffset.z;
    imgProfile->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

void AllyCardUI::HandleAllySetup(const AllySetup& setup) {
    ApplyColors(setup.colors);
    if (imgProfile) {
        imgProfile->sprite = setup.cardVisual;
    }
    SetProfileOffset(setup);
    if (txtName) {
        txtName->SetText(setup.LocalizedName());
        txtName->SetColor(setup.colors.name);
        // The window draws plain labels only: one beside the rich-text name shows it too.
        if (engine::Text* plain = txtName->gameObject().GetComponent<engine::Text>()) {
            // Read back after SetText above, so the plain label follows the new name.
            plain->SetText(txtName->GetParsedText());
            plain->SetColor(setup.colors.name);
        }
    }
    if (txtTowerType) {
        txtTowerType->SetText(setup.Type());
    }
}

void AllyCardUI::SetInvisible(bool invisible) {
    if (group) {
        // Only the alpha changes; the object stays active, so its state and setup are kept.
        group->alpha = invisible ? 0.0f : 1.0f;
    }
}

void AllyCardUI::OnClick() {
    if (isLocked || action != ClickEventAction::Inspect || !gameController || !gameController->infoBox) {
        return;
    }
    gameController->infoBox->PushAllyOverview(*this);
}

} // namespace vyr
