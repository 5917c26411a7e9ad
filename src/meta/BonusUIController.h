#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/IBonusUIController.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace vyr {

enum class LazyScreens : std::int32_t;
class BonusButtonScript;
class BonusOverviewScript;
class BoostComboScript;
class MoneyBonusOverview;
class TowerBonusOverview;

// The bonus bar: the two timed boosts as the game controller reports them. It keeps no timer; each call
// becomes a designer event and is forwarded to the boost's overview popup while that popup is loaded.
class BonusUIController : public IBonusUIController {
public:
    engine::Ref<engine::GameObject> moneyBoostIndicator;
    engine::Ref<engine::GameObject> towerBoostIndicator;
    engine::Ref<BonusButtonScript> bonusMoney;
    engine::Ref<BonusButtonScript> bonusMoneyInactive;
    engine::Ref<BonusButtonScript> bonusMoneyExtend;
    engine::Ref<BonusButtonScript> bonusTowerSpeed;
    engine::Ref<BonusButtonScript> bonusTowerSpeedInactive;
    engine::Ref<BonusButtonScript> bonusTowerSpeedExtend;
    engine::Ref<engine::ParticleSystem> hyperModeMoney;
    // The segmented bars under the boost buttons. They are told the combo and the fill directly, before the
    // events' listeners: they only set their own fields and images, so the overviews looked up stay known.
    engine::Ref<BoostComboScript> moneyCombo;
    engine::Ref<BoostComboScript> towerSpeedCombo;

    engine::DesignerEvent<std::string> onStartMoneyBonus;
    engine::DesignerEvent<std::string> onStartTowerSpeedBonus;
    engine::DesignerEvent<std::string> onStartMoneyBonusOnLoad;
    engine::DesignerEvent<std::string> onStartTowerSpeedBonusOnLoad;
    engine::DesignerEvent<std::string> onExtendMoneyBonus;
    engine::DesignerEvent<std::string> onExtendTowerSpeedBonus;
    engine::DesignerEvent<std::string> onChangeMoneyBonusTimer;
    engine::DesignerEvent<std::string> onChangeTowerSpeedBonusTimer;
    engine::DesignerEvent<int> onChangeMoneyCombo;
    engine::DesignerEvent<int> onChangeTowerSpeedCombo;
    engine::DesignerEvent<int> onChangeMoneyBattery;
    engine::DesignerEvent<int> onChangeTowerSpeedBattery;
    engine::DesignerEvent<std::string> onOfferExtendMoneyBonus;
    engine::DesignerEvent<std::string> onOfferExtendTowerSpeedBonus;
    engine::DesignerEvent<> onEndMoneyBonus;
    engine::DesignerEvent<> onEndTowerSpeedBonus;
    engine::DesignerEvent<bool> onShowMoneyBonusWarning;
    engine::DesignerEvent<bool> onShowTowerSpeedBonusWarning;
    engine::DesignerEvent<float> onShowMoneyTimeFill;
    engine::DesignerEvent<float> onShowTowerSpeedTimeFill;
    // Raised once a rewarded video's reward has been paid (boosts, offline earnings, boss retry, extra
    // lootbox card).
    engine::Event<> onFinishedWatchingAd;

    bool moneyBonusScreenOpened = false;
    bool towerBonusScreenOpened = false;

    // "hh:MM:SS" from an hour on, else "mm:SS".
    static std::string TimeText(float seconds);

    void UpdateBoostIndicators();
    // One indicator's rule: shown once the first steps are done and enough waves cleared, while its
    // boost is off and its overview was not opened from the button since the boost last started.
    static bool IndicatorShows(bool firstStepsDone, int wavesCleared, int wavesNeeded, bool boostActive,
                               bool screenOpened);
    void UseMoneyBonus();
    void UseTowerSpeedBonus();

    void StartMoneyBonus(float seconds);
    void StartMoneyBonusOnLoad(float seconds);
    void ExtendMoneyBonus(float seconds);
    void UpdateMoneyBonusTimer(float seconds);
    void UpdateMoneyBonusCombo(int count);
    void UpdateMoneyBonusBattery(int stage);
    void OfferMoneyBonusExtend(float seconds);
    void EndMoneyBonus();
    void ShowMoneyBonusWarning(bool show);
    void ShowMoneyBonusTimeFill(float seconds);
    void UpdateMoneyBonusAmount(float seconds);
    void UpdateMoneyBonusTimerFill(float seconds);
    void VisualizeMoneyBonus(const std::string& text);
    void VisualizeAddedMoneyBonus(const std::string& text);

    void StartTowerSpeedBonus(float seconds);
    void StartTowerSpeedBonusOnLoad(float seconds);
    void ExtendTowerSpeedBonus(float seconds);
    void UpdateTowerSpeedBonusTimer(float seconds);
    void UpdateTowerSpeedBonusCombo(int count);
    void UpdateTowerSpeedBonusBattery(int stage);
    void OfferTowerSpeedBonusExtend(float seconds);
    void EndTowerSpeedBonus();
    void ShowTowerSpeedBonusWarning(bool show);
    void ShowTowerSpeedBonusTimeFill(float seconds);
    void UpdateTowerSpeedBonusAmount(float seconds);
    void UpdateTowerSpeedBonusTimerFill(float seconds);
    void VisualizeTowerSpeedBonus(const std::string& text);
    void VisualizeAddedTowerSpeedBonus(const std::string& text);

    // Inside an overview scope: whether the per-frame values of that boost (the combo, battery, amount,
    // timer, fill, warning and timer fill calls) would reach only its segmented bar: time still shown, no
    // listener on those events and no overview loaded. A look-up that would log is not made (false then).
    bool MoneyValuesReachOnlyTheBar(float shown);
    bool TowerSpeedValuesReachOnlyTheBar(float shown);
    // What those calls then do: the segmented bar takes the combo and the fill.
    void TellMoneyBar(int extensions, float shown);
    void TellTowerSpeedBar(int extensions, float shown);

    engine::Transform* TowerSpeedButtonTarget() const override;
    void FinishWatchingAd();
    void HandleLoad();
    void RecalculateMoneyBonus(int extensions);
    void RecalculateTowerBonus(int extensions);

    // The loaded overviews; null when not loaded (never loads one).
    MoneyBonusOverview* MoneyOverview() const;
    TowerBonusOverview* TowerOverview() const;

    // While one is open, an overview the bar has looked up is kept until the bar next calls out of itself
    // (raises an event someone listens to, tells an overview, sets an indicator): nothing else runs between
    // the calls of the controller's per-frame report, so nothing could change what the look-up reads.
    // Look-ups made from inside a call out are always made afresh.
    class OverviewScope {
    public:
        explicit OverviewScope(BonusUIController& bar);
        ~OverviewScope();
        OverviewScope(const OverviewScope&) = delete;
        OverviewScope& operator=(const OverviewScope&) = delete;

    private:
        engine::Ref<BonusUIController> bar_;
    };

protected:
    void OnInitialize() override;

private:
    // The last text of one timer: the controller reports the same seconds on most frames.
    struct TimeTextMemo {
        std::uint32_t bits = 0;
        bool set = false;
        std::string text;
    };
    static const std::string& MemoTimeText(TimeTextMemo& memo, float seconds);

    // An overview looked up inside a scope, and whether it is still known.
    template <class T>
    struct KnownOverview {
        bool known = false;
        T* page = nullptr;
    };
    template <class T>
    T* Look(KnownOverview<T>& known, LazyScreens screen);
    MoneyBonusOverview* MoneyPage();
    TowerBonusOverview* TowerPage();
    // Whether a look-up of that screen would find nothing without a word (a look-up that logs is not made).
    template <class T>
    bool QuietlyNone(KnownOverview<T>& known, LazyScreens screen);
    // Runs code outside the bar: what is known is forgotten before and after.
    template <class Call>
    void CallOut(Call&& call);
    template <class... Args, class... Values>
    void Raise(engine::DesignerEvent<Args...>& event, Values&&... values);
    template <class Page, class Call>
    void Tell(Page* page, Call&& call);
    void Forget();
    void ShowBoostIndicators();

    int overviewScopes_ = 0;
    int callingOut_ = 0;
    KnownOverview<MoneyBonusOverview> knownMoney_;
    KnownOverview<TowerBonusOverview> knownTower_;

    TimeTextMemo startMoneyText_;
    TimeTextMemo moneyTimerText_;
    TimeTextMemo startTowerText_;
    TimeTextMemo towerTimerText_;
};

} // namespace vyr
