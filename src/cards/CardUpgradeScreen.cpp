/*
 * Plays one card's level-up as a timed coroutine and closes the screen at its end. ShowModal
 * stores the card, PrepareScreen fills in name, art, old level and bars, and _Sequence then shows
 * the bars, raises the level text, grows the bars and hides them. Waits and bars take their pace
 * from Speed(), so a touch release seen in HandleUpdate quickens a run that is already under way.
 */
#include "cards/CardUpgradeScreen.h"

#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Time.h"
#include "game/CardData.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"
#include "services/CardSetup.h"
#include "towers/CardState.h"
#include "towers/UpgradeStatistic.h"

#include <utility>

namespace vyr {

void CardUpgradeScreen::OnInitialize() {
    InfoPopup::OnInitialize();
    for (const engine::Ref<UpgradeStatistic>& bar : stats) {
        if (bar) {
            bar->Initialize(*this);
        }
    }
}

void CardUpgradeScreen::ShowModal(std::shared_ptr<CardState> upgraded) {
    InfoPopup::ShowModal(false);
    card = std::move(upgraded);
    PrepareScreen();
}

void CardUpgradeScreen::PrepareScreen() {
    if (!card || card->data == nullptr) {
        return;
    }
    if (card->definition != nullptr) {
        onSetTowerName.Invoke(card->definition->LocalizedName());
        if (towerVisual) {
            towerVisual->sprite = card->definition->cardVisual;
        }
    }
    // The record is raised already: its zero-based level is the old level as the player counts.
    if (towerLevelText) {
        towerLevelText->SetText(card->data->level);
    }
    for (const engine::Ref<UpgradeStatistic>& bar : stats) {
        if (bar) {
            bar->Prepare(*card);
        }
    }
    // On an inactive object the coroutine is not started: the parts are filled in, but no bar
    // plays and the closing at the end of the sequence does not come.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_Sequence());
    }
}

void CardUpgradeScreen::HandleUpdate() {
    InfoPopup::HandleUpdate();
    const engine::EventSystem* events = engine::EventSystem::current();
    if (isVisible && events != nullptr && events->ReleasedThisFrame()) {
        SetHurry(true);
    }
}

void CardUpgradeScreen::SetHurry(bool hurry) {
    hurry_ = hurry;
    for (const engine::Ref<UpgradeStatistic>& bar : stats) {
        if (bar) {
            bar->SetSpeed(Speed());
        }
    }
}

engine::Routine CardUpgradeScreen::_Wait(float seconds) {
    // The speed is read again each frame, so a release in mid-wait shortens the rest: 0.3 s left
    // at the default speed-up of 10 takes about 0.03 s. Zero or less returns without waiting a
    // frame.
    for (float left = seconds; left > 0.0f; left -= engine::Time::deltaTime() * Speed()) {
        co_await engine::NextFrame{};
    }
}

engine::Routine CardUpgradeScreen::_Sequence() {
    SetHurry(false);
    co_await _Wait(showDelay);
    for (const engine::Ref<UpgradeStatistic>& bar : stats) {
        co_await engine::NextFrame{};
        if (!bar || !bar->IsUsed()) {
            continue;
        }
        bar->ShowBar();
        // A release after this point reaches the bar through SetHurry.
        bar->SetSpeed(Speed());
        // Polled here rather than through a wait's condition: a handle captured by a condition in a
        // co_await expression is released once too often by the compiler this is built with.
        while (bar && !bar->IsReady()) {
            co_await engine::NextFrame{};
        }
    }
    co_await _Wait(levelUpDelay);
    if (const AudioController* audio = audioController()) {
        audio->PlayUpgradeTowerLevelSound();
    }
    onUpgradeLevel.Invoke();
    if (towerLevelText && card && card->data != nullptr) {
        // A record at level 4 reads 4 up to here and 5 from here on.
        towerLevelText->SetText(card->data->level + 1);
    }
    co_await _Wait(upgradeDelay);
    for (const engine::Ref<UpgradeStatistic>& bar : stats) {
        if (bar && bar->IsUsed()) {
            bar->Upgrade();
            while (bar && !bar->IsDone()) {
                co_await engine::NextFrame{};
            }
        }
    }
    // Drops the hurry gathered so far, so the end wait starts at normal speed.
    SetHurry(false);
    co_await _Wait(endDelay);
    for (const engine::Ref<UpgradeStatistic>& bar : stats) {
        if (bar && bar->IsUsed()) {
            bar->Hide();
        }
    }
    Close();
}

} // namespace vyr
