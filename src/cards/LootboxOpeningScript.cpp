/*
 * Runs the lootbox screen from picking a box to paying out its drops. OpenPage takes the player's
 * remote box or else grabs a lootbox, makes sure a roll is stored, and lets PrepReveal turn that
 * roll into a reveal order and counts per drop. StartCardReveal then shows the cards one by one in
 * a coroutine that ends in ShowOverview, where the player can reroll, earn extra cards or claim.
 * The roll stays with the player controller and is looked up through OpeningResult, while
 * displayState_, rerollBusy_, claimed_ and extraCardRVAwarded_ decide which step may run next.
 */
#include "cards/LootboxOpeningScript.h"

#include "cards/CardController.h"
#include "cards/CardEffectsController.h"
#include "cards/CardLootboxScript.h"
#include "cards/CardUIScript.h"
#include "economy/AddCardCurrencyResult.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_QuickShop.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/LootboxDefinition.h"
#include "game/ResourceItemType.h"
#include "lib/AnimatorExtension.h"
#include "lib/CameraShakeArray.h"
#include "lib/DevLog.h"
#include "lib/RandomExtensions.h"
#include "lib/ScreenInfo.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"
#include "services/HapticController.h"
#include "services/IAdController.h"
#include "services/RemoteController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <exception>

namespace vyr {

namespace {

// Each name is used twice, to register the method and to schedule it with Invoke, so both uses
// share one constant.
constexpr const char* EnableClickName = "EnableClick";
constexpr const char* EnableClaimButtonName = "EnableClaimButton";
const AnimatorParameter HideTrigger{"Hide"};
const AnimatorParameter ShowTrigger{"Show"};

std::string TypeName(LootBoxType type) {
    return EnumNameOrNumber(type);
}

} // namespace

LootboxOpeningScript::LootboxOpeningScript() {
    RegisterInvokable(EnableClickName, &LootboxOpeningScript::EnableClick);
    RegisterInvokable(EnableClaimButtonName, &LootboxOpeningScript::EnableClaimButton);
    // Called by name when the chest's opening animation ends.
    RegisterInvokable("StartCardReveal", &LootboxOpeningScript::StartCardReveal);
}

void LootboxOpeningScript::Awake() {
    InfoPopup::Awake();
    MakeViews();
}

void LootboxOpeningScript::OnInitialize() {
    InfoPopup::OnInitialize();
}

// Creates the card views up front, all inactive. A list that already has views is left alone, so
// calling this again adds no duplicates.
void LootboxOpeningScript::MakeViews() {
    const auto fill = [this](std::vector<engine::Ref<CardUIScript>>& views, int count,
                             const engine::Ref<engine::RectTransform>& holder) {
        if (!prefabCardUI || !views.empty()) {
            return;
        }
        for (int i = 0; i < count; ++i) {
            // Without a holder the view is created with no parent.
            if (CardUIScript* view =
                    engine::Object::Instantiate(*prefabCardUI, holder ? &holder->transform() : nullptr)) {
                view->gameObject().SetActive(false);
                views.emplace_back(view);
            }
        }
    };
    fill(overviewCards, overviewMax, overviewContent);
    fill(additionalCards, additionalMax, additionalContent);
    if (!lootCard && prefabLootCard) {
        // First among the screen's parts, so it is drawn beneath them.
        if (CardLootboxScript* card = engine::Object::Instantiate(*prefabLootCard, &transform())) {
            card->transform().SetAsFirstSibling();
            card->gameObject().SetActive(false);
            lootCard = card;
        }
    }
}

// ---- opening

void LootboxOpeningScript::OpenPage() {
    // The screen object can be opened again, so what the last box left behind is cleared before a
    // new one is chosen.
    overviewActive_ = false;
    extraCardRVAwarded_ = false;
    // A new box is not claimed yet, also when its reveal never runs.
    claimed_ = false;
    // A trigger still set from the last showing could fire as soon as the animator runs again.
    ResetTrigger(HideTrigger);
    ResetTrigger(openChestTrigger);
    ResetTrigger(overviewTrigger);
    UpdateLootboxCounters(0);
    IPlayerController* player = gameController ? gameController->playerController.context() : nullptr;
    if (player == nullptr) {
        CloseScreen();
        return;
    }
    chestToOpen_ = nullptr;
    // GetRemoteBox fills an existing object, so one is created first and dropped again below if
    // there is no remote box.
    remoteBox_.emplace();
    if (player->GetRemoteBox(*remoteBox_)) {
        chestToOpen_ = &*remoteBox_;
        displayState_ = DisplayState::FirstOpen;
        // With false, no roll is made here: the remote box must already have a stored result, or
        // PrepReveal gives it up.
        if (!PrepReveal(false)) {
            return;
        }
    } else {
        remoteBox_.reset();
        BaseLootboxDefinition* box = player->GrabLootbox();
        if (box == nullptr) {
            CloseScreen();
            return;
        }
        chestToOpen_ = box;
        if (dynamic_cast<LootboxDefinition*>(box) == nullptr) {
            // A plain remote definition cannot be opened here: given up like a broken box.
            DevLog::LogError(this, "Broken lootbox could not be fixed: {0}", box->Name());
            GiveUpBrokenBox();
            return;
        }
        displayState_ = DisplayState::FirstOpen;
        // A stored roll is reused, so reopening the same box shows the same drops. Only a box
        // without one is rolled here.
        if (LootBoxResult* saved = player->OpeningResultFor(*box); saved == nullptr) {
            RollLootbox();
        }
        if (!PrepReveal(true)) {
            return;
        }
    }
    // Chest art and reroll state depend on the box, so they wait until it has been chosen and its
    // roll accepted.
    SetRarity(chestToOpen_->BoxType());
    UpdateRerollAffordability();
    InfoPopup::OpenPage();
    // Taps are ignored until EnableClick runs, clickEnableAfter later.
    isVisible = false;
    Invoke(EnableClickName, clickEnableAfter);
    // A negative value means that no claim delay is running. RevealSequence sets the real time.
    claimTimer_ = -1.0;
    // Close and CloseScreen undo this pause, so every way out of the screen has to go through one
    // of them.
    if (AudioController* audio = audioController()) {
        audio->SetMusicPaused(true);
    }
}

// Rolls the current box and stores the result with the player, replacing any earlier roll. The
// game and player controllers must exist. A box that is not a LootboxDefinition is left unrolled,
// which PrepReveal then notices as a missing or mismatched result.
void LootboxOpeningScript::RollLootbox() {
    IPlayerController& player = *gameController->playerController;
    auto* box = const_cast<LootboxDefinition*>(dynamic_cast<const LootboxDefinition*>(chestToOpen_));
    if (box == nullptr) {
        return;
    }
    LootBoxData& data = GameSettings().lootboxes;
    // The drop table depends on both the count for this box type and the total number of boxes
    // opened.
    const LootDropTable& table =
        data.GetDefaultDroptable(player.GetBoxCount(box->BoxType()), player.TotalBoxesOpened());
    if (gameController->Cohort() == CohortType::NoLootboxRV && box == &data.giftBox) {
        box->RVAllowed = true;
        box->rerollAllowed = false;
    }
    player.SetOpeningResult(box->OpenUsing(*gameController, table), box);
    // Leaving SkipFillbar makes the next overview animate its fill bars again, which matters after
    // a reroll.
    displayState_ = DisplayState::Reveal;
}

// Turns the stored roll into revealOrder_ and the counters. On false the box has been given up and
// the screen closed, so the caller must return at once.
bool LootboxOpeningScript::PrepReveal(bool sizeCheck) {
    LootBoxResult* result = OpeningResult();
    // A missing roll, or one whose sizes don't fit the box, gets one new roll. If that fails the
    // check too, the box is given up, so there is no endless retry.
    if (sizeCheck && (result == nullptr || !result->CheckSizes(*chestToOpen_))) {
        RollLootbox();
        result = OpeningResult();
        if (result == nullptr || !result->CheckSizes(*chestToOpen_)) {
            DevLog::LogError(this, "Broken lootbox could not be fixed: {0}", chestToOpen_->Name());
            GiveUpBrokenBox();
            return false;
        }
    }
    // Reached with a null result only when sizeCheck is false, since the check above deals with
    // null itself.
    if (result == nullptr) {
        GiveUpBrokenBox();
        return false;
    }
    // A copy, because sorting or shuffling must not reorder the stored roll, from which the claim
    // is paid.
    revealOrder_ = result->resultRegular;
    revealOrder_.insert(revealOrder_.end(), result->resultPremium.begin(), result->resultPremium.end());
    if (GameSettings().lootboxes.sortCards) {
        // Lowest rarity value first, so the highest comes last: values 2, 0, 1, 0 become 0, 0, 1,
        // 2. Being stable, the sort keeps regular drops ahead of premium ones of equal rarity.
        std::stable_sort(revealOrder_.begin(), revealOrder_.end(),
                         [](const DropResult& a, const DropResult& b) {
                             return static_cast<int>(CardController::GetCardRarity(a.id)) <
                                    static_cast<int>(CardController::GetCardRarity(b.id));
                         });
    } else {
        RandomExtensions::Shuffle(revealOrder_);
    }
    cardAmounts_.clear();
    countedOrder_.clear();
    cardAmountsRV_.clear();
    countedOrderRV_.clear();
    countedOrderPremium_.clear();
    // Keeps a list of distinct drops in first-seen order beside the counter. The test must come
    // before AddCard, which raises the count: drops A, B, A give counts of 2 and 1 and the order
    // A, B.
    const auto count = [](CardCounter& counter, std::vector<DropResult>& order, const DropResult& drop) {
        if (counter.CountOf(drop) == 0) {
            order.push_back(drop);
        }
        counter.AddCard(drop);
    };
    const bool hasPremium = !result->resultPremium.empty();
    if (hasPremium && mergePremiumDropsWithNormal) {
        // An empty optional tells UpdateOverview that there is no separate premium section,
        // because those drops are already in the main counts.
        cardAmountsPremium_.reset();
        for (const std::vector<DropResult>* part : {&result->resultRegular, &result->resultPremium}) {
            for (const DropResult& drop : *part) {
                count(cardAmounts_, countedOrder_, drop);
            }
        }
    } else {
        // The counter exists exactly when there are premium drops, so the dereference in the loop
        // below runs only when it is set.
        cardAmountsPremium_ = hasPremium ? std::optional<CardCounter>(CardCounter()) : std::nullopt;
        for (const DropResult& drop : result->resultRegular) {
            count(cardAmounts_, countedOrder_, drop);
        }
        for (const DropResult& drop : result->resultPremium) {
            count(*cardAmountsPremium_, countedOrderPremium_, drop);
        }
    }
    return true;
}

// Marks the box as corrupted, clears the stored roll and closes. Saving comes after both changes
// so that the two are written together.
void LootboxOpeningScript::GiveUpBrokenBox() {
    IPlayerController& player = *gameController->playerController;
    extraCardRVAwarded_ = false;
    if (chestToOpen_ != nullptr) {
        player.MarkCorruptedBox(*chestToOpen_);
    }
    player.SetOpeningResult(std::nullopt, nullptr);
    gameController->Save();
    CloseScreen();
}

// ---- taps and the reveal

void LootboxOpeningScript::HandleUpdate() {
    // The tap is taken before the early return, so one made while the game is stopped or the
    // screen is covered is dropped and not replayed later.
    const bool tapped = tapPending_;
    tapPending_ = false;
    if (!gameController || !gameController->IsRunning() || under) {
        return;
    }
    if (isVisible && tapped) {
        // The same tap has two meanings: before the reveal it opens the chest, and afterwards it
        // goes to the card being shown.
        if (waitForUserClick_) {
            if (AudioController* audio = audioController()) {
                audio->PlayLootboxOpenSound();
            }
            SetTrigger(openChestTrigger);
        } else if (lootCard) {
            lootCard->OnClick();
        }
    }
    // Internet and ad availability can change while the overview is up, so the buttons are
    // refreshed on each update.
    if (overviewActive_) {
        UpdateButtonStates();
    }
}

void LootboxOpeningScript::EnableClick() {
    isVisible = true;
    waitForUserClick_ = true;
}

void LootboxOpeningScript::StartCardReveal() {
    // From here on, taps go to the card and no longer to the chest.
    waitForUserClick_ = false;
    StartCoroutine(RevealSequence());
}

// Shows each queued drop on the single lootCard and moves on when its spawning ends. A reroll or
// an awarded extra card changes revealOrder_ beforehand, and the next run of this coroutine plays
// the new order.
engine::Routine LootboxOpeningScript::RevealSequence() {
    // Rerolling becomes possible again once the new cards start to appear.
    rerollBusy_ = false;
    claimed_ = false;
    revealQueue_.clear();
    for (const DropResult& drop : revealOrder_) {
        // With groupDuplicates, a drop is queued only at its first appearance: A, B, A is shown as
        // A with amount 2 and then B with amount 1. Without it, three cards are shown with amount
        // 1 each.
        if (!GameSettings().lootboxes.groupDuplicates ||
            std::find(revealQueue_.begin(), revealQueue_.end(), drop) == revealQueue_.end()) {
            revealQueue_.push_back(drop);
        }
    }
    for (const DropResult& drop : revealQueue_) {
        // Without a card view, each drop just costs one frame, and the overview is still reached.
        if (!lootCard) {
            co_await engine::NextFrame{};
            continue;
        }
        lootCard->gameObject().SetActive(true);
        lootCard->Initialize(*this);
        // Counted in revealOrder_, because revealQueue_ has already lost the duplicates.
        const auto amount =
            static_cast<std::uint32_t>(GameSettings().lootboxes.groupDuplicates
                                           ? std::count(revealOrder_.begin(), revealOrder_.end(), drop)
                                           : 1);
        lootCard->Setup(gameController->cardController->GetCardState(drop.id), drop, amount);
        lootCard->parent = this;
        SetRevealEffects(drop.id);
        while (lootCard->IsSpawning()) {
            co_await engine::NextFrame{};
        }
        lootCard->gameObject().SetActive(false);
    }
    // Claims are held back from this moment, so that a tap meant for the last card does not close
    // the overview. Unscaled time keeps the delay independent of the game speed.
    claimTimer_ = engine::Time::unscaledTime() + claimDelay;
    ShowOverview();
}

// ---- the overview

void LootboxOpeningScript::ShowOverview() {
    // The cards are filled in before the trigger starts the overview animation.
    UpdateOverview();
    overviewActive_ = true;
    // While an extra card is on offer, the claim button stays disabled for claimButtonRVDelay
    // before EnableClaimButton turns it back on.
    if (IsExtraCardRVAllowed() && claimButton) {
        claimButton->SetInteractable(false);
        Invoke(EnableClaimButtonName, claimButtonRVDelay);
    }
    SetTrigger(overviewTrigger);
    if (!overviewContent) {
        return;
    }
    // A size of 9 gives the normal scale, while 10 on a 3x4 screen gives cardOverviewScale3x4. On
    // aspect ratios not named here, 10 or more leaves the scale as it was.
    if (cardAmounts_.size() < 10) {
        overviewContent->SetLocalScale(engine::Vector3::one());
    } else if (ScreenInfo::AspectRatio() == ScreenInfo::AspectRatioType::Port_3x4) {
        overviewContent->SetLocalScale(cardOverviewScale3x4);
    } else if (ScreenInfo::AspectRatio() == ScreenInfo::AspectRatioType::Port_2x3) {
        overviewContent->SetLocalScale(cardOverviewScale2x3);
    }
}

void LootboxOpeningScript::EnableClaimButton() {
    if (claimButton) {
        claimButton->SetInteractable(true);
    }
}

// Gives the distinct drops with a count above zero, sorted by id: ids 7, 3, 5 become 3, 5, 7.
// Drops that share an id but differ otherwise keep their first-seen order.
std::vector<DropResult> LootboxOpeningScript::Ordered(const CardCounter& amounts,
                                                      const std::vector<DropResult>& firstSeen) {
    std::vector<DropResult> entries;
    for (const DropResult& drop : firstSeen) {
        if (amounts.CountOf(drop) > 0) {
            entries.push_back(drop);
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const DropResult& a, const DropResult& b) {
        return static_cast<int>(a.id) < static_cast<int>(b.id);
    });
    return entries;
}

std::vector<DropResult> LootboxOpeningScript::OverviewEntries() const {
    return Ordered(cardAmounts_, countedOrder_);
}

void LootboxOpeningScript::UpdateOverview() {
    UpdateGemCounter();
    const std::vector<DropResult> entries = OverviewEntries();
    // Goes through all the views, also those beyond the last entry, so that leftovers from an
    // earlier overview are hidden.
    for (std::size_t i = 0; i < overviewCards.size(); ++i) {
        SetOverviewCardUI(overviewCards[i].get(), cardAmounts_, entries, static_cast<int>(i));
    }
    // Rewarded cards that are counted apart take the views after the main entries. With 6 entries,
    // view 6 shows rewarded drop 0, replacing the hiding done by the loop above.
    if (extraCardRVAwarded_ && !mergeRVDropsWithNormal) {
        const std::vector<DropResult> rewarded = Ordered(cardAmountsRV_, countedOrderRV_);
        for (std::size_t i = entries.size(); i < overviewCards.size(); ++i) {
            SetOverviewCardUI(overviewCards[i].get(), cardAmountsRV_, rewarded,
                              static_cast<int>(i - entries.size()));
        }
    }
    if (cardAmountsPremium_) {
        const std::vector<DropResult> extra = Ordered(*cardAmountsPremium_, countedOrderPremium_);
        for (std::size_t i = 0; i < additionalCards.size(); ++i) {
            SetOverviewCardUI(additionalCards[i].get(), *cardAmountsPremium_, extra, static_cast<int>(i));
        }
    }
    onIsShowingAdditionalCards.Invoke(cardAmountsPremium_.has_value());
    onRerollAllowed.Invoke(IsRerollAllowed());
    onRerollPrice.Invoke(CalculateRerollPrice().ToString());
    UpdateButtonStates();
    // The offset takes the box on screen out of the number, leaving the boxes still to come.
    UpdateLootboxCounters(1);
    // Set last, because the cards above read it to decide on the fill bar animation. It also tells
    // ClaimLootbox that the overview has been drawn.
    displayState_ = DisplayState::SkipFillbar;
}

void LootboxOpeningScript::SetOverviewCardUI(CardUIScript* ui, const CardCounter& amounts,
                                             const std::vector<DropResult>& order, int index) {
    if (ui == nullptr) {
        return;
    }
    // An index past the end is normal, as UpdateOverview offers every view. The view is hidden and
    // its click action removed.
    if (index < 0 || index >= std::ssize(order)) {
        ui->action = CardUIScript::ClickEventAction::None;
        ui->gameObject().SetActive(false);
        return;
    }
    const DropResult& drop = order[static_cast<std::size_t>(index)];
    ui->SetCardParticles(ParticleSetFor(drop.id));
    ui->gameObject().SetActive(true);
    ui->shouldAnimateFillbar = displayState_ != DisplayState::SkipFillbar;
    ui->Initialize(*this, drop, amounts.CountOf(drop));
}

CardParticle* LootboxOpeningScript::ParticleSetFor(CardID id) const {
    const CardEffectsController* effects = gameController ? gameController->CardEffects() : nullptr;
    return effects != nullptr ? effects->GetParticleSet(id, false) : nullptr;
}

// The caller must have checked lootCard, which is used here without a test.
void LootboxOpeningScript::SetRevealEffects(CardID id) {
    lootCard->SetCardParticles(ParticleSetFor(id), particleScale);
}

// Plays the first preset whose name contains the rarity's name, so the order of the array decides
// between several matches. With no match there is no shake.
void LootboxOpeningScript::StartScreenShake(CardRarity rarity) const {
    if (!screenshakes || !screenshakes->cameraShake) {
        return;
    }
    const std::string name = EnumNameOrNumber(rarity);
    for (const CameraShake::ShakeData& preset : screenshakes->array) {
        if (preset.name.find(name) != std::string::npos) {
            screenshakes->cameraShake->Shake(preset);
            return;
        }
    }
}

// Chooses where the rewarded video button goes. A Level_up box gets the top place on most screens
// but the side place on 3x4 and 2x3, and other types such as Gift get the side place.
bool LootboxOpeningScript::TopPlacement() const {
    if (chestToOpen_ == nullptr) {
        return false;
    }
    const LootBoxType type = chestToOpen_->BoxType();
    const ScreenInfo::AspectRatioType aspect = ScreenInfo::AspectRatio();
    return (type == LootBoxType::Level_up || type == LootBoxType::Boss_Defeated) &&
           aspect != ScreenInfo::AspectRatioType::Port_3x4 && aspect != ScreenInfo::AspectRatioType::Port_2x3;
}

// At most one of the four events is sent true. With top placement, an allowed video and no ad
// ready, that is onRVTopAllowedNoInternet. This variant therefore also appears when the device is
// online but no ad is available.
void LootboxOpeningScript::UpdateButtonStates() {
    const IAdController* ads = gameController ? gameController->AdController() : nullptr;
    const bool available =
        gameController && gameController->HasInternet() && ads != nullptr && ads->IsIncentivizedAvailable();
    const bool allowed = IsExtraCardRVAllowed();
    const bool top = TopPlacement();
    onRVTopAllowed.Invoke(top && available && allowed);
    onRVTopAllowedNoInternet.Invoke(top && allowed && !available);
    onRVSideAllowed.Invoke(!top && available && allowed);
    onRVSideAllowedNoInternet.Invoke(!top && allowed && !available);
}

void LootboxOpeningScript::UpdateRerollAffordability() {
    onRerollAffordable.Invoke(CanAffordReroll());
}

void LootboxOpeningScript::UpdateGemCounter() {
    if (setGemsAmount && gameController && gameController->premium) {
        setGemsAmount->SetTextNoFormat(gameController->premium->PremiumValueString());
    }
}

// The counter is hidden below 2 boxes. With 3 queued, offset 0 shows 3 and offset 1 shows 2.
void LootboxOpeningScript::UpdateLootboxCounters(int offset) {
    const int queued = LootboxQueueCounter();
    if (queued < 2) {
        showLootboxCounter.Invoke(false);
        return;
    }
    showLootboxCounter.Invoke(true);
    setLootboxCounter.Invoke(queued - offset);
}

// ---- covered by another page

void LootboxOpeningScript::TriggerHide() {
    onModalState.Invoke(false);
    onRerollAllowed.Invoke(false);
    onRVSideAllowed.Invoke(false);
    onRVTopAllowed.Invoke(false);
}

void LootboxOpeningScript::TriggerShow() {
    onModalState.Invoke(true);
}

void LootboxOpeningScript::UnhideFromUnder(InfoPopup& modal) {
    InfoPopup::UnhideFromUnder(modal);
    // TriggerHide switched these buttons off, and gems may have been bought meanwhile, so
    // permissions, affordability and the gem count are worked out afresh.
    onRerollAllowed.Invoke(IsRerollAllowed());
    UpdateRerollAffordability();
    const bool top = TopPlacement();
    onRVTopAllowed.Invoke(top && IsExtraCardRVAllowed());
    onRVSideAllowed.Invoke(!top && IsExtraCardRVAllowed());
    UpdateGemCounter();
}

// ---- reroll, rewarded cards and claim

void LootboxOpeningScript::RerollLootbox() {
    // The box is checked before anything is spent.
    if (!IsRerollAllowed()) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    // Kept in a variable so that the amount charged and the amount passed to the quick shop are
    // the same.
    const BigValue price = CalculateRerollPrice();
    PremiumCurrencyController* premium = gameController->premium.get();
    if (premium != nullptr &&
        premium->SpendPremiumCurrency(price, ResourceItemType::Reroll, TypeName(chestToOpen_->BoxType()))) {
        // Set only after the payment succeeds, so a failed purchase leaves the reroll available.
        // It blocks a second reroll until RevealSequence starts.
        rerollBusy_ = true;
        UpdateGemCounter();
        RollLootbox();
        if (!PrepReveal(true)) {
            return;
        }
        if (AudioController* audio = audioController()) {
            audio->PlayLootboxOpenSound();
        }
        // The animation starts only after PrepReveal has replaced the reveal order, so the old
        // cards are not shown again.
        SetTrigger(rerollTrigger);
        return;
    }
    // Nothing was spent and the roll is unchanged. The player is offered the quick shop for this
    // price instead.
    onRerollCantAfford.Invoke();
    if (UI_QuickShop* quickShop = InfoUI() != nullptr ? InfoUI()->getGems() : nullptr) {
        quickShop->ShowModal(CurrencyType::Hard, price, nullptr, true);
    }
}

void LootboxOpeningScript::ShowExtraCardRV() {
    if (!IsExtraCardRVAllowed()) {
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    // The reward comes through the callback, so asking for the video changes no counts yet. The
    // callback captures this, so the screen must still exist when it runs.
    gameController->ReceiveExtraLootboxCard([this] { OnExtraCardRVAwarded(); });
}

void LootboxOpeningScript::OnExtraCardRVAwarded() {
    // This one flag withdraws the offer and makes GrantClaim include the rewarded cards.
    extraCardRVAwarded_ = true;
    PrepExtraCardReveal();
    SetTrigger(extraCardTrigger);
}

void LootboxOpeningScript::PrepExtraCardReveal() {
    const LootBoxResult* result = OpeningResult();
    if (chestToOpen_ == nullptr || result == nullptr || !result->CheckSizes(*chestToOpen_) ||
        result->resultRV.empty()) {
        return;
    }
    // Replaces the order, so the next reveal shows just the rewarded cards.
    revealOrder_ = result->resultRV;
    for (const DropResult& drop : result->resultRV) {
        // These counts are added to what is there. When merged, a drop already counted twice goes
        // to 3 and keeps its place in the order, while a new one is appended.
        CardCounter& counter = mergeRVDropsWithNormal ? cardAmounts_ : cardAmountsRV_;
        std::vector<DropResult>& order = mergeRVDropsWithNormal ? countedOrder_ : countedOrderRV_;
        if (counter.CountOf(drop) == 0) {
            order.push_back(drop);
        }
        counter.AddCard(drop);
    }
}

void LootboxOpeningScript::ClaimLootbox() {
    // With claimDelay 2 and an overview reached at 100, claims before 102 are ignored. A set
    // rerollBusy_ skips the wait.
    if (claimTimer_ > 0.0 && engine::Time::unscaledTime() < claimTimer_ && !rerollBusy_) {
        return;
    }
    // The drops were already granted, so a further call only closes the screen.
    if (claimed_) {
        ForceClose();
        return;
    }
    // Blocks rerolling from here on, so the roll cannot be replaced while it is being claimed.
    rerollBusy_ = true;
    claimTimer_ = -1.0;
    // If the overview has not been drawn yet, this call draws it and stops. UpdateOverview sets
    // SkipFillbar, so the next call goes on to the claim.
    if (displayState_ != DisplayState::SkipFillbar) {
        UpdateOverview();
        return;
    }
    BlockInteractionGenericButton();
    PlayButtonSound();
    try {
        GrantClaim();
    } catch (const std::exception& e) {
        // The box and its roll stay where they were: the next showing resumes them.
        engine::Debug::LogError(std::string("Lootbox Claiming: ") + e.what(), this);
    }
    extraCardRVAwarded_ = false;
    CloseScreen();
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial != nullptr && tutorial->CurrentTutorial() == TutorialStage::OPENINGLOOTBOX1) {
        tutorial->StartBuyLootbox3();
    }
}

// Pays out the stored roll, removes the box, clears the roll and saves, in that order. A box that
// is no longer queued is not paid out, but its roll is still cleared.
void LootboxOpeningScript::GrantClaim() {
    IPlayerController& player = *gameController->playerController;
    const LootBoxResult* result = OpeningResult();
    if (result == nullptr || chestToOpen_ == nullptr) {
        return;
    }
    // Granted before the entry leaves the queue, so a grant that fails keeps the box and its roll.
    if (player.IsQueued(*chestToOpen_)) {
        // A mismatch is only logged at this point, and the drops in the stored roll are granted as
        // they are.
        if (!result->CheckSizes(*chestToOpen_)) {
            DevLog::LogWarning(this, "Lootbox size mismatch.");
        }
        // Everything goes into one list for a single AddCards call: 5 regular, 2 premium and 1
        // rewarded drop make 8. Rewarded drops join only if the video was awarded.
        std::vector<DropResult> drops = result->resultRegular;
        drops.insert(drops.end(), result->resultPremium.begin(), result->resultPremium.end());
        if (extraCardRVAwarded_) {
            drops.insert(drops.end(), result->resultRV.begin(), result->resultRV.end());
        }
        // AddCards returns the currency part of the drops, which takes effect only through
        // ApplyFromLootbox.
        const AddCardCurrencyResult currency = gameController->cardController->AddCards(drops);
        currency.ApplyFromLootbox(*gameController, TypeName(chestToOpen_->BoxType()));
        player.ConsumeLootbox(*chestToOpen_);
    }
    player.SetOpeningResult(std::nullopt, nullptr);
    gameController->Save();
    // Set last, so an exception in any step above leaves the box unclaimed.
    claimed_ = true;
}

// ---- closing

void LootboxOpeningScript::Close() {
    if (!AllowedToClose()) {
        return;
    }
    overviewActive_ = false;
    ResetTrigger(ShowTrigger);
    InfoPopup::Close();
    if (AudioController* audio = audioController()) {
        audio->SetMusicPaused(false);
    }
}

// Close does nothing when closing is not allowed, so that case is forced here and repeats the
// trigger reset and the music resume.
void LootboxOpeningScript::CloseScreen() {
    // The early closes come before the screen is the stack top; they must take it down all the same.
    overviewActive_ = false;
    if (AllowedToClose()) {
        Close();
        return;
    }
    ResetTrigger(ShowTrigger);
    ForceClose();
    if (AudioController* audio = audioController()) {
        audio->SetMusicPaused(false);
    }
}

bool LootboxOpeningScript::AllowedToClose() const {
    return InfoPopup::AllowedToClose();
}

// ---- queries

bool LootboxOpeningScript::IsRerollAllowed() const {
    return chestToOpen_ != nullptr && chestToOpen_->RerollAllowed() && !rerollBusy_;
}

bool LootboxOpeningScript::IsExtraCardRVAllowed() const {
    return chestToOpen_ != nullptr && chestToOpen_->IsRVAllowed() && !extraCardRVAwarded_;
}

// Without a player the count is 0, which hides the counter.
int LootboxOpeningScript::LootboxQueueCounter() const {
    const IPlayerController* player = gameController ? gameController->playerController.context() : nullptr;
    return player != nullptr ? player->LootboxQueueCount() : 0;
}

BigValue LootboxOpeningScript::CalculateRerollPrice() const {
    if (chestToOpen_ == nullptr) {
        return BigValue(ILootbox::NoRerollPrice);
    }
    return chestToOpen_->CalculateRerollPrice(gameController ? gameController->RemoteSettings() : nullptr,
                                              true);
}

bool LootboxOpeningScript::CanAffordReroll() const {
    const PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    return premium != nullptr && premium->CanAffordPremium(CalculateRerollPrice());
}

// Looked up on each call and not stored, because a reroll or a claim replaces the player's result
// and a kept pointer could go stale.
LootBoxResult* LootboxOpeningScript::OpeningResult() const {
    IPlayerController* player = gameController ? gameController->playerController.context() : nullptr;
    return player != nullptr && chestToOpen_ != nullptr ? player->OpeningResultFor(*chestToOpen_) : nullptr;
}

// ---- chest art and feedback

const LootboxOpeningScript::ChestRaritySetting& LootboxOpeningScript::ChestFor(LootBoxType type) const {
    switch (type) {
    case LootBoxType::Beginner:
        return chestBeginner;
    case LootBoxType::Intermediate:
        return chestIntermidiate;
    case LootBoxType::Master:
        return chestMaster;
    case LootBoxType::Gift:
    case LootBoxType::Reimbursement:
        return chestGift;
    case LootBoxType::Level_up:
        return chestLevelUp;
    case LootBoxType::Boss_Defeated:
        return chestBossDefeated;
    case LootBoxType::Stage_Completed:
        return chestStageCompleted;
    case LootBoxType::Stage_2:
        return chestStage2;
    case LootBoxType::Stage_3:
        return chestStage3;
    default:
        // Types without their own chest use the one for defaultFallback: set to Master, it gives
        // chestMaster. IAP_Payload stands for the beginner chest and ends the recursion, so any
        // other fallback must be one of the types listed above.
        return defaultFallback == LootBoxType::IAP_Payload ? chestBeginner : ChestFor(defaultFallback);
    }
}

void LootboxOpeningScript::SetRarity(LootBoxType type) {
    SetRarity(ChestFor(type));
}

void LootboxOpeningScript::SetRarity(const ChestRaritySetting& setting) {
    if (setChestTop) {
        setChestTop->sprite = setting.chestTop;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&setChestTop->transform())) {
            // Only the width comes from the setting, and the height keeps its current value.
            rect->SetSizeDelta({setting.chestTopWidth, rect->sizeDelta().y});
        }
    }
    // Pairs each image with the address of its sprite, so one loop handles all three and skips
    // images that are not set.
    for (const auto& [image, sprite] : {std::pair{setChestBottom.get(), &setting.chestBottom},
                                        std::pair{setCoinBasic.get(), &setting.coinBasic},
                                        std::pair{setCoinFlat.get(), &setting.coinFlat}}) {
        if (image != nullptr) {
            image->sprite = *sprite;
        }
    }
    if (setCoinTransform) {
        setCoinTransform->SetAnchoredPosition(setting.coinPos);
    }
}

void LootboxOpeningScript::FireHapticFeedback() {
    if (chestToOpen_ == nullptr || !gameController || !gameController->hapticController) {
        return;
    }
    const auto& haptics = GameSettings().hapticSettings;
    switch (chestToOpen_->BoxType()) {
    case LootBoxType::Beginner:
    case LootBoxType::Gift:
    case LootBoxType::Level_up:
    case LootBoxType::Boss_Defeated:
    case LootBoxType::Reimbursement:
        gameController->hapticController->Feedback(haptics.lootboxBeginner);
        break;
    case LootBoxType::Intermediate:
        gameController->hapticController->Feedback(haptics.lootboxIntermediate);
        break;
    case LootBoxType::Master:
        gameController->hapticController->Feedback(haptics.lootboxMaster);
        break;
    // Stage_Completed, Stage_2 and Stage_3 have chest art but no haptic feedback, so they end
    // here.
    default:
        break;
    }
}

void LootboxOpeningScript::TestTheBox() {
    if (gameController && gameController->playerController) {
        gameController->playerController->AddLootboxName(TestBoxNamed);
    }
}

void LootboxOpeningScript::SetTrigger(const AnimatorParameter& trigger) {
    AnimatorExtension::SetTrigger(animator.get(), trigger);
}

void LootboxOpeningScript::ResetTrigger(const AnimatorParameter& trigger) {
    AnimatorExtension::ResetTrigger(animator.get(), trigger);
}

} // namespace vyr
