#pragma once

#include "cards/AllySetup.h"
#include "cards/ITurnInvisible.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <cstdint>
#include <memory>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace platform {
class RichText;
}

namespace vyr {

class AllyCardStat;
class CardState;

// The ally card widget of the collection's ally tab, the ally overview and the unlock popup.
class AllyCardUI : public GameBehaviour, public ITurnInvisible {
public:
    enum class AllyDisplayMode : std::int32_t {
        // Markers, card colours and portrait placement; no boon bars.
        CardUI = 0,
        Inspect = 1,
        // Boon bars and the text material's colours.
        Unlock = 2,
    };
    enum class ClickEventAction : std::int32_t { None = 0, Inspect = 1 };

    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> button;
    AllyDisplayMode mode = AllyDisplayMode::CardUI;
    engine::Ref<platform::RichText> txtName;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtTowerType;
    engine::Ref<engine::Image> imgProfile;
    engine::Ref<engine::Image> imgCardBorder;
    engine::Ref<engine::Image> imgCardBackground;
    engine::Ref<engine::Image> imgTowerType;
    engine::Ref<engine::Image> imgLockedOverlay;
    engine::Ref<engine::Image> imgNewOverlay;
    bool isNew = false;
    bool isLocked = false;
    int level = 0;
    const AllySetup* allySetup = nullptr;
    engine::Ref<AllyCardStat> statA;
    engine::Ref<AllyCardStat> statB;
    engine::Ref<AllyCardStat> statC;
    ClickEventAction action = ClickEventAction::None;
    std::shared_ptr<vyr::CardState> state;

    // Shows the state's ally at its level less `added` (a copy first shows the level before it).
    void Setup(std::shared_ptr<vyr::CardState> cardState, bool checkLockState, std::uint32_t added);
    void Setup(const AllyCardUI& other, bool checkLockState, std::uint32_t added);
    int Level() const { return level; }
    bool IsLocked() const { return isLocked; }
    bool IsNew() const { return isNew; }
    void SetLevel(int value);
    // Both act in CardUI mode only; locking clears the new marker and marking clears the lock.
    void SetLocked(bool locked);
    void MarkAsNew(bool markNew);
    void HandleStatDisplay();
    void UpdateStatA() { HandleTextForStat(0); }
    void UpdateStatB() { HandleTextForStat(1); }
    void UpdateStatC() { HandleTextForStat(2); }
    void HandleTextForStat(int skillID);
    void ApplyColors(const AllySetup::AllyColors& colors);
    void SetProfileOffset(const AllySetup& setup);
    void HandleAllySetup(const AllySetup& setup);
    void UpdateLocalizedLevel();
    void SetInvisible(bool invisible) override;
    // Unlocked and set to inspect: the card inspection and the ally overview open for it.
    void OnClick();
    bool IsModeCardUI() const { return mode == AllyDisplayMode::CardUI; }
    bool IsModeInspect() const { return mode == AllyDisplayMode::Inspect; }
    bool IsModeUnlock() const { return mode == AllyDisplayMode::Unlock; }
    engine::Vector3 Position() const override { return GameBehaviour::Position(); }
    std::uint32_t Added() const override { return 0; }
    std::shared_ptr<vyr::CardState> CardState() const override { return state; }

protected:
    void OnInitialize() override {}

private:
    AllyCardStat* StatBar(int skillID) const;
};

} // namespace vyr
