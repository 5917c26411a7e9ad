#pragma once

#include "cards/BaseCardScript.h"
#include "cards/ITurnInvisible.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
} // namespace engine

namespace vyr {

class SetTextCore;
class TowerCardState;
class TutorialController;
struct DropResult;

// The tappable card view of the grids and panels (collection, switch page, detail panels, lootbox
// overview, shop deals). A reused view keeps what its last set-up left: every set-up overwrites what it
// sets and nothing else.
class CardUIScript : public BaseCardScript, public ITurnInvisible {
public:
    enum class ClickEventAction : std::int32_t {
        None = 0,
        OpenComparison = 1,
        OpenStashOverview = 3,
        OpenRouletteOverview = 4,
        OpenInspection = 5,
        Deactivate = 6,
    };

    engine::Ref<engine::Button> button;
    // Alpha 0 hides the view while its copy is zoomed.
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::GameObject> cardMoneyValue;
    engine::Ref<engine::GameObject> cardGemValue;
    engine::Ref<SetTextCore> mediumCurrencyText;
    engine::Ref<engine::GameObject> newSticker;
    engine::Ref<engine::GameObject> soldSticker;
    engine::Ref<engine::GameObject> selectionActive;
    engine::Ref<engine::GameObject> selectionCommon;
    engine::Ref<engine::GameObject> selectionRare;
    engine::Ref<engine::GameObject> selectionEpic;
    engine::Ref<engine::GameObject> selectionLegendary;
    engine::DesignerEvent<std::string> onChangeMoneyValue;
    engine::DesignerEvent<std::string> onChangeGemValue;
    ClickEventAction action = ClickEventAction::None;

    // A collection, panel or shop view.
    void Setup(std::shared_ptr<vyr::CardState> shown, bool checkLockState, std::uint32_t added);
    // A lootbox overview view; refuses a card without a definition.
    void Initialize(GameBehaviour& parent, const DropResult& drop, std::uint32_t amount);
    using BaseCardScript::Initialize;
    void SetupItem(const vyr::CardState& shown, const DropResult& dropInfo);
    void HandleLockedState(const vyr::CardState& shown);
    void HideCurrencies();
    // Neither NONE nor ITEM.
    bool IsShowable() const;
    void SetSelected(bool isSelected);
    void SetNewStickerVisibility(bool visible);
    void SetSoldState(bool sold);

    engine::Vector3 Position() const override { return GameBehaviour::Position(); }
    std::uint32_t Added() const override { return BaseCardScript::Added(); }
    std::shared_ptr<vyr::CardState> CardState() const override { return card; }
    void SetInvisible(bool invisible) override;

    // The button's tap: nothing on a stage-locked view, else by `action` and the tutorial's step.
    void OnClick();
    void TryOpenComparison();
    void TryOpenStashOverview();
    void TryOpenRouletteOverview();
    void TryOpenInspection();

protected:
    void OnInitialize() override;

private:
    ItemValueParts ValueParts();
    void SetButtonTappable(bool tappable);
    // Touch block and button sound, as every opening does first.
    void PrepareOpening();
    void OpenOverview();
    void HideCollectionEffects() const;
    void OpenComparisonWithActive(const TowerCardState& tapped);
    void Deactivate();
    engine::GameObject* RarityFrame() const;
};

} // namespace vyr
