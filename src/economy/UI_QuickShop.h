#pragma once

#include "app/InfoPopup.h"

namespace vyr {

// The quick gem shop (resident page).
class UI_QuickShop : public InfoPopup {};

} // namespace vyr
