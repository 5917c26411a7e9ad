#pragma once

#include "cards/CardUIScript.h"
#include "cards/CardViewPool.h"

namespace vyr {

// The pool of card views of one page (the collection, each shop deal).
class CardUIController : public CardViewPool<CardUIScript> {};

} // namespace vyr
