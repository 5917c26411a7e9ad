#include "economy/UI_OfferPart.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "game/ArtSettings.h"
#include "game/CardVisual.h"
#include "game/OfferSettings.h"
#include "lib/SetTextCore.h"
#include "services/SetTextI2.h"

#include <string>

namespace vyr {

namespace {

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
    const auto type = part == OfferPartID::A ? data.valueTypeA : data.valueTypeB;
    const int amount = part == OfferPartID::A ? data.amountA : data.amountB;
    const std::string* picture = ArtSettings().offers.GetOfferPart(type, amount);
    if (type == IAPOfferPackData::PackType::Lootbox) {
        const auto style = part == OfferPartID::A ? data.styleA : data.styleB;
        picture = ArtSettings().offers.GetBoxPrefab(style);
    }
    OfferPartSettings withContent = settings;
    withContent.prefab = picture != nullptr ? *picture : std::string();
    std::string term = settings.termBannerRarity;
    int special = 0;
    if (boxMetaData) {
        const CardRarity highest = boxMetaData->Highest();
        term = ArtSettings().offers.GetTerm(highest);
        special = banner ? boxMetaData->CountOf(highest) : 0;
    }
    SetupTheme(withContent);
    SetupPart(withContent, data, term, special, part);
    if (boxMetaData && special > 0 && setRarityBanner) {
        if (const CardVisual* visual = ArtSettings().GetCardVisual(boxMetaData->Highest())) {
            setRarityBanner->SetColor(visual->colour);
        }
    }
}

void UI_OfferPart::SetupA(const IAPOfferPackData& data, const OfferSettings& visuals, OfferVisualType type,
                          int specialCards) {
    const OfferPartSettings& settings = type == OfferVisualType::Variant ? visuals.partB_A : visuals.partA_A;
    SetupTheme(settings);
    SetupPart(settings, data, settings.termBannerRarity, specialCards, OfferPartID::A);
}

void UI_OfferPart::SetupB(const IAPOfferPackData& data, const OfferSettings& visuals, OfferVisualType type,
                          int specialCards) {
    const OfferPartSettings& settings = type == OfferVisualType::Variant ? visuals.partB_B : visuals.partA_B;
    SetupTheme(settings);
    SetupPart(settings, data, settings.termBannerRarity, specialCards, OfferPartID::B);
}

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

void UI_OfferPart::SetupPart(const OfferPartSettings& settings, const IAPOfferPackData& data,
                             const std::string& bannerTerm, int specialCardAmount, OfferPartID part) {
    using PackType = IAPOfferPackData::PackType;
    const PackType type = part == OfferPartID::A ? data.valueTypeA : data.valueTypeB;
    const int amount = part == OfferPartID::A ? data.amountA : data.amountB;
    SetupContent(settings.prefab);
    const bool banner = specialCardAmount > 0 && !bannerTerm.empty();
    if (rectRarityBanner) {
        rectRarityBanner->gameObject().SetActive(banner);
    }
    Show(setMediumAmount, false);
    Show(setGemAmount, false);
    if (setSticker && setSticker->transform().parent() != nullptr) {
        setSticker->transform().parent()->gameObject().SetActive(false);
    }
    if (type == PackType::Gems && amount > 0 && setGemAmount) {
        Show(setGemAmount, true);
        setGemAmount->SetTextNoFormat(std::to_string(amount));
    } else if (type == PackType::MediumCurrency && amount > 0 && setMediumAmount) {
        Show(setMediumAmount, true);
        setMediumAmount->SetTextNoFormat(std::to_string(amount));
    } else if (type == PackType::Lootbox) {
        if (banner && rectRarityBanner) {
            rectRarityBanner->SetSizeDelta({0.0f, settings.bannerSize});
            if (setRarityBanner) {
                setRarityBanner->SetTerm(bannerTerm);
                setRarityBanner->SetText(specialCardAmount);
                setRarityBanner->SetColor(settings.colorRarity);
            }
        }
        if (amount > 1 && setSticker) {
            if (setSticker->transform().parent() != nullptr) {
                setSticker->transform().parent()->gameObject().SetActive(true);
            }
            setSticker->SetTextNoFormat(std::to_string(amount));
        }
    }
}

void UI_OfferPart::SetupContent(const std::string& prefab) {
    content_ = prefab;
    if (!contentParent) {
        return;
    }
    while (contentParent->childCount() > 0) {
        engine::GameObject& child = contentParent->GetChild(0)->gameObject();
        child.transform().SetParent(nullptr);
        engine::Object::Destroy(&child);
    }
    if (prefab.empty() || !engine::Resources::IsRegistered(prefab)) {
        return;
    }
    if (engine::GameObject* copy = engine::Resources::Instantiate(prefab, contentParent.get())) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(*copy)) {
            rect->SetAnchoredPosition({0.0f, 0.0f});
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
        }
    }
}

} // namespace vyr
