/*
 * Starts a coroutine from Init; its one-frame wait lets listeners added right after the call still
 * hear Done.
 */
#include "platform/services/AttInitializer.h"

HF_REGISTER_COMPONENT(platform::AttInitializer)

namespace platform {

void AttInitializer::Init() {
    StartCoroutine(InitAsync(), "AttInitializer.InitAsync");
}

engine::Routine AttInitializer::InitAsync() {
    co_yield nullptr;
    Done.Invoke(true);
}

} // namespace platform
