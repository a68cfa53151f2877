#include "debug/tools/EmbraceDebugPopup.h"

#include "debug/DebugLayer2.h"

namespace debugtools {

void EmbraceDebugPopup::Register() {
    DebugLayer2::Config::Add(kLayerName);
}

} // namespace debugtools
