#include "engine/Debug.h"

int main() {
    engine::Debug::Log("vyr");
    return 0;
}
