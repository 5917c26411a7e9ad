/*
 * Drives the wave strip at the top of the screen, along with the stage bar, the boss button and
 * the theme colours. Two rows of icons are kept, one for the current round and one for the next;
 * they are created first, then given wave numbers, then marked by progress. baseWave, the
 * one-based wave of the first icon, links these steps: UpdateWaveGroupsAppearance sets it, and the
 * progress marks and the boss button's position read it.
 */
#include "app/TopUI.h"

#include "app/GameController.h"
#include "app/TopUIGroupBar.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "lib/AnimatorExtension.h"
#include "lib/RectTransformExtensions.h"
#include "lib/SetTextCore.h"
#include "lib/UIFillbar.h"
#include "meta/GoalUI.h"
#include "meta/PlayerController.h"
#include "meta/WorldMapButton.h"
#include "services/LocalizationChange.h"
#include "towers/TowerController.h"

#include <algorithm>

namespace vyr {

void TopUI::OnInitialize() {
    if (groupBar) {
        groupBar->Initialize(*this);
    }
    if (worldMapButton) {
        worldMapButton->Initialize(*this);
    }
    if (goalUI) {
        goalUI->Initialize(*this);
    }
    // The order matters: icons must exist before they are given waves, and baseWave must be set
    // before the boss button is placed.
    CreateWaveGroups();
    UpdateWaveGroupsAppearance();
    UpdateWaveGroupsActiveness();
    UpdateFightBossButtonVisibility();
    ListenToLanguage();
    InitializeStageProgressionBar();
    // Comes after the icons are made, because ApplyTheme colours only those that exist when it
    // runs.
    if (gameController && gameController->artSettings) {
        ApplyTheme(stage && stage->IsEventStage() ? ArtSettings().eventStageTheme : ArtSettings().darkTheme);
    }
}

void TopUI::ListenToLanguage() {
    // Drops the earlier registration first, so initialising again does not leave two listeners.
    StopListeningToLanguage();
    localization_ = gameController.full().localizationChange;
    if (localization_) {
        localization_->AddListener(this, &TopUI::RefreshDifficultyBadge);
    }
}

void TopUI::StopListeningToLanguage() {
    if (localization_) {
        // Removes from the object stored at registration, which need not be the one the game
        // controller holds now.
        localization_->RemoveListener(this, &TopUI::RefreshDifficultyBadge);
    }
    localization_.reset();
}

void TopUI::RefreshDifficultyBadge() {
    // Skipped while the button is not wanted; the badge is worked out afresh when the button is
    // shown.
    if (FightBossButtonWanted()) {
        UpdateFightBossDifficultyBadge();
    }
}

void TopUI::DestroyWaveGroups() {
    for (auto* row : {&groups, &groupsNextRound}) {
        for (const engine::Ref<TopUIGroup>& group : *row) {
            if (group) {
                // Gone from the strip at once; the object itself goes at the end of the frame.
                group->gameObject().SetActive(false);
                engine::Object::Destroy(&group->gameObject());
            }
        }
        row->clear();
    }
}

void TopUI::CreateWaveGroups() {
    // Every restart initialises the bar again: the icons of the last game go first.
    DestroyWaveGroups();
    // No stage or a negative count gives two empty rows.
    const int count = stage ? std::max(0, stage->InvasionWaveCount()) : 0;
    groups = CreateRow(count);
    groupsNextRound = CreateRow(count);
    if (!groupsNextRound.empty()) {
        // The later activeness updates touch only the current row, so the first icon of the next
        // one is marked here.
        groupsNextRound.front()->SetActiveness(TopUIGroup::Activeness::Active);
    }
}

// Makes up to count icons, the last one as the boss. A copy without a TopUIGroup is destroyed and
// skipped, so the row can end up shorter than count.
std::vector<engine::Ref<TopUIGroup>> TopUI::CreateRow(int count) {
    std::vector<engine::Ref<TopUIGroup>> row;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = engine::Object::Instantiate(waveGroupTemplate, spawnNodeGroups.get());
        TopUIGroup* group = copy.GetComponent<TopUIGroup>();
        if (group == nullptr) {
            engine::Object::Destroy(&copy);
            continue;
        }
        group->Initialize(*this,
                          i == count - 1 ? TopUIGroup::GroupType::Boss : TopUIGroup::GroupType::Regular);
        row.emplace_back(group);
    }
    return row;
}

void TopUI::UpdateWaveGroup(TopUIGroup& group, int waveOneBased, TowerType resistance, bool isBoss) {
    group.SetWaveNumber(waveOneBased);
    // A boss icon shows no resistance, whatever its wave has.
    group.SetResistance(isBoss ? TowerType::NONE : resistance);
    group.SetGroupType(isBoss ? TopUIGroup::GroupType::Boss : TopUIGroup::GroupType::Regular);
}

void TopUI::UpdateWaveGroupsAppearance() {
    if (!stage) {
        return;
    }
    // With a zero-based start of 10 and 5 icons, the current row stands for waves 11 to 15 and the
    // next for 16 to 20, which read entries 0 to 4 and 5 to 9 of waves.
    baseWave = stage->InvasionStartWaveZeroBased() + 1;
    const int count = static_cast<int>(groups.size());
    const std::vector<Wave> waves =
        levelManager ? levelManager->GenerateWavesForTopUI(*stage) : std::vector<Wave>{};
    const auto resistanceAt = [&waves](int index) {
        // The list is empty without a level manager and may be shorter than both rows; an entry
        // past its end counts as no resistance.
        return index < static_cast<int>(waves.size()) ? waves[static_cast<std::size_t>(index)].resistance
                                                      : TowerType::NONE;
    };
    for (int i = 0; i < count; ++i) {
        const int wave = baseWave + i;
        const bool isBoss =
            i == count - 1 || (!stage->IsEventStage() && wave == stage->StageEndWaveOneBased());
        const auto update = [&](TopUIGroup* group, int number, int waveIndex) {
            if (group == nullptr) {
                return;
            }
            const bool shown = stage->ShouldProgressShowWave(number);
            group->SetVisible(shown);
            if (shown) {
                UpdateWaveGroup(*group, number, resistanceAt(waveIndex), isBoss);
            }
        };
        update(groups[static_cast<std::size_t>(i)].get(), wave, i);
        if (i < static_cast<int>(groupsNextRound.size())) {
            update(groupsNextRound[static_cast<std::size_t>(i)].get(), wave + count, i + count);
        }
    }
    // baseWave may have moved, so the icons must be compared with the current wave again.
    UpdateWaveGroupsActiveness();
}

void TopUI::UpdateWaveGroupsActiveness() {
    if (stage) {
        // With baseWave 11 and a zero-based wave of 12, current is 13: icons 11 and 12 are
        // completed, 13 is active, 14 and 15 are faded.
        const int current = stage->WaveAllZeroBased() + 1;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (TopUIGroup* group = groups[i].get()) {
                const int wave = baseWave + static_cast<int>(i);
                group->SetActiveness(wave == current  ? TopUIGroup::Activeness::Active
                                     : wave > current ? TopUIGroup::Activeness::Faded
                                                      : TopUIGroup::Activeness::Completed);
            }
        }
    }
    UpdateProgression();
}

void TopUI::AnimateBarAndUpdateWaveGroups() {
    if (groupBar) {
        groupBar->AnimateWaveChange();
    }
    // Marks the two ends by position, without asking the stage for its wave as
    // UpdateWaveGroupsActiveness does.
    if (!groups.empty()) {
        if (groups.front()) {
            groups.front()->SetActiveness(TopUIGroup::Activeness::Active);
        }
        if (groups.back()) {
            groups.back()->SetActiveness(TopUIGroup::Activeness::Faded);
        }
    }
    UpdateProgression();
}

void TopUI::InitializeStageProgressionBar() {
    if (stageProgression && stage) {
        // Both ends are one-based: a StageStartWave() of 20 and an end of 30 make the bar run from
        // 21 to 30.
        stageProgression->SetBaseValue(static_cast<float>(stage->StageStartWave() + 1));
        stageProgression->SetTargetValue(static_cast<float>(stage->StageEndWaveOneBased()));
    }
    UpdateProgression();
}

void TopUI::UpdateProgression() {
    if (!stageProgression || !stage) {
        return;
    }
    stageProgression->gameObject().SetActive(stage->ShowProgession());
    // Tested after SetActive, since an inactive parent can still keep the bar hidden; the fill is
    // then left alone.
    if (stageProgression->gameObject().activeInHierarchy()) {
        const PlayerController* player = gameController ? gameController->playerController.get() : nullptr;
        stageProgression->SetFill(static_cast<float>(player != nullptr ? player->WaveOneBased() : 1));
    }
}

// True while the stage repeats its wave and no move to the next one has been requested.
bool TopUI::FightBossButtonWanted() const {
    return stage && stage->state.repeatCurrentWave && levelManager &&
           !levelManager->progressToNextWaveRequested;
}

void TopUI::UpdateFightBossButtonVisibility() {
    const bool shown = FightBossButtonWanted();
    if (fightBossButtonTransform) {
        fightBossButtonTransform->gameObject().SetActive(shown);
    }
    if (shown) {
        UpdateFightBossDifficultyBadge();
        PositionBossButton();
    } else {
        isBossFightEasy_ = false;
    }
}

void TopUI::UpdateFightBossDifficultyBadge() {
    if (!stage) {
        return;
    }
    const BigValue health = stage->GetBossHealth();
    const BigValue dps = towerController ? towerController->GetActiveTowersDPS(3) : BigValue();
    // Half the towers' damage per second counts as one hit: a health of 1000 and a dps of 100 give
    // 1000 / 50 = 20 hits.
    const int hits = (health / (dps / BigValue(2.0))).ToInt();
    isBossFightEasy_ = false;
    const auto& settings = GameSettings().topUI;
    const auto showBadge = [this](const std::string& term) {
        if (fightBossDifficultyBadge) {
            fightBossDifficultyBadge->SetActive(true);
        }
        if (fightBossDifficultyText) {
            fightBossDifficultyText->SetText(LocalizationChange::Translate(term));
        }
    };
    // HitsImpossible itself already counts as impossible, and HitsHard as hard; only fewer hits
    // than that are easy and hide the badge. With limits of 10 and 30, for example, 20 hits would
    // be hard.
    if (hits >= settings.HitsImpossible) {
        showBadge(bossDifficultyImpossible);
    } else if (hits < settings.HitsHard) {
        isBossFightEasy_ = true;
        if (fightBossDifficultyBadge) {
            fightBossDifficultyBadge->SetActive(false);
        }
    } else {
        showBadge(bossDifficultyHard);
    }
    if (bossFightAnimator) {
        bossFightAnimator->SetBool("CanDefeat", isBossFightEasy_);
    }
}

void TopUI::PositionBossButton() {
    const int count = static_cast<int>(groups.size());
    if (!fightBossButtonTransform || count == 0 || !stage) {
        return;
    }
    // Outside endless waves the button stands at the stage's end wave, capped at the last icon.
    // With 5 icons, baseWave 11 and an end of 13, slot is 2 and position 2.5 / 5 = 0.5, the middle
    // of that icon's share; in endless waves slot is 4 and position 0.9.
    const int slot =
        stage->IsInEndlessWave() ? count - 1 : std::min(count - 1, stage->StageEndWaveOneBased() - baseWave);
    const float position = (static_cast<float>(slot) + 0.5f) / static_cast<float>(count);
    RectTransformExtensions::SetAnchorX(*fightBossButtonTransform, position, position, 0.5f);
}

void TopUI::OnFightBossButtonClick() {
    if (gameController && levelManager) {
        levelManager->RequestProgressToNextWave();
    }
}

void TopUI::TriggerBossChestAppear() {
    AnimatorExtension::SetTrigger(bossChestAppearAnimator.get(), bossChestAppearTrigger);
}

void TopUI::ApplyTheme(const Theme& theme) {
    if (safeSpaceImage) {
        safeSpaceImage->SetColor(theme.secondaryTopUIColor);
    }
    // Loops over pointers to the members, so the Refs are not copied.
    for (const auto* image : {&safeSpaceEdgeImage, &barImage, &stageProgressionBarImage}) {
        if (*image) {
            (*image)->SetColor(theme.primaryTopUIColor);
        }
    }
    for (const auto* row : {&groups, &groupsNextRound}) {
        for (const auto& group : *row) {
            if (group) {
                group->ApplyTheme(theme);
            }
        }
    }
    if (goalUI) {
        goalUI->ApplyTheme(theme);
    }
    if (worldMapButton) {
        worldMapButton->ApplyTheme(theme);
    }
}

} // namespace vyr
