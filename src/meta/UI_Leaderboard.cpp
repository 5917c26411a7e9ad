/*
 * Builds the tournament board from the latest scores and keeps it current while the page is open.
 * Initialisation measures templates and viewports first, because content sizes and scroll
 * positions are computed from them. Opening the page fills the rows directly or, for a rank change
 * not yet shown, starts a coroutine that plays it and then fills them. The player's list row is
 * hidden and serves as an anchor, while a separate tracker is placed over it every frame. During
 * the travel, isBusyMoving hands the tracker from the frame update to the coroutine.
 */
#include "meta/UI_Leaderboard.h"

#include "economy/MediumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Mathf.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "engine/VerticalLayoutGroup.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IEventStageCore.h"
#include "game/IGameController.h"
#include "game/IStageController.h"
#include "lib/SetTextCore.h"
#include "meta/UI_Contestant.h"
#include "meta/UI_MilestoneBox.h"
#include "services/TimeFormatter.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>

namespace vyr {

namespace {

float Lerp(float from, float to, float f) {
    return from + (to - from) * f;
}

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float f) {
    return {Lerp(from.x, to.x, f), Lerp(from.y, to.y, f), Lerp(from.z, to.z, f)};
}

// A missing component or rectangle counts as height 0.
float Height(const engine::Component* component) {
    const engine::RectTransform* rect =
        component != nullptr ? engine::RectTransform::Of(component->gameObject()) : nullptr;
    return rect != nullptr ? rect->rect().height : 0.0f;
}

float Width(const engine::Component* component) {
    const engine::RectTransform* rect =
        component != nullptr ? engine::RectTransform::Of(component->gameObject()) : nullptr;
    return rect != nullptr ? rect->rect().width : 0.0f;
}

} // namespace

// With rows of 100, a viewport of 500 and a content of 3000, rising from 20 to 5 gives a start of
// 2000 - 500 = 1500, the old row at the bottom edge, and an end of 400, the new row at the top
// edge. Falling from 5 to 20 mirrors this: 400 to 1500. Equal ranks leave both values at the top
// of the row.
UI_Leaderboard::RankChangePlan UI_Leaderboard::PlanRankChange(int oldRank, int newRank, float entryHeight,
                                                              float viewportHeight, float contentHeight) {
    RankChangePlan plan;
    plan.start = static_cast<float>(oldRank - 1) * entryHeight;
    plan.end = static_cast<float>(newRank - 1) * entryHeight;
    // Compares the top edges of the two rows, so it must run before start or end is shifted to a
    // viewport edge. In the example 1900 and 400 lie 1500 apart, more than 500, so the list
    // scrolls; ranks 8 and 4 lie 400 apart and it stays put.
    plan.scrollAlong = std::fabs(plan.start - plan.end) > viewportHeight;
    if (oldRank < newRank) {
        plan.end = static_cast<float>(newRank) * entryHeight - viewportHeight;
    } else if (oldRank > newRank) {
        plan.start = static_cast<float>(oldRank) * entryHeight - viewportHeight;
    }
    // The furthest the list can scroll. The floor of 0 covers content shorter than the viewport
    // and keeps the bounds of std::clamp in order, which it requires.
    const float most = std::max(contentHeight - viewportHeight, 0.0f);
    plan.start = std::clamp(plan.start, 0.0f, most);
    plan.end = std::clamp(plan.end, 0.0f, most);
    plan.poof = newRank < oldRank;
    return plan;
}

// The argument is an index from 0: 5 gives 20 boxes, 30 gives 32, which are the boxes 0 to 31.
int UI_Leaderboard::MilestoneCount(int firstLockedMilestone) {
    return std::max(20, firstLockedMilestone + 2);
}

// 15 waves towards a milestone at 20 give 0.75, and 25 waves are capped at 1. The early return
// also keeps the division away from zero.
float UI_Leaderboard::WaveProgressFraction(int wavesReached, int nextMilestoneWave) {
    if (nextMilestoneWave <= 0) {
        return 1.0f;
    }
    return std::clamp(static_cast<float>(wavesReached) / static_cast<float>(nextMilestoneWave), 0.0f, 1.0f);
}

TournamentController* UI_Leaderboard::Tournament() const {
    return gameController ? gameController->tournament.get() : nullptr;
}

engine::Transform* UI_Leaderboard::PremiumCurrencyParticleTarget() const {
    return txtPremiumCurrency ? &txtPremiumCurrency->transform() : nullptr;
}

engine::Transform* UI_Leaderboard::MediumCurrencyParticleTarget() const {
    return txtMediumCurrency ? &txtMediumCurrency->transform() : nullptr;
}

// ---- building ----

void UI_Leaderboard::OnInitialize() {
    // Both entry sizes include the layout's spacing, so they are the distance from one entry to
    // the next. They must be set before the two Generate calls, which multiply them by the number
    // of entries.
    entryHeight = contestantTemplateSize.y + (contentLayout ? contentLayout->spacing : 0.0f);
    milestoneEntryWidth = milestoneTemplateSize.x + (milestoneLayout ? milestoneLayout->spacing : 0.0f);
    scrollViewportHeight = Height(scrollRect.get());
    milestoneViewportWidth = Width(milestoneScrollRect.get());
    GenerateLeaderboard();
    GenerateMilestones();
    UpdatePremiumCurrency(gameController->PremiumCurrencyString());
}

// The template must carry a UI_Contestant, since the component found on the new object is returned
// by reference.
UI_Contestant& UI_Leaderboard::CreateContestant() {
    engine::GameObject& row = engine::Object::Instantiate(contestantTemplate, content.get());
    return *row.GetComponent<UI_Contestant>();
}

UI_MilestoneBox& UI_Leaderboard::CreateMilestone() {
    engine::GameObject& box = engine::Object::Instantiate(milestoneTemplate, milestoneContent.get());
    return *box.GetComponent<UI_MilestoneBox>();
}

void UI_Leaderboard::FindSceneLinks() {
    // Emptied first, so running this again does not list a row twice. Children without a
    // UI_Contestant are passed over.
    contestants.clear();
    if (!content) {
        return;
    }
    for (int i = 0; i < content->childCount(); ++i) {
        if (UI_Contestant* row = content->GetChild(i)->gameObject().GetComponent<UI_Contestant>()) {
            contestants.emplace_back(*row);
        }
    }
}

// Matches the number of rows to the latest scores by adding or removing at the end, so existing
// rows are reused. Without scores the list ends up empty. The names and rewards come later, from
// UpdateLeaderboardContestants.
void UI_Leaderboard::GenerateLeaderboard() {
    const TournamentController* tournament = Tournament();
    const std::size_t rows =
        tournament != nullptr && tournament->latestScores ? tournament->latestScores->size() : 0;
    while (contestants.size() < rows) {
        contestants.emplace_back(CreateContestant());
    }
    while (contestants.size() > rows) {
        // The object is reached through the last list entry, so the entry is popped only after the
        // destruction is requested.
        if (contestants.back()) {
            contestants.back()->gameObject().SetActive(false);
            engine::Object::Destroy(&contestants.back()->gameObject());
        }
        contestants.pop_back();
    }
    for (std::size_t i = 0; i < rows; ++i) {
        const int index = static_cast<int>(i);
        contestants[i]->Initialize(*this, UI_Contestant::StyleOf(index), index + 1);
    }
    const int padding = GameSettings().uiSettings.leaderboard.contestantPaddingBottom;
    // The padding counts rows, not units of length: 20 rows with a padding of 2 and an entry
    // height of 110 give a content height of 2420.
    UpdateBoardContentSize(entryHeight * static_cast<float>(static_cast<int>(rows) + padding));
    // Hidden until a fill finds the player among the rows and switches it on again.
    if (playerTracker) {
        playerTracker->gameObject().SetActive(false);
    }
    LayOut();
}

void UI_Leaderboard::GenerateMilestones() {
    TournamentController* tournament = Tournament();
    // A negative index is treated as 0, which leads to the minimum number of boxes.
    const int locked = tournament != nullptr ? std::max(tournament->FirstLockedMilestoneIndex(), 0) : 0;
    const int count = MilestoneCount(locked);
    while (static_cast<int>(milestones.size()) < count) {
        milestones.emplace_back(CreateMilestone());
    }
    while (static_cast<int>(milestones.size()) > count) {
        if (milestones.back()) {
            milestones.back()->gameObject().SetActive(false);
            engine::Object::Destroy(&milestones.back()->gameObject());
        }
        milestones.pop_back();
    }
    const TournamentSettings& settings = GameSettings().Tournaments();
    // The existing boxes are initialised again too, so their waves and rewards follow the current
    // settings.
    for (int i = 0; i < count; ++i) {
        milestones[static_cast<std::size_t>(i)]->Initialize(*this, settings.GetNextRewardWave(i), i,
                                                            settings.GetNextReward(i));
    }
    UpdateMilestoneContentSize(milestoneEntryWidth * static_cast<float>(count));
    LayOut();
}

void UI_Leaderboard::LayOut() {
    if (contentLayout) {
        contentLayout->SetLayoutVertical();
    }
    if (milestoneLayout) {
        milestoneLayout->SetLayoutHorizontal();
    }
}

void UI_Leaderboard::UpdateBoardContentSize(float height) {
    if (content) {
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

void UI_Leaderboard::UpdateMilestoneContentSize(float width) {
    if (milestoneContent) {
        milestoneContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }
}

// ---- opening and closing ----

void UI_Leaderboard::OpenPage() {
    UpdateLeaderboard();
    UpdateWaveProgression();
    if (MediumCurrencyController* medium = gameController->mediumCurrency.get()) {
        // Opening the page again without a close in between must not add a second listener.
        if (!listening_) {
            medium->onCurrencyChangedSimple.AddListener(this, &UI_Leaderboard::OnMediumCurrencyChanged);
            listening_ = true;
        }
        // The event reports changes only, so the present balance is written once by hand.
        OnMediumCurrencyChanged(medium->MediumCurrencyString());
    }
    InfoPopup::OpenPage();
    const TournamentController* tournament = Tournament();
    if (tournament != nullptr && tournament->CurrentTournament() && txtUnit) {
        if (const auto* info = tournament->Tournaments().GetInfo(tournament->CurrentTournament()->type)) {
            txtUnit->SetText(info->Unit());
        }
    }
    for (const engine::Ref<UI_MilestoneBox>& box : milestones) {
        if (box) {
            box->OnShow();
        }
    }
    // With no tournament, or a negative index because nothing can be claimed, the strip centres on
    // the first box.
    CenterMilestoneStrip(tournament != nullptr ? std::max(tournament->FirstClaimableMilestoneIndex(), 0) : 0);
    UpdatePremiumCurrency(gameController->PremiumCurrencyString());
}

// Shifts the content until the middle of the box meets the middle of the viewport. With an entry
// width of 200 and a viewport of 1000, box 3 has its middle at 700; the result is -600 + 500 - 100
// = -200, which moves it to 500. For box 0 the shift is +400.
void UI_Leaderboard::CenterMilestoneStrip(int index) {
    if (!milestoneContent) {
        return;
    }
    engine::Vector2 position = milestoneContent->anchoredPosition();
    position.x = -static_cast<float>(index) * milestoneEntryWidth + milestoneViewportWidth / 2.0f -
                 milestoneEntryWidth / 2.0f;
    milestoneContent->SetAnchoredPosition(position);
}

// While the milestone tutorial is running the page stays open, even if the base class would let it
// close.
bool UI_Leaderboard::AllowedToClose() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    const bool milestoneHint = tutorial != nullptr && tutorial->CurrentTutorial() == TutorialStage::MILESTONE;
    return InfoPopup::AllowedToClose() && !milestoneHint;
}

void UI_Leaderboard::Close() {
    // A refused close must return before StopListening, because the page stays open and its
    // balance still has to follow changes.
    if (!AllowedToClose()) {
        return;
    }
    InfoPopup::Close();
    StopListening();
}

// Covers a page destroyed while still open, which would otherwise leave the currency event calling
// a listener that is gone.
void UI_Leaderboard::OnDestroy() {
    StopListening();
    InfoPopup::OnDestroy();
}

// Can be called repeatedly: after the first call the flag is down and nothing is removed. The flag
// also falls when the currency controller no longer exists.
void UI_Leaderboard::StopListening() {
    MediumCurrencyController* medium = gameController ? gameController->mediumCurrency.get() : nullptr;
    if (listening_ && medium != nullptr) {
        medium->onCurrencyChangedSimple.RemoveListener(this, &UI_Leaderboard::OnMediumCurrencyChanged);
    }
    listening_ = false;
}

void UI_Leaderboard::UpdatePremiumCurrency(const std::string& text) {
    if (txtPremiumCurrency) {
        txtPremiumCurrency->SetText(text);
    }
}

void UI_Leaderboard::OnMediumCurrencyChanged(const std::string& text) {
    if (txtMediumCurrency) {
        txtMediumCurrency->SetText(text);
    }
}

// ---- rows ----

void UI_Leaderboard::UpdateLeaderboard() {
    const TournamentController* tournament = Tournament();
    const std::vector<TournamentController::ContestantScore> rows =
        tournament != nullptr && tournament->latestScores
            ? *tournament->latestScores
            : std::vector<TournamentController::ContestantScore>{};
    const LeaderboardAnimationType animation = GameSettings().uiSettings.leaderboard.generalAnimation;
    // The rows are filled at once when the change was already played or the settings do not
    // animate on opening. Only the remaining case goes on to the coroutine.
    if (tournament == nullptr || tournament->ShownRankChange() ||
        animation != LeaderboardAnimationType::OpenMenu) {
        UpdateLeaderboardContestants(rows);
        return;
    }
    // The smaller of the two sizes bounds both ranks, which is what lets the coroutine use newRank
    // - 1 as an index into contestants without checking it again.
    const int count = static_cast<int>(std::min(rows.size(), contestants.size()));
    const int newRank = tournament->PlayerRank();
    const int oldRank = tournament->PreviousPosition();
    // A place outside the rows (0 after a restart before the next tournament) cannot be shown moving.
    if (oldRank < 1 || oldRank > count || newRank < 1 || newRank > count) {
        UpdateLeaderboardContestants(rows);
        return;
    }
    // The coroutine takes the rows by value, so its copy survives after this function returns and
    // is not affected by newer scores.
    StartCoroutine(RankChangeSequence(rows, newRank, oldRank));
}

// The player's entry is drawn by playerAlwaysVisible, while the list row at that place becomes the
// hidden anchor. Without that widget the player is drawn in the list like the others, no anchor is
// set and the tracker stays hidden.
void UI_Leaderboard::UpdateLeaderboardContestants(
    const std::vector<TournamentController::ContestantScore>& rows) {
    // Cleared first, so a board without the player does not keep the anchor of an earlier fill.
    playerInContent = nullptr;
    const std::size_t count = std::min(rows.size(), contestants.size());
    for (std::size_t i = 0; i < count; ++i) {
        UI_Contestant* row = contestants[i].get();
        if (row == nullptr) {
            continue;
        }
        const TournamentController::ContestantScore& data = rows[i];
        UI_Contestant* shown = row;
        if (data.isPlayer && playerAlwaysVisible) {
            playerInContent = *row;
            playerAlwaysVisible->Initialize(*this, *row);
            shown = playerAlwaysVisible.get();
        }
        // The rank comes from the position in the vector, so the caller's order decides it.
        // UpdateData also shows the row again, which brings back one that was hidden as the anchor
        // last time.
        shown->UpdateData(data, static_cast<int>(i) + 1);
    }
    if (playerInContent) {
        playerInContent->ShowContent(UI_Contestant::ContentState::Hide);
    }
    // Without a player row there is nothing to track.
    if (playerTracker) {
        playerTracker->gameObject().SetActive(static_cast<bool>(playerInContent));
    }
    // The layout must be done before the tracker is placed, since its position is read from the
    // anchor row.
    LayOut();
    UpdatePlayerTrackerPosition();
}

// Rebuilds the order from before the change by moving only the player; the others keep their new
// scores and relative order. The position is an index from 0: with A B P C D and position 4,
// removing P leaves A B C D, and inserting at 4 gives A B C D P.
void UI_Leaderboard::ShowOldLeaderboard(std::vector<TournamentController::ContestantScore> rows,
                                        int oldPlayerPosition) {
    const auto player =
        std::find_if(rows.begin(), rows.end(),
                     [](const TournamentController::ContestantScore& row) { return row.isPlayer; });
    if (player != rows.end() && !rows.empty()) {
        // Copied before the erase, which invalidates the iterator.
        const TournamentController::ContestantScore own = *player;
        rows.erase(player);
        // The limit is the size after the erase, so the highest allowed position appends the
        // player at the end.
        const auto at =
            std::clamp<std::ptrdiff_t>(oldPlayerPosition, 0, static_cast<std::ptrdiff_t>(rows.size()));
        rows.insert(rows.begin() + at, own);
    }
    UpdateLeaderboardContestants(rows);
}

float UI_Leaderboard::ContentPosition() const {
    return content ? content->anchoredPosition().y : 0.0f;
}

void UI_Leaderboard::SetContentPosition(float y) {
    if (content) {
        engine::Vector2 position = content->anchoredPosition();
        position.y = y;
        content->SetAnchoredPosition(position);
    }
}

// ---- every frame ----

void UI_Leaderboard::HandleUpdate() {
    if (!isVisible) {
        return;
    }
    // During the travel this call would pull the tracker back to the anchor, which still stands at
    // the old place.
    if (!isBusyMoving) {
        UpdatePlayerTrackerPosition();
    }
    const TournamentController* tournament = Tournament();
    if (txtTimeLeft && tournament != nullptr) {
        const TimeSpan left = tournament->TimeLeft();
        // Exactly zero already counts as ended.
        txtTimeLeft->SetText(left > TimeSpan::zero() ? TimeFormatter::Format(left, true)
                                                     : std::string("Ended"));
    }
}

void UI_Leaderboard::UpdatePlayerTrackerPosition() {
    if (playerInContent) {
        UpdatePlayerTrackerPosition(playerInContent->transform().position());
    }
}

void UI_Leaderboard::UpdatePlayerTrackerPosition(engine::Vector3 target) {
    const engine::RectTransform* viewport =
        scrollRect ? engine::RectTransform::Of(scrollRect->gameObject()) : nullptr;
    if (!playerTracker || viewport == nullptr) {
        return;
    }
    std::array<engine::Vector3, 4> corners;
    viewport->GetWorldCorners(corners);
    // Taking the lowest and highest corner avoids relying on the order in which the corners are
    // returned.
    float bottom = corners[0].y;
    float top = corners[0].y;
    for (const engine::Vector3& corner : corners) {
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    // The corners are in world units but entryHeight is in local ones, so the row's world scale
    // converts it. With a height of 110, a scale of 0.5 and a viewport from 0 to 400, half is 27.5
    // and the tracker's centre stays between 27.5 and 372.5; a target of 600 stops at 372.5.
    const float scale = playerInContent ? playerInContent->transform().lossyScale().y : 1.0f;
    const float half = entryHeight / 2.0f * scale;
    // A viewport lower than a row keeps the row at its bottom edge.
    target.y = std::max(std::min(target.y, top - half), bottom + half);
    playerTracker->SetPosition(target);
}

// ---- the rank change ----

engine::Routine UI_Leaderboard::RankChangeSequence(std::vector<TournamentController::ContestantScore> rows,
                                                   int newRank, int oldRank) {
    // The player cannot drag the list while the sequence sets its scroll position; it is switched
    // on again at the end.
    if (scrollRect) {
        scrollRect->SetEnabled(false);
    }
    isBusyAnimating = true;
    const float contentHeight = content ? content->rect().height : 0.0f;
    const RankChangePlan plan =
        PlanRankChange(oldRank, newRank, entryHeight, scrollViewportHeight, contentHeight);
    // Puts the old order on screen first, so playerInContent is the row at the old place. The
    // subtraction turns the rank into an index.
    ShowOldLeaderboard(rows, oldRank - 1);
    SetContentPosition(plan.start);
    LayOut();
    const auto& art = ArtSettings().ui.leaderboard;
    co_await engine::WaitForSeconds(art.openLength);

    // Both points are read after the opening wait and with the list at plan.start. The destination
    // is the row at the new place, which still shows another contestant.
    const engine::Vector3 from =
        playerInContent ? playerInContent->transform().position() : engine::Vector3::zero();
    UI_Contestant* destination = contestants[static_cast<std::size_t>(newRank - 1)].get();
    const engine::Vector3 to = destination != nullptr ? destination->transform().position() : from;
    if (playerInContent) {
        playerInContent->ShowContent(UI_Contestant::ContentState::Hide);
    }
    const auto scaleTracker = [this](float scale) {
        if (playerTracker) {
            playerTracker->SetLocalScale({scale, scale, scale});
        }
    };
    float f = 0.0f;
    while (f < 1.0f) {
        // The speed is a rate per second, so a speed of 2 takes half a second. The cap at 1 makes
        // the last step land exactly on the target value; the two loops below work the same way.
        f = std::min(f + engine::Time::deltaTime() * art.playerScaleUpSpeed, 1.0f);
        scaleTracker(Lerp(1.0f, art.playerMaxScale, f));
        co_await engine::NextFrame{};
    }
    // Raised only now, so during the growing phase the frame update still keeps the tracker on its
    // anchor.
    isBusyMoving = true;
    f = 0.0f;
    while (f < 1.0f) {
        f = std::min(f + engine::Time::deltaTime() * art.playerMovementSpeed, 1.0f);
        if (plan.scrollAlong) {
            SetContentPosition(Lerp(plan.start, plan.end, f));
        }
        // The target may lie far outside the viewport, because it was measured before scrolling;
        // the overload holds the tracker at the edge. Rising from 20 to 5, it reaches the top edge
        // and waits there while the list brings row 5 to the same edge.
        UpdatePlayerTrackerPosition(Lerp(from, to, f));
        co_await engine::NextFrame{};
    }
    if (plan.poof && playerPoof) {
        playerPoof->Play();
    }
    f = 0.0f;
    while (f < 1.0f) {
        f = std::min(f + engine::Time::deltaTime() * art.playerScaleDownSpeed, 1.0f);
        scaleTracker(Lerp(art.playerMaxScale, 1.0f, f));
        // The last step does not wait, so the final rows are drawn in the same frame in which the
        // tracker is back at normal size.
        if (f < 1.0f) {
            co_await engine::NextFrame{};
        }
    }
    // Nothing waits between here and the refill below, so no frame update can move the tracker
    // back to the old anchor.
    isBusyMoving = false;
    if (playerInContent) {
        // Must precede the refill, which makes another row the anchor.
        playerInContent->ResetHeight();
    }
    UpdateLeaderboardContestants(rows);
    if (TournamentController* tournament = Tournament()) {
        // Set only once the sequence has run through, so one that is cut short leaves the change
        // marked as not shown. Later openings then fill the rows directly.
        tournament->SetShownRankChange(true);
    }
    isBusyAnimating = false;
    if (scrollRect) {
        scrollRect->SetEnabled(true);
    }
}

// ---- wave progress ----

void UI_Leaderboard::UpdateWaveProgression() {
    const TournamentController* tournament = Tournament();
    if (tournament == nullptr) {
        onSetWaveProgression.Invoke(0.0f);
        return;
    }
    const TournamentSettings& settings = tournament->Tournaments();
    // The bar aims at the first locked milestone; a negative index falls back to the first one.
    const int next = settings.GetNextRewardWave(std::max(tournament->FirstLockedMilestoneIndex(), 0));
    int waves = 0;
    // A running event stage knows the current count. The cast yields null for another kind of
    // stage or none, and the count then comes from the saved state of the tournament's stage.
    if (const auto* eventStage =
            dynamic_cast<const IEventStageCore*>(gameController->stageActive.context())) {
        waves = eventStage->WaveTotal();
    } else if (tournament->CurrentTournament()) {
        const TournamentSettings::Tournament& current = *tournament->CurrentTournament();
        const std::string* name = settings.GetEventStageName(current.StageType());
        // Without a stage name or a saved state the count stays 0.
        if (name != nullptr) {
            const auto stored = IStageController::LoadEventStageState(current.type, *name, SaveGame());
            waves = stored ? stored->waveTotal : 0;
        }
    }
    onSetWaveProgression.Invoke(WaveProgressFraction(waves, next));
}

} // namespace vyr
