/*
 * On start, hands this component's transform to the debug tool hook, which does the creating.
 */
#include "online/liveops/BECipherPlayerCreater.h"

#include "studio/core/debug/DebugToolHooks.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::BECipherPlayerCreater)

namespace online {

void BECipherPlayerCreater::Start() {
    studio::DebugToolHooks::CreateCipherPlayer(transform());
}

} // namespace online
