/*
 * Fills one part of a store offer: its border and background, picture, amount or box name, and
 * rarity banner. Setup takes picture and banner term from the art settings when a game is present,
 * while SetupA and SetupB use the picture and term of the part settings. All three apply
 * SetupTheme and then SetupPart, which hands the picture to SetupContent.
 */
#include "economy/UI_OfferPart.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "game/ArtSettings.h"
#include "game/CardVisual.h"
#include "game/IGameController.h"
#include "game/OfferArtSettingsObject.h"
#include "game/OfferSettings.h"
#include "lib/SetTextCore.h"
#include "services/SetTextI2.h"

#include <cctype>
#include <string>

namespace vyr {

namespace {

// The flags are tested bit by bit, so one value can switch on both Shine and Ping.
bool Has(PackBorderAnimation flags, PackBorderAnimation flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

void Show(const engine::Ref<SetTextCore>& text, bool shown) {
    if (text) {
        text->gameObject().SetActive(shown);
    }
}

} // namespace

void UI_OfferPart::Setup(const IAPOfferPackData& data, const OfferSettings& visuals,
                         const std::optional<IAPOfferPack::BoxMetaData>& boxMetaData, OfferPartID part) {
    const OfferPartSettings& settings = part == OfferPartID::A ? visuals.partA_A : visuals.partA_B;
    const bool banner = part == OfferPartID::A ? data.showBannerA : data.showBannerB;
    // Without the game there is no art to read: the part keeps its settings' own picture.
    OfferPartContent content{settings.prefab, {}};
    const vyr::IGameController* game = gameController.context();
    const OfferArtSettingsObject* art = game != nullptr ? &ArtSettings().offers : nullptr;
    if (art != nullptr) {
        content = art->GetOfferPart(*game, data, boxMetaData, part);
    }
    // This term stands unless box metadata and art settings are both present; then the term for
    // the box's highest rarity replaces it.
    std::string term = settings.termBannerRarity;
    int special = 0;
    if (boxMetaData) {
        const CardRarity highest = boxMetaData->Highest();
        if (art != nullptr) {
            term = art->GetTerm(highest);
        }
        // If CountOf returns 3, the banner shows 3. With the banner switched off the count becomes
        // 0, which makes SetupPart hide it.
        special = banner ? boxMetaData->CountOf(highest) : 0;
    }
    SetupTheme(settings);
    SetupPart(settings, content, data, term, special, part);
    // This has to follow SetupPart, which gives a lootbox banner the settings' colorRarity; the
    // colour of the highest rarity then replaces it.
    if (boxMetaData && special > 0 && setRarityBanner && game != nullptr) {
        if (const CardVisual* visual = ArtSettings().GetCardVisual(boxMetaData->Highest())) {
            setRarityBanner->SetColor(visual->colour);
        }
    }
}

void UI_OfferPart::SetupA(const IAPOfferPackData& data, const OfferSettings& visuals, OfferVisualType type,
                          int specialCards) {
    // The first letter of the settings follows the visual type and the last one the part: Variant
    // reads partB_A here and partB_B in SetupB.
    const OfferPartSettings& settings = type == OfferVisualType::Variant ? visuals.partB_A : visuals.partA_A;
    SetupTheme(settings);
    SetupPart(settings, {settings.prefab, {}}, data, settings.termBannerRarity, specialCards, OfferPartID::A);
}

void UI_OfferPart::SetupB(const IAPOfferPackData& data, const OfferSettings& visuals, OfferVisualType type,
                          int specialCards) {
    const OfferPartSettings& settings = type == OfferVisualType::Variant ? visuals.partB_B : visuals.partA_B;
    SetupTheme(settings);
    SetupPart(settings, {settings.prefab, {}}, data, settings.termBannerRarity, specialCards, OfferPartID::B);
}

// Both animations are set explicitly on or off, so a part that is set up again does not keep the
// border effects of its previous offer.
void UI_OfferPart::SetupTheme(const OfferPartSettings& settings) {
    if (borderShine) {
        borderShine->gameObject().SetActive(Has(settings.animateBorder, PackBorderAnimation::Shine));
    }
    if (animatedBorder) {
        const bool ping = Has(settings.animateBorder, PackBorderAnimation::Ping);
        animatedBorder->gameObject().SetActive(ping);
        if (ping) {
            animatedBorder->SetColor(settings.colorPing);
        }
    }
    if (background) {
        background->SetColor(settings.colorBackground);
    }
    if (border) {
        border->SetColor(settings.colorBorder);
    }
}

std::string UI_OfferPart::LootboxName(const IAPOfferPackData::LootboxDrop& box, int amount) {
    // "Master_Box" reads "Master box".
    std::string name = box.lootbox;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '_') {
            name[i] = ' ';
        } else if (i > 0 && name[i - 1] == ' ') {
            // The previous character has already been rewritten, so at the "B" of "Master_Box" it
            // is a space and the letter is lowered. The first letter of the name keeps its case.
            name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        }
    }
    if (name.empty()) {
        name = "Box";
    } else if (name.find("box") == std::string::npos && name.find("Box") == std::string::npos) {
        name += " box"; // "Beginner" reads "Beginner box", as in the shop
    }
    // An amount of 3 with "Master_Box" gives "3 × Master box"; an amount of 1 or less gives the
    // name alone.
    return amount > 1 ? std::to_string(amount) + " \u00D7 " + name : name;
}

void UI_OfferPart::SetupPart(const OfferPartSettings& settings, const OfferPartContent& content,
                             const IAPOfferPackData& data, const std::string& bannerTerm,
                             int specialCardAmount, OfferPartID part) {
    using PackType = IAPOfferPackData::PackType;
    const PackType type = part == OfferPartID::A ? data.valueTypeA : data.valueTypeB;
    const int amount = part == OfferPartID::A ? data.amountA : data.amountB;
    // After hiding these two texts below, SetupPart does not activate them again itself, so the
    // flag is set before SetText is called.
    for (const engine::Ref<SetTextCore>& text : {setGemAmount, setMediumAmount}) {
        if (text) {
            text->showOnSet = true;
        }
    }
    SetupContent(content);
    // The banner needs both a positive count and a term; either one missing hides it.
    const bool banner = specialCardAmount > 0 && !bannerTerm.empty();
    if (rectRarityBanner) {
        rectRarityBanner->gameObject().SetActive(banner);
    }
    // Everything is hidden first because each branch below fills only the fields of its own pack
    // type. Without this, a part changed from gems to a lootbox would keep the old gem amount on
    // show.
    Show(setMediumAmount, false);
    Show(setGemAmount, false);
    Show(setLootboxName, false);
    if (setSticker && setSticker->transform().parent() != nullptr) {
        setSticker->transform().parent()->gameObject().SetActive(false);
    }
    // Gems or medium currency with an amount of 0 match no branch, so their texts stay hidden.
    if (type == PackType::Gems && amount > 0 && setGemAmount) {
        setGemAmount->stringFormat = formatGems;
        setGemAmount->SetText(amount);
    } else if (type == PackType::MediumCurrency && amount > 0 && setMediumAmount) {
        setMediumAmount->stringFormat = formatMedium;
        setMediumAmount->SetText(amount);
    } else if (type == PackType::Lootbox) {
        if (setLootboxName) {
            setLootboxName->SetTextNoFormat(
                LootboxName(part == OfferPartID::A ? data.lootboxA : data.lootboxB, amount));
        }
        if (banner && rectRarityBanner) {
            rectRarityBanner->SetSizeDelta({0.0f, settings.bannerSize});
            if (setRarityBanner) {
                setRarityBanner->SetTerm(bannerTerm);
                setRarityBanner->SetText(specialCardAmount);
                setRarityBanner->SetColor(settings.colorRarity);
            }
        }
        // The sticker's parent was hidden above and returns only for two or more boxes; a single
        // box carries no number.
        if (amount > 1 && setSticker) {
            if (setSticker->transform().parent() != nullptr) {
                setSticker->transform().parent()->gameObject().SetActive(true);
            }
            setSticker->SetTextNoFormat(std::to_string(amount));
        }
    }
}

void UI_OfferPart::SetupContent(const OfferPartContent& content) {
    // A ready-made object takes precedence over the asset name. Its name is read here, before the
    // object may be destroyed below.
    content_ = content.made ? content.made->Name() : content.asset;
    if (!contentParent) {
        // Nowhere to show it: a copy made for the part is not left lying in the scene.
        engine::Object::Destroy(content.made.get());
        return;
    }
    // The loop ends when childCount reaches 0, so each child is detached before Destroy; the count
    // then falls without depending on when the destruction takes effect.
    while (contentParent->childCount() > 0) {
        engine::GameObject& child = contentParent->GetChild(0)->gameObject();
        child.transform().SetParent(nullptr);
        engine::Object::Destroy(&child);
    }
    engine::GameObject* shown = nullptr;
    if (content.made) {
        shown = content.made.get();
        shown->transform().SetParent(contentParent.get(), false);
        shown->SetActive(true);
    } else if (!content.asset.empty() && engine::Resources::IsRegistered(content.asset)) {
        shown = engine::Resources::Instantiate(content.asset, contentParent.get());
    }
    // The old picture is already gone by now, so an empty or unregistered asset name leaves the
    // slot blank.
    if (shown == nullptr) {
        return;
    }
    // Anchors from corner to corner with a zero size delta stretch the picture over its parent: in
    // a parent 200 wide it is 200 wide too, whatever size it was made with.
    if (engine::RectTransform* rect = engine::RectTransform::Of(*shown)) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

} // namespace vyr
