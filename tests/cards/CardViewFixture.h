/*
 * Adds what card views need on top of the card world: art settings with recognisable sprite names,
 * a template for pools and started views for direct use. The base constructor runs first and
 * supplies app and game, which this one extends. Sprite names join a part and the rarity's string,
 * so a snapshot reveals both the slot and the rarity a sprite belongs to.
 */
#pragma once

#include "cards/CardUIScript.h"
#include "cards/CardViewPrefab.h"
#include "cards/CardWorld.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "game/ArtSettings.h"

namespace vyrtest {

// A card world with art settings (one visual per rarity) and a card view from the game's template.
struct CardViewWorld : CardWorld {
    CardViewWorld() {
        auto& art = app.world.CreateGameObject("ArtSettings").AddComponent<vyr::ArtSettings>();
        const vyr::CardRarity rarities[] = {vyr::CardRarity::Common, vyr::CardRarity::Rare,
                                            vyr::CardRarity::Epic, vyr::CardRarity::Legendary};
        float shade = 0.25f;
        for (const vyr::CardRarity rarity : rarities) {
            const std::string name = vyr::CardController::GetRarityString(rarity);
            vyr::CardVisual visual;
            visual.rarity = rarity;
            // Red climbs by 0.25 per rarity while blue falls: Common (0.25, 0.5, 0.75), Rare (0.5,
            // 0.5, 0.5), Epic (0.75, 0.5, 0.25), Legendary (1, 0.5, 0). The colours expected in
            // the view tests depend on this order.
            visual.colour = engine::Color(shade, 0.5f, 1.0f - shade);
            visual.background = "bg/" + name;
            visual.bannerOutline = "outline/" + name;
            visual.banner = "banner/" + name;
            visual.levelBanner = "level/" + name;
            visual.progressIndicator = "fill/" + name;
            visual.backgroundMask = "mask/" + name;
            visual.flairIntensity = 0.5f;
            art.cardVisuals.push_back(visual);
            shade += 0.25f;
        }
        art.cardUpgradeIndicator = "upgradeArrow";
        art.cardProgressCompleteSprite = "fillComplete";
        art.cardProgressMaxLevelSprite = "fillMax";
        game.artSettings = art;
    }

    // An inactive template of the game's card view, for pools and pages.
    vyr::CardUIScript& MakeTemplate() {
        engine::GameObject& holder = app.world.CreateGameObject("Templates");
        // Deactivated before the template is placed under it, so the template is inactive in the
        // scene from the start, even with its own flag on.
        holder.SetActive(false);
        engine::GameObject& root = app.world.Instantiate(vyr::CardViewPrefab::Make(), &holder.transform());
        return *root.GetComponent<vyr::CardUIScript>();
    }

    vyr::CardUIScript& MakeView(const char* name = "Card") {
        engine::GameObject& root = engine::RectTransform::Create(name);
        vyr::CardUIScript& view = vyr::CardViewPrefab::Build(root);
        // Build makes the parts and Initialize links them to the game; MakeTemplate leaves this
        // second step out.
        view.Initialize(game);
        return view;
    }
};

} // namespace vyrtest
