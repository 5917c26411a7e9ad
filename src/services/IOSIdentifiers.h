#pragma once

namespace vyr {

// A placeholder record without fields.
struct IOSIdentifiers {};

} // namespace vyr
