#include "online/liveops/BECipherPlayerCreater.h"

#include "debug/BEDebugData/BEModePopup.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::BECipherPlayerCreater)

namespace online {

void BECipherPlayerCreater::Start() { debugtools::BEModePopup::CreateCipherPlayer(transform()); }

} // namespace online
