#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/CardRarity.h"
#include "game/DropResult.h"
#include "game/InfoPopup.h"
#include "game/LootBoxResult.h"
#include "game/LootBoxType.h"
#include "game/RemoteLootbox.h"
#include "lib/AnimatorParameter.h"
#include "lib/SerializableDictionary.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
} // namespace engine

namespace vyr {

class CameraShakeArray;
class CardLootboxScript;
class CardParticle;
class CardUIScript;
class ILootbox;
class SetTextCore;

// The lootbox opening page (resident): opens the head of the player's box queue, one box per showing:
// rolls it (or resumes the saved roll), waits for the chest to be tapped open, reveals the cards, then
// shows the overview with the reroll, the rewarded extra cards and the claim.
class LootboxOpeningScript : public InfoPopup {
public:
    enum class DisplayState : std::int32_t { Reveal = 0, FirstOpen = 1, SkipFillbar = 3 };

    // The art of one kind of chest (sprite ids).
    struct ChestRaritySetting {
        std::string chestTop;
        std::string chestBottom;
        std::string coinBasic;
        std::string coinFlat;
        engine::Vector2 coinPos;
        int screenShakeID = 0;
        float chestTopWidth = 464.0f;
    };

    // Counts equal drops (same card and value).
    struct CardCounter : SerializableDictionary<DropResult, std::uint32_t> {
        void AddCard(const DropResult& drop) { ++(*this)[drop]; }
        void Join(const CardCounter& other) {
            for (const auto& [drop, count] : other) {
                AddCard(drop);
            }
        }
        std::uint32_t CountOf(const DropResult& drop) const {
            const auto found = find(drop);
            return found != end() ? found->second : 0;
        }
    };

    AnimatorParameter openChestTrigger{"OpenChest"};
    AnimatorParameter overviewTrigger{"Overview"};
    AnimatorParameter rerollTrigger{"Reroll"};
    AnimatorParameter extraCardTrigger{"ThirdCard"};
    float clickEnableAfter = 0.25f;
    engine::Ref<engine::Button> claimButton;
    float claimButtonRVDelay = 1.0f;
    engine::Ref<engine::GameObject> rvButtonTop;
    engine::Ref<engine::GameObject> rvButtonSide;
    engine::Ref<engine::GameObject> rerollButtonSide;
    engine::Vector3 particleScale = engine::Vector3::one();
    engine::Ref<engine::Image> setChestTop;
    engine::Ref<engine::Image> setChestBottom;
    engine::Ref<engine::Image> setCoinBasic;
    engine::Ref<engine::Image> setCoinFlat;
    engine::Ref<engine::RectTransform> setCoinTransform;
    LootBoxType defaultFallback = LootBoxType::Beginner;
    ChestRaritySetting chestGift;
    ChestRaritySetting chestLevelUp;
    ChestRaritySetting chestBossDefeated;
    ChestRaritySetting chestBeginner;
    ChestRaritySetting chestIntermidiate;
    ChestRaritySetting chestMaster;
    ChestRaritySetting chestStageCompleted;
    ChestRaritySetting chestStage2;
    ChestRaritySetting chestStage3;
    // Template of the reveal card, made once when the screen is created unless a reveal card is set.
    engine::Ref<CardLootboxScript> prefabLootCard;
    // The reveal card; without one each drop shows for a single frame.
    engine::Ref<CardLootboxScript> lootCard;
    // Template of the overview cards, made once when the screen is created unless the lists are set.
    engine::Ref<CardUIScript> prefabCardUI;
    int overviewMax = 12;
    engine::Ref<engine::RectTransform> overviewContent;
    engine::Vector3 cardOverviewScale3x4 = engine::Vector3::one();
    engine::Vector3 cardOverviewScale2x3 = engine::Vector3::one();
    std::vector<engine::Ref<CardUIScript>> overviewCards;
    float overviewCardScale = 0.8f;
    engine::Ref<engine::RectTransform> additionalContent;
    int additionalMax = 2;
    std::vector<engine::Ref<CardUIScript>> additionalCards;
    float additionalCardScale = 1.0f;
    bool mergePremiumDropsWithNormal = true;
    bool mergeRVDropsWithNormal = true;
    engine::Ref<SetTextCore> setGemsAmount;
    float claimDelay = 0.3f;
    engine::DesignerEvent<bool> onIsShowingAdditionalCards;
    engine::DesignerEvent<bool> onRerollAllowed;
    engine::DesignerEvent<bool> onRerollAffordable;
    engine::DesignerEvent<bool> onRVSideAllowed;
    engine::DesignerEvent<bool> onRVSideAllowedNoInternet;
    engine::DesignerEvent<bool> onRVTopAllowed;
    engine::DesignerEvent<bool> onRVTopAllowedNoInternet;
    engine::DesignerEvent<> onRerollCantAfford;
    engine::DesignerEvent<std::string> onRerollPrice;
    engine::DesignerEvent<bool> showLootboxCounter;
    engine::DesignerEvent<int> setLootboxCounter;
    engine::DesignerEvent<bool> onModalState;
    engine::Ref<CameraShakeArray> screenshakes;
    std::string TestBoxNamed = "Beginner_Box";

    LootboxOpeningScript();

    // Page operations.
    void OpenPage() override;
    void Close() override;
    bool AllowedToClose() const override;
    void TriggerHide() override;
    void TriggerShow() override;
    void UnhideFromUnder(InfoPopup& modal) override;
    void HandleUpdate() override;

    // A tap on the screen; read in the next per-frame step (one per frame).
    void Tap() { tapPending_ = true; }
    // Buttons.
    void ClaimLootbox();
    void RerollLootbox();
    void ShowExtraCardRV();
    // Animation hooks: the chest stands open (also after the reroll and rewarded animations).
    void StartCardReveal();
    void FireHapticFeedback();
    void EnableClick();
    void EnableClaimButton();
    // Called by the reveal card: the first preset named after the rarity.
    void StartScreenShake(CardRarity rarity) const;
    // Also called by the page host when a card page opened from the overview closes.
    virtual void UpdateOverview();
    void TestTheBox();

    bool IsRerollAllowed() const;
    bool IsExtraCardRVAllowed() const;
    int LootboxQueueCounter() const;
    BigValue CalculateRerollPrice() const;
    bool CanAffordReroll() const;

    // What the screen shows (read by tests and the automatic player).
    const ILootbox* ChestToOpen() const { return chestToOpen_; }
    DisplayState State() const { return displayState_; }
    bool WaitsForUserClick() const { return waitForUserClick_; }
    bool OverviewActive() const { return overviewActive_; }
    const std::vector<DropResult>& RevealOrder() const { return revealOrder_; }
    // The drops the reveal shows one by one (distinct ones when duplicates are grouped).
    const std::vector<DropResult>& RevealQueue() const { return revealQueue_; }
    const CardCounter& CardAmounts() const { return cardAmounts_; }
    const std::optional<CardCounter>& CardAmountsPremium() const { return cardAmountsPremium_; }
    // The drops of the main overview in CardID order, first counted first within one card.
    std::vector<DropResult> OverviewEntries() const;
    const ChestRaritySetting& ChestFor(LootBoxType type) const;
    bool TopPlacement() const;

protected:
    void Awake() override;
    void OnInitialize() override;

private:
    void MakeViews();
    void ResumeOrRoll();
    void RollLootbox();
    // False when the box was found broken and given up.
    bool PrepReveal(bool sizeCheck);
    void GiveUpBrokenBox();
    void PrepExtraCardReveal();
    void OnExtraCardRVAwarded();
    void ShowOverview();
    void SetOverviewCardUI(CardUIScript* ui, const CardCounter& amounts, const std::vector<DropResult>& order,
                           int index);
    void UpdateButtonStates();
    void UpdateRerollAffordability();
    void UpdateGemCounter();
    void UpdateLootboxCounters(int offset);
    void SetRarity(LootBoxType type);
    void SetRarity(const ChestRaritySetting& setting);
    void SetRevealEffects(CardID id);
    CardParticle* ParticleSetFor(CardID id) const;
    void GrantClaim();
    void CloseScreen();
    engine::Routine RevealSequence();
    static std::vector<DropResult> Ordered(const CardCounter& amounts,
                                           const std::vector<DropResult>& firstSeen);
    void SetTrigger(const AnimatorParameter& trigger);
    void ResetTrigger(const AnimatorParameter& trigger);
    LootBoxResult* OpeningResult() const;

    const ILootbox* chestToOpen_ = nullptr;
    // The offer box being opened, kept here since the queue holds it only as text.
    std::optional<RemoteLootbox> remoteBox_;
    double claimTimer_ = -1.0;
    DisplayState displayState_ = DisplayState::FirstOpen;
    CardCounter cardAmounts_;
    std::optional<CardCounter> cardAmountsPremium_;
    CardCounter cardAmountsRV_;
    // First-seen order of the counted drops, for the overview's order within one card.
    std::vector<DropResult> countedOrder_;
    std::vector<DropResult> countedOrderPremium_;
    std::vector<DropResult> countedOrderRV_;
    std::vector<DropResult> revealOrder_;
    std::vector<DropResult> revealQueue_;
    bool waitForUserClick_ = false;
    bool overviewActive_ = false;
    bool rerollBusy_ = false;
    bool claimed_ = false;
    bool extraCardRVAwarded_ = false;
    bool tapPending_ = false;
};

} // namespace vyr
