#include "online/client/BaaSUtil.h"

#include "online/client/BaaSManager.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/gameserver/Failures.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct BaaSUtilWorld {
    std::function<void(const std::string&)> logTimeAction;
};
} // namespace

void detail::LogTaskFailure(const std::exception_ptr& failure, bool cancelled) {
    const gameserver::FailureInfo info = gameserver::DescribeFailure(failure);
    BaaSManager::Instance()->Logger().LogError(base::Format("BaaSUtil->TaskToAction: task {0}: [{1}] {2}",
                                                            cancelled ? "cancelled" : "failed", info.typeName,
                                                            info.text));
}

std::function<void(const std::string&)>& BaaSUtil::LogTimeAction() {
    return studio::detail::World<BaaSUtilWorld>().logTimeAction;
}

void BaaSUtil::ReceiveException(ResultInfo& resultInfo, const std::exception_ptr& failure) {
    const gameserver::FailureInfo info = gameserver::DescribeFailure(failure);
    resultInfo.set_Status(ResultStatus::Faulted);
    resultInfo.set_Message(base::Format("[{0}] {1}", info.typeName, info.text));
}

void BaaSUtil::LogResultInfo(const std::string& message,
                             const std::shared_ptr<const IResultInfo>& resultInfo) {
    LogResultInfo(message, resultInfo.get());
}

void BaaSUtil::LogResultInfo(const std::string& message, const IResultInfo* resultInfo) {
    const std::string text =
        base::Format("{0} {1}", message, resultInfo ? resultInfo->ToString() : std::string());
    Logger& logger = BaaSManager::Instance()->Logger();
    if (resultInfo != nullptr && resultInfo->Status() == ResultStatus::Completed) {
        logger.LogInfo(text);
    } else {
        logger.LogError(text);
    }
}

void BaaSUtil::LogTimeInfo(const std::string& info) {
    if (auto& action = LogTimeAction()) {
        action(info);
    }
}

std::string BaaSUtil::Mask(const std::string& secret) {
    return engine::SystemInfo::MaskSecret(secret);
}

} // namespace online
