/*
 * Only logs: ShareWithImage ignores its four arguments and writes an error naming the calls to
 * use, and the caller gets no result to check.
 */
#include "framework/services/social/ShareService.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void ShareService::Init() {
    engine::Debug::Log("ShareService : Init");
}

void ShareService::ShareWithImage(const std::string&, const std::string&, const std::string&,
                                  const std::string&) {
    engine::Debug::LogError("ShareWithImage is deprecated. Please use ShareVideo, ShareImage or ShareLink "
                            "according to your need.");
}

} // namespace fw
