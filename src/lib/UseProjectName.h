#pragma once

#include "lib/NameAsLabel.h"

namespace vyr {

// A name label that the editor also runs; in the game it is a NameAsLabel.
class UseProjectName : public NameAsLabel {};

} // namespace vyr
