#include "debug/tools/GameTapResearchTest.h"

#include "debug/DebugLayer2.h"

namespace debugtools {

void GameTapResearchTest::Init() {
    DebugLayer2::Config::Add(kLayerName);
}

} // namespace debugtools
