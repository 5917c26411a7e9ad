#pragma once

namespace engine {

// The system's pointer picture; a window host reads whether to draw it.
class Cursor {
public:
    static bool visible();
    static void SetVisible(bool visible);
};

} // namespace engine
