#pragma once

namespace vyr {

// A card's identity, encoded in one integer (rarity, card kind, tower family and variant).
enum class CardID : int;

} // namespace vyr
