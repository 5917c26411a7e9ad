#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/TowerType.h"
#include "lib/BigValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class CollectionUIController;
struct CardData;
class FirstStageScript;
class GameController;
class InfoPopup;
class StageScript;
class TowerBase;
class WorldMapController;
class TowerLocationScript;
class TowerSpotController;

// A player that plays the game through the event system, as a finger would: it answers open pages (tapping
// what the tutorial points at on them first), follows the tutorial's hands and buy hint, merges equal towers,
// moves stash towers onto free board spots or onto weaker board towers, taps the buy button whenever a tower
// is affordable and the stash has room, calls the boss while the stage repeats the wave before it (again
// after a lost boss once its board shoots harder than at the last call, a while has passed or the boss-retry
// hint points at it), and with a full stash and nothing else to do throws the weakest stash tower away to buy
// another. With offers accepted it taps bags and boost buttons that are available. It waits while touches are
// blocked and never calls the board directly. On the world map it taps the world-map button's newly-unlocked
// marks to get there, waits while the map's input is locked, follows the tutorial pointer, taps the newly
// unlocked island (else the current one) and presses "Play".
class AutoPlayer : public engine::MonoBehaviour {
public:
    struct Move {
        enum class Kind { None, Answer, Drag, FightBoss, Buy };
        Kind kind = Kind::None;
        // Drag: from the tower to the spot; Answer, FightBoss and Buy: the button (none for the back key).
        const engine::Transform* from = nullptr;
        const engine::Transform* to = nullptr;
        const engine::GameObject* button = nullptr;
        // Placing: the board spot the drag is to fill.
        const TowerLocationScript* spot = nullptr;
        // A card errand the move starts (opening the collection for it) or finishes (the swap or upgrade).
        CardID errandCard = CardID::INVALID;
        bool errandUpgrade = false;
        // A shop errand: the box to buy with gems.
        bool errandShop = false;
        bool errandDone = false;
        // A tap on a boost button.
        bool boost = false;
        // A drag between two screen points (a scroll), instead of between from and to.
        bool onScreen = false;
        engine::Vector2 fromPoint;
        engine::Vector2 toPoint;
        std::string what;
    };

    engine::Ref<GameController> game;
    // Set on the world map instead of the game.
    engine::Ref<WorldMapController> worldMap;
    // Offers and rewarded-video prompts: accepted, or declined (the default).
    bool acceptOffers = false;
    // Engine seconds between two moves, so that each touch gets its frames.
    float thinkInterval = 0.2f;
    // Engine seconds after a boss call before the same board calls it again.
    float bossRetrySeconds = 300.0f;
    // How much harder the board must shoot than at the last call before a lost boss is called again.
    float bossPowerGain = 1.25f;
    // Engine seconds a card errand may take before it is given up, and how long a given-up card then waits.
    float errandSeconds = 20.0f;
    float errandRetrySeconds = 600.0f;
    // Engine seconds a spot that a drop did not fill is left alone.
    float refusedSpotSeconds = 120.0f;

    // What it would do now.
    Move Decide() const;
    // Of one tower: damage over its attack interval.
    static BigValue DamagePerSecond(const TowerBase& tower);
    // Whether the tower's card lets it attack creeps of that kind.
    static bool CanHit(const TowerBase& tower, TowerType kind);
    const Move& LastMove() const { return lastMove_; }
    int MovesMade() const { return movesMade_; }
    // A drag is under way (its press, move and release take frames of their own).
    bool Touching() const { return dragPhase_ > 0; }

protected:
    void Update() override;

private:
    Move AnswerPage() const;
    // A wait for a video that offers its abort button is given up, as a player does.
    Move AbortAdWait() const;
    // The answer of a player prompt; null for any other page.
    const engine::GameObject* PromptAnswer(const InfoPopup& page) const;
    // The control of the page the tutorial points at: the pressing hand's target, the card under the
    // collection's hand, the collection's close button under its exit hand; null when none is pointed at.
    const engine::GameObject* TutorialPointer(const InfoPopup& page) const;
    // On the switch-card page that the tutorial keeps open: the slot that takes the new card.
    const engine::GameObject* SwapAnswer(const InfoPopup& page) const;
    // The button under the bottom bar's tutorial hand; none while it hides.
    Move FollowBottomBarPointer() const;
    Move FollowTutorial() const;
    // The stage as the first island's, or null.
    const FirstStageScript* FirstStage(const StageScript& stage) const;
    Move CallBoss() const;
    Move MergeTowers() const;
    Move PlaceTower() const;
    Move UpgradeBoard() const;
    Move BuyTower() const;
    Move BankTower() const;
    Move SellTower() const;
    Move OpenWorldMap() const;
    Move TapBag() const;
    // Accepting offers, during the battle: a boost button that reports its boost available (not running at
    // full strength) is tapped; its page's video is then accepted like any offer.
    Move UseBoost() const;
    Move PlayMap() const;
    // In the collection, as a player does between waves: equips an owned card of a family the stage's
    // creeps call for (anti-air for flying creeps, armour breaking for armoured ones) when no card of it is
    // equipped, and upgrades the equipped, roulette and stash cards whose copies and medium currency suffice.
    Move CardErrand() const;
    // The card to see to next, or INVALID; upgrade says whether it is an upgrade rather than an equip.
    CardID WantedCard(bool& upgrade) const;
    bool GivenUp(CardID card) const;
    bool ShopRefused() const;
    // Whether the gems earned pay for a box: the dearest such box, and its buy button when the shop page
    // is given and shows it.
    bool BoxToBuy(const InfoPopup* shopPage, int& boxIndex, const engine::GameObject*& button) const;
    // The same for a daily deal paid with the medium currency.
    bool DealToBuy(const InfoPopup* shopPage, int& dealIndex, const engine::GameObject*& button) const;
    // On the switch page: the slot the new card takes (the lowest card of a family the stage does not
    // call for, STC last).
    const engine::GameObject* SlotToReplace(const InfoPopup& page) const;
    Move ScrollToCard(const CollectionUIController& collection, const engine::GameObject& card,
                      Move tap) const;
    // Gives up an errand that has taken too long.
    void CheckErrand();
    Move DecideNow() const;
    // The first of those choices that makes a move, tried in order; none when none does.
    template <Move (AutoPlayer::*Choice)() const, Move (AutoPlayer::*... Rest)() const>
    Move FirstMove() const;
    // DamagePerSecond, worked out once per decision and again only when the tower's damage or interval
    // changed.
    BigValue PowerOf(const TowerBase& tower) const;
    // The free tower on those spots with the least (weakest) or the most damage per second against creeps
    // of that kind; towers below another of their kind there are passed over for an incoming tower of
    // another kind.
    const TowerBase* Extreme(const std::vector<engine::Ref<TowerLocationScript>>& spots, bool weakest,
                             TowerType kind, const TowerBase* incoming) const;
    // Whether the board now shoots bossPowerGain times as hard as then (and harder at all).
    bool Stronger(const BigValue& now, const BigValue& then) const;
    // The towers on the spots Extreme looks at, read once per look.
    struct SpotTower {
        const TowerBase* tower;
        TowerType type;
        int level;
        bool free;
    };
    mutable std::vector<SpotTower> spotTowers_;
    // Whether another tower of those has the same kind and a higher level.
    bool InChain(const SpotTower& tower) const;
    // PowerOf against creeps of that kind: nothing when the tower cannot attack them.
    BigValue PowerFor(const TowerBase& tower, TowerType kind) const;
    TowerType NextWaveKind() const;
    bool StageSends(TowerType kind) const;
    // The stage sends flying creeps and an anti-air card is equipped.
    bool AntiAirStage() const;
    bool Refused(const TowerLocationScript& spot) const;
    bool UnderInterface(const engine::Transform& transform) const;
    // After a placing drag: a spot left empty is refused for a while.
    void CheckPlacement();
    // What Extreme over those spots would report without deciding anything: a free tower without its
    // card says so on each read.
    void ReportUnreadable(const std::vector<engine::Ref<TowerLocationScript>>& spots) const;
    // Whether the board's stash is full, read once per decision.
    bool StashFull(const TowerSpotController& board) const;
    // What the towers of one kind on those spots deal per second together.
    BigValue KindPower(const std::vector<engine::Ref<TowerLocationScript>>& spots, TowerType kind) const;
    // What the board's towers deal per second together.
    BigValue BoardPower() const;
    void Make(const Move& move);
    // Where a world object is on the screen, through the main camera.
    engine::Vector2 ScreenPoint(const engine::Transform& transform) const;
    void StepDrag();

    Move lastMove_;
    int movesMade_ = 0;
    // Answers in a row that were the same as the one before.
    int repeatedAnswers_ = 0;
    float waited_ = 0.0f;
    // A drag takes three frames: press on the tower, move to the spot, release.
    int dragPhase_ = 0;
    engine::Vector2 dragTo_;
    // The last boss call: the invasion it was for, the board's power and the engine time then.
    struct BossCall {
        int invasion = -1;
        BigValue power;
        double time = 0.0;
    };
    std::optional<BossCall> lastBossCall_;
    engine::Ref<const TowerLocationScript> placingOn_;
    struct CardErrandState {
        CardID card = CardID::INVALID;
        bool upgrade = false;
        bool shop = false;
        double since = 0.0;
    };
    CardErrandState errand_;
    // The gems, medium currency and engine time at the last purchase in the shop.
    struct ShopBuy {
        BigValue gems;
        BigValue medium;
        double time = 0.0;
    };
    std::optional<ShopBuy> lastShopBuy_;
    std::vector<std::pair<CardID, double>> givenUp_;
    bool placeCheckDue_ = false;
    struct RefusedSpot {
        const TowerLocationScript* spot;
        double time;
    };
    std::vector<RefusedSpot> refusedSpots_;
    // The bag tapped last and when: one tap per bag while it stays out.
    const engine::Transform* tappedBag_ = nullptr;
    double tappedBagTime_ = 0.0;
    // The boost button tapped last and when: a button whose page did not open is left alone a while.
    const engine::GameObject* tappedBoost_ = nullptr;
    double tappedBoostTime_ = 0.0;
    // A tower's damage per second with the damage and interval it came from (as bits) and the decision
    // that last read it.
    struct Power {
        const TowerBase* tower = nullptr;
        std::uint64_t damageBits = 0;
        std::int64_t damageExponent = 0;
        std::uint32_t intervalBits = 0;
        BigValue perSecond;
        unsigned decision = 0;
    };
    mutable std::vector<Power> powers_;
    // Where the next look-up starts.
    mutable std::size_t nextPower_ = 0;
    // Counts up on entering and on leaving Decide (odd while deciding), so a value read in one decision is
    // never taken for read in the next or outside one.
    mutable unsigned decision_ = 0;
    // The board's free towers in spot order, for the merge search (kept to save allocating it each time).
    struct FreeTower {
        std::size_t spot;
        const TowerBase* tower;
        TowerType type;
        int level;
    };
    mutable std::vector<FreeTower> freeTowers_;
    // The last StashFull answer: the board and decision it was read for.
    struct StashRead {
        const TowerSpotController* board = nullptr;
        unsigned decision = 0;
        bool full = false;
    };
    mutable StashRead stashFull_;
    // Strengths PowerOf worked out without keeping them (each such read may report).
    mutable unsigned freshPowerReads_ = 0;
    // The KindPower sums of the decision under way: only towers change them, and none changes while a
    // decision is made.
    struct KindSum {
        const std::vector<engine::Ref<TowerLocationScript>>* spots = nullptr;
        TowerType kind = TowerType::NONE;
        unsigned decision = 0;
        BigValue sum;
    };
    mutable std::vector<KindSum> kindSums_;
    // The creep kinds the stage sends (a bit per kind), listed for that decision.
    struct SentKinds {
        unsigned decision = 0;
        std::uint32_t kinds = 0;
    };
    mutable SentKinds sentKinds_;
    // WantedCard's list of the owned tower cards with their records, kinds and rarities (kept to save
    // allocating it each time).
    struct OwnedTowerCard {
        CardID id;
        TowerType type;
        CardRarity rarity;
        CardData* data;
    };
    mutable std::vector<OwnedTowerCard> ownedTowerCards_;
    // The family and rarity of each identity the collection held at that place in the last walk over it:
    // both follow from the identity alone, so they are worked out again only for another identity.
    struct CardKind {
        CardID id = CardID::INVALID;
        TowerType type = TowerType::NONE;
        CardRarity rarity = CardRarity::Common;
    };
    mutable std::vector<CardKind> cardKinds_;
    // Works the kind of the identity at that place out and keeps it there.
    const CardKind& KindAt(std::size_t place, CardID id) const;
    // The stage FirstStage last cast and what the cast gave.
    mutable engine::Ref<const StageScript> castStage_;
    mutable const FirstStageScript* castFirst_ = nullptr;
};

} // namespace vyr
