#pragma once

#include "engine/Color.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace vyr {

class SetTextCore;
struct DropResult;
class CardParticle;
class CardState;
struct CardVisual;

// Base of every card view: frame and colour by rarity, art, name, level, the copies bar and the
// markers. Most of what a view shows is raised through its hooks, on which the template hangs labels
// and images. A view holds no saved data; a loot set-up may attach a fresh record to its card state.
class BaseCardScript : public GameBehaviour {
public:
    BaseCardScript();

    std::shared_ptr<CardState> card;
    engine::Ref<engine::Image> bannerOutline;
    engine::Ref<engine::Image> cardBase;
    engine::Ref<engine::Image> cardBanner;
    engine::Ref<engine::Image> cardLevelIndicator;
    // Also the parent of the particle set.
    engine::Ref<engine::Image> towerVisual;
    engine::Ref<engine::Transform> towerProgressBar;
    engine::Ref<engine::Image> towerProgressFill;
    engine::Ref<engine::Image> towerProgressFillNew;
    engine::Ref<engine::Image> towerProgressFillComplete;
    engine::Ref<engine::Image> towerProgressFillMaxLevel;
    engine::Ref<engine::Image> lockedOverlay;
    engine::Ref<engine::Image> upgradeIndicator;
    engine::Ref<engine::Image> maxedMask;
    engine::Ref<engine::Image> maxedFlair;
    bool useRarityColourForFlair = true;
    // The set currently attached; it may have been lent on to another view since.
    engine::Ref<CardParticle> towerParticles;
    float currentFillDelay = 0.1f;
    float currentFillTime = 0.2f;
    // {0} copies before adding, {1} copies required, {2} copies added, {3} copies after adding.
    std::string formatAvailable = "{0}/{1}";
    std::string formatOldDuplicates = "{0}/{1}";
    std::string formatNewDuplicates = "{3}/{1}";
    float newProgress = 0.0f;
    std::uint64_t newAmount = 0;
    std::uint64_t cardsNeeded = 0;
    bool IsStageLocked = false;
    bool shouldAnimateFillbar = true;
    bool isHidden = false;
    bool wasHidden = false;

    engine::DesignerEvent<std::string> onChangeTitle;
    engine::DesignerEvent<int> onChangeLevel;
    engine::DesignerEvent<std::string> onChangeRarity;
    engine::DesignerEvent<engine::Color> onChangeRarityColor;
    engine::DesignerEvent<std::string> onChangeProgress;
    engine::DesignerEvent<float> onChangeCurrentFill;
    engine::DesignerEvent<float> onChangeCurrentFillNew;
    engine::DesignerEvent<float> onCurrentFillAnimated;
    engine::DesignerEvent<> onCurrentFillDoneAndFull;
    engine::DesignerEvent<bool> onNewCard;
    engine::DesignerEvent<bool> onHasDuplicates;
    engine::DesignerEvent<int> onChangeDuplicates;
    engine::DesignerEvent<int> onChangeDuplicatesTotal;
    engine::DesignerEvent<bool> setLockedStatus;
    engine::DesignerEvent<int> setLockedStageID;

    // Copies being added by the current event (a lootbox).
    virtual std::uint32_t Added() const { return added_; }
    void SetAdded(std::uint32_t added) { added_ = added; }
    // `nonLootcard`: a view of the collection, a panel or the shop rather than of a lootbox.
    virtual void SetupBase(std::shared_ptr<CardState> shown, bool nonLootcard);
    // `amount` copies arrive, `counted` of which the bar already shows.
    void LootCardSetup(std::uint32_t amount, int counted);
    void ShowProgression(bool show);
    void SetProgress(std::uint64_t begin, std::uint64_t required);
    void SetProgressAnimated(std::uint64_t begin, std::uint64_t add, std::uint64_t required);
    void MarkAsNew(bool markNew);
    void NonLootCardSetup(bool markNewAsNew);
    void SetMultiplier(int amount, bool alwaysShow);
    void SetCardParticles(CardParticle* particle);
    void SetCardParticles(CardParticle* particle, engine::Vector3 scale);
    void SetCardParticleScale(engine::Vector3 scale);
    // The stage that unlocks a tower card; 0 for every other card.
    int GetStageUnlocked() const;
    void UpdateLockedStageIndicator();
    std::uint64_t UpdateCardsNeeded();
    // Named for the delayed start of the fill.
    void AnimateFillBar();
    void SetFillbarFinalState(float fill);

protected:
    void OnInitialize() override {}
    // The engine's per-frame call: applies the requested hiding of the particle set.
    void Update() override;

    // The value labels an item card shows; the grid views and the reveal card both carry them.
    struct ItemValueParts {
        engine::GameObject* money = nullptr;
        engine::GameObject* gems = nullptr;
        SetTextCore* mediumCurrency = nullptr;
        engine::DesignerEvent<std::string>* onMoney = nullptr;
        engine::DesignerEvent<std::string>* onGems = nullptr;
    };
    static void HideItemValues(const ItemValueParts& parts);
    // Hides the progression and shows the drop's value by the card's item kind.
    void ShowItemValue(const ItemValueParts& parts, const CardState& shown, const DropResult& dropInfo);

    // The record's spare copies; 0 without a record.
    std::uint64_t Available() const;
    bool HasRecord() const;
    bool IsMaxLevel() const;
    static void SetShown(engine::Component* part, bool shown);

private:
    void ApplyStageLock(bool nonLootcard);
    void ApplyRarityVisual(const CardVisual* visual);
    void ApplyTexts();
    void ApplyMaxLevelParts(const CardVisual* visual);
    void ShowCompleteFill(bool shown);
    void RaiseProgress(const std::string& format, std::uint64_t begin, std::uint64_t required,
                       std::uint64_t add, std::uint64_t after);
    engine::Routine _FillSequence(float fill);

    std::uint32_t added_ = 0;
};

} // namespace vyr
