#pragma once

namespace vyr {

// The boost a button or an overview popup belongs to.
enum class BonusButtonType { NONE = 0, MONEY = 1, TOWERSPEED = 2 };

} // namespace vyr
