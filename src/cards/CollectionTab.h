#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/CollectionTabs.h"
#include "game/GameBehaviour.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace vyr {

class CollectionUIController;
class SmartToggle;

// One tab of the collection page; it floats over the content once the content is scrolled far enough.
class CollectionTab : public GameBehaviour {
public:
    engine::Ref<CollectionUIController> collection;
    CollectionTabs tab = CollectionTabs::Cards;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<SmartToggle> tabCore;
    engine::Ref<engine::Image> setTab;
    bool isOn = false;
    bool isFloating = false;
    engine::DesignerEvent<bool> onFloating;
    engine::DesignerEvent<bool> onNormal;

    void Initialize(CollectionUIController& parent);
    // Refused: a tab belongs to its page.
    void Initialize(GameBehaviour& parent) override;
    bool IsOn() const { return isOn; }
    // Switching a bound tab on switches the page to it.
    void SetIsOn(bool value);
    void UpdateSortOrder();
    void HandleScroll(float value);
    void FakeInit() {}

protected:
    void OnInitialize() override {}
    void OnEnable() override { UpdateSortOrder(); }
};

} // namespace vyr
