/*
 * Turns failures of game-server calls into codes and text on their result records, and judges such
 * records afterwards. ReceiveException stores the codes by kind of failure, and
 * IsTransientException later reads them to pick out server-side trouble. CheckAuthInfo screens a
 * sign-in and returns the reason for a refusal, or an empty text.
 */
#include "online/client/NakamaServerUtil.h"

#include "runtime/base/Format.h"
#include "runtime/gameserver/Failures.h"

#include <charconv>

namespace online {

void NakamaServerUtil::ReceiveException(NakamaResultInfo& resultInfo, const std::exception_ptr& failure) {
    // Must come first, because the canceled and socket cases below append to the message as it
    // stands after this call.
    BaaSUtil::ReceiveException(resultInfo, failure);
    const gameserver::FailureInfo info = gameserver::DescribeFailure(failure);
    switch (info.kind) {
    case gameserver::FailureKind::Api:
        resultInfo.set_StatusCode(info.statusCode);
        resultInfo.set_GrpcStatusCode(info.grpcStatusCode);
        break;
    case gameserver::FailureKind::Canceled:
        try {
            // An exception_ptr can be looked into only by throwing it again. If an API failure
            // lies behind the cancel, its codes and text are kept; the last catch stops anything
            // else from leaving this method.
            std::rethrow_exception(failure);
        } catch (const gameserver::CanceledException& canceled) {
            if (const auto* inner = canceled.InnerApiFailure()) {
                resultInfo.set_StatusCode(inner->StatusCode());
                resultInfo.set_GrpcStatusCode(inner->GrpcStatusCode());
                resultInfo.set_Message(resultInfo.Message() +
                                       base::Format(", inner: {0}", inner->ToString()));
            }
        } catch (...) {
        }
        break;
    case gameserver::FailureKind::Socket:
        resultInfo.set_StatusCode(info.statusCode);
        resultInfo.set_Message(resultInfo.Message() + base::Format("<{0}>", info.socketCodeName));
        break;
    case gameserver::FailureKind::Other:
        break;
    }
}

bool NakamaServerUtil::IsTransientException(const IResultInfo* result) {
    if (result == nullptr || result->Status() != ResultStatus::Faulted) {
        return false;
    }
    const auto* codes = dynamic_cast<const INakamaResultInfo*>(result);
    // 503 and -1 count as transient, 404 and the default 0 do not. A faulted result of a type
    // without codes is not transient either.
    return codes != nullptr && (codes->StatusCode() > 499 || codes->StatusCode() == -1);
}

std::int64_t NakamaServerUtil::ToLong(const std::string& text, std::int64_t defaultValue) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(begin, end, value);
    // The whole text must be a number in range: "42" gives 42, while "42x", an empty text or an
    // overflow gives defaultValue.
    return error == std::errc() && ptr == end && begin != end ? value : defaultValue;
}

std::string NakamaServerUtil::CheckAuthInfo(const std::string& logKey,
                                            const std::shared_ptr<IServerAuthInfo>& authInfo,
                                            const std::shared_ptr<NakamaAuthInfo>& nakamaAuthInfo) {
    Logger& logger = BaaSManager::Instance()->Logger();
    if (!nakamaAuthInfo || nakamaAuthInfo->Status() != ResultStatus::Completed) {
        const std::string text = base::Format("invalid auth info: {0}", authInfo ? authInfo->ToString() : "");
        logger.LogError(logKey + ": " + text);
        return text;
    }
    // An expired session is only logged; the result is empty, just as for a valid one.
    if (!nakamaAuthInfo->IsAuthenticated()) {
        logger.LogWarning(logKey + ": " +
                          base::Format("session expired in auth info: {0}", nakamaAuthInfo->ToString()));
    }
    return {};
}

} // namespace online
