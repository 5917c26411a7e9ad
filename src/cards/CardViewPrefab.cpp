#include "cards/CardViewPrefab.h"

#include "cards/CardUIScript.h"
#include "cards/ViewParts.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "lib/SetTextUI.h"

#include <memory>
#include <string>

namespace vyr {

namespace {

engine::GameObject& Node(engine::GameObject& parent, const char* name) {
    return ViewParts::Node(parent, name);
}

template <class T>
T& Part(engine::GameObject& parent, const char* name) {
    return ViewParts::Part<T>(parent, name);
}

engine::GameObject& HiddenNode(engine::GameObject& parent, const char* name) {
    return ViewParts::HiddenNode(parent, name);
}

engine::Text& Label(engine::GameObject& parent, const char* name) {
    return Part<engine::Text>(parent, name);
}

void BindFill(engine::DesignerEvent<float>& hook, engine::Image& fill) {
    fill.type = engine::Image::Type::Filled;
    engine::Ref<engine::Image> target = fill;
    hook.AddListener([target](float amount) {
        if (target) {
            target->SetFillAmount(amount);
        }
    });
}

void BindShown(engine::DesignerEvent<bool>& hook, engine::GameObject& marker) {
    engine::Ref<engine::GameObject> target = marker;
    hook.AddListener([target](bool shown) {
        if (target) {
            target->SetActive(shown);
        }
    });
}

template <class Arg>
void BindText(engine::DesignerEvent<Arg>& hook, engine::Text& label) {
    engine::Ref<engine::Text> target = label;
    hook.AddListener([target](Arg value) {
        if (!target) {
            return;
        }
        if constexpr (std::is_same_v<Arg, std::string>) {
            target->SetText(value);
        } else {
            target->SetText(std::to_string(value));
        }
    });
}

void BuildFrame(engine::GameObject& root, CardUIScript& view) {
    view.cardBase = Part<engine::Image>(root, "Base");
    view.bannerOutline = Part<engine::Image>(root, "BannerOutline");
    view.cardBanner = Part<engine::Image>(root, "Banner");
    view.towerVisual = Part<engine::Image>(root, "Art");
    BindText(view.onChangeTitle, Label(root, "Title"));
    engine::Text& rarity = Label(root, "Rarity");
    BindText(view.onChangeRarity, rarity);
    engine::Ref<engine::Text> rarityRef = rarity;
    view.onChangeRarityColor.AddListener([rarityRef](engine::Color colour) {
        if (rarityRef) {
            rarityRef->SetColor(colour);
        }
    });
    view.cardLevelIndicator = Part<engine::Image>(root, "LevelBanner");
    BindText(view.onChangeLevel, Label(view.cardLevelIndicator->gameObject(), "Level"));
}

void BuildProgress(engine::GameObject& root, CardUIScript& view) {
    engine::GameObject& bar = Node(root, "Progress");
    view.towerProgressBar = bar.transform();
    view.towerProgressFill = Part<engine::Image>(bar, "Fill");
    view.towerProgressFillNew = Part<engine::Image>(bar, "FillNew");
    engine::Image& animated = Part<engine::Image>(bar, "FillAnimated");
    view.towerProgressFillComplete = Part<engine::Image>(bar, "FillComplete");
    view.towerProgressFillMaxLevel = Part<engine::Image>(bar, "FillMaxLevel");
    BindFill(view.onChangeCurrentFill, *view.towerProgressFill);
    BindFill(view.onChangeCurrentFillNew, *view.towerProgressFillNew);
    BindFill(view.onCurrentFillAnimated, animated);
    BindText(view.onChangeProgress, Label(bar, "Count"));
    engine::GameObject& full = HiddenNode(bar, "Full");
    engine::Ref<engine::GameObject> fullRef = full;
    view.onCurrentFillDoneAndFull.AddListener([fullRef] {
        if (fullRef) {
            fullRef->SetActive(true);
        }
    });
}

void BuildMarkers(engine::GameObject& root, CardUIScript& view) {
    view.lockedOverlay = Part<engine::Image>(root, "Locked");
    engine::GameObject& lockedStage = HiddenNode(view.lockedOverlay->gameObject(), "Stage");
    BindShown(view.setLockedStatus, lockedStage);
    BindText(view.setLockedStageID, lockedStage.AddComponent<engine::Text>());
    view.upgradeIndicator = Part<engine::Image>(root, "Upgrade");
    view.maxedMask = Part<engine::Image>(root, "MaxedMask");
    view.maxedFlair = Part<engine::Image>(root, "MaxedFlair");
    BindShown(view.onNewCard, HiddenNode(root, "NewMarker"));
    view.newSticker = HiddenNode(root, "NewSticker");
    view.soldSticker = HiddenNode(root, "SoldSticker");
    engine::GameObject& multiplier = HiddenNode(root, "Multiplier");
    BindShown(view.onHasDuplicates, multiplier);
    BindText(view.onChangeDuplicates, multiplier.AddComponent<engine::Text>());
    engine::GameObject& selection = HiddenNode(root, "Selection");
    view.selectionActive = selection;
    view.selectionCommon = HiddenNode(selection, "Common");
    view.selectionRare = HiddenNode(selection, "Rare");
    view.selectionEpic = HiddenNode(selection, "Epic");
    view.selectionLegendary = HiddenNode(selection, "Legendary");
}

void BuildCurrencies(engine::GameObject& root, CardUIScript& view) {
    engine::GameObject& money = HiddenNode(root, "Money");
    view.cardMoneyValue = money;
    BindText(view.onChangeMoneyValue, money.AddComponent<engine::Text>());
    engine::GameObject& gems = HiddenNode(root, "Gems");
    view.cardGemValue = gems;
    BindText(view.onChangeGemValue, gems.AddComponent<engine::Text>());
    engine::GameObject& medium = HiddenNode(root, "MediumCurrency");
    auto& setter = medium.AddComponent<SetTextUI>();
    setter.textUI = medium.AddComponent<engine::Text>();
    view.mediumCurrencyText = setter;
}

} // namespace

CardUIScript& CardViewPrefab::Build(engine::GameObject& root) {
    auto& view = root.AddComponent<CardUIScript>();
    view.group = root.AddComponent<engine::CanvasGroup>();
    view.button = root.AddComponent<engine::Button>();
    view.button->onClick.AddListener(&view, &CardUIScript::OnClick);
    BuildFrame(root, view);
    BuildProgress(root, view);
    BuildMarkers(root, view);
    BuildCurrencies(root, view);
    return view;
}

engine::Prefab CardViewPrefab::Make() {
    return {"CardView", [](engine::GameObject& root) { Build(root); },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

} // namespace vyr
