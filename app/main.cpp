#include "runtime/engine/core/Debug.h"

int main() {
    engine::Debug::Log("horsefarm: headless build");
    return 0;
}
