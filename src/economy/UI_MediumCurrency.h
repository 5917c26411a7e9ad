#pragma once

#include "app/InfoPopup.h"

namespace vyr {

// The medium-currency packs (lazily loaded page).
class UI_MediumCurrency : public InfoPopup {};

} // namespace vyr
