#pragma once

#include "game/CardID.h"
#include "game/CardRarity.h"
#include "game/CohortType.h"

#include <optional>
#include <span>

namespace vyr {

class AdSettings;
class BigValue;
struct LootDropTable;
class ArtSettings;
class AudioController;
class GameSettings;
class IAdController;
class ISaveController;
class InfoPagesScript;
class IInfoScript;
class PageStack;
class RemoteController;
class TutorialController;
class UIResourced;
class UI_Particles;
class UI_TargetedParticles;
class UI_Tutorial;

// What the component bases, the popup base and the settings records ask of the game controller. The game
// controller fills it; the floor knows the controller itself only by a forward declaration.
class GameContext {
public:
    GameContext() = default;
    GameContext(const GameContext&) = default;
    GameContext& operator=(const GameContext&) = default;
    virtual ~GameContext() = default;

    virtual bool IsNotRunning() const = 0;
    virtual bool IsRunning() const = 0;
    virtual vyr::GameSettings& GameSettings() const = 0;
    // Throw engine::MissingReferenceException while the asset is not assigned.
    virtual vyr::ArtSettings& ArtSettingsAsset() const = 0;
    virtual TutorialController& TutorialComponent() const = 0;
    virtual ISaveController& Preferences() const = 0;
    virtual ISaveController& SaveGame() const = 0;
    virtual IAdController* AdController() const = 0;
    virtual RemoteController* RemoteSettings() const = 0;
    virtual vyr::AudioController* AudioController() const = 0;
    virtual bool IsCohort(std::span<const CohortType> tests) const = 0;

    // The button sound; nothing without the audio controller.
    virtual void PlayButtonSound() const = 0;
    virtual void BlockGenericButtonPress(float seconds) = 0;
    // A tutorial runs; it blocks queued pages, and the back key while it says so.
    virtual bool InTutorial() const = 0;
    virtual bool TutorialBlocksBackButton() const = 0;
    // The active stage's waves per invasion; none without an active stage.
    virtual std::optional<int> ActiveStageInvasionWaveCount() const = 0;

    // The card collection's draws for lootboxes and dropped cards; they throw
    // engine::MissingReferenceException while the card controller is missing.
    virtual void SetCardFallbacks(CardID random, CardID newCard, CardID duplicate) = 0;
    virtual BigValue CardValue(CardID id) const = 0;
    virtual CardID RandomCard(CardRarity rarity, const LootDropTable* dropTable,
                              std::span<const CardID> ignoreIDs) = 0;
    virtual CardID ReplaceIfMaxLevel(CardID card, const LootDropTable* dropTable,
                                     std::span<const CardID> ignoreIDs, int recursionProtection) = 0;
    virtual CardRarity RarityOf(CardID id) const = 0;

    // The information view and what its pages reach through it; each null while missing.
    virtual void OpenInfoBox() = 0;
    virtual IInfoScript* InfoView() const = 0;
    virtual PageStack* Pages() const = 0;
    virtual UIResourced* InfoViewResources() const = 0;
    virtual InfoPagesScript* InfoPages() const = 0;
    virtual UI_Tutorial* TutorialFocus() const = 0;
    virtual UI_Particles* ScreenParticles() const = 0;
    virtual UI_TargetedParticles* MediumCurrencyParticles() const = 0;
    virtual UI_TargetedParticles* HardCurrencyParticles() const = 0;
};

} // namespace vyr
