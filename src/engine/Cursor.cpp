/*
 * Keeps one flag for the whole process, true until it is set otherwise.
 */
#include "engine/Cursor.h"

namespace engine {

namespace {

bool& Visible() {
    static bool visible = true;
    return visible;
}

} // namespace

bool Cursor::visible() {
    return Visible();
}

void Cursor::SetVisible(bool visible) {
    Visible() = visible;
}

} // namespace engine
