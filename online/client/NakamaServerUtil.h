#pragma once
// NakamaServerUtil: the call wrapper every game-server operation goes through. CheckStatus stops a
// call early with a faulted record (no client yet; no valid auth info) and only warns about an
// expired session; CallApiFuncForResultInfo runs the library call and writes any failure into the
// record, so the operation's task never fails. Static only.
//
//     if (auto fault = NakamaServerUtil::CheckStatus<MyInfo>(server, logKey, authInfo, nakamaAuthInfo)) {
//         co_return fault;
//     }
//     auto info = std::make_shared<MyInfo>();
//     co_await NakamaServerUtil::CallApiFuncForResultInfo<MyInfo>(info, [&]() -> async::Task<void> { ... });

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/INakamaApiObjectWrapper.h"
#include "online/client/NakamaAuthInfo.h"
#include "online/client/NakamaResultInfo.h"
#include "online/client/NakamaServer.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace online {

class NakamaServerUtil {
public:
    // None when the server has a client, else a record "client is NOT initialized" (logged).
    template <class T>
    static std::shared_ptr<T> CheckStatus(NakamaServer& server, const std::string& logKey) {
        if (server.Client()) {
            return nullptr;
        }
        BaaSManager::Instance()->Logger().LogError(logKey + ": client is NOT initialized");
        return BaaSUtil::MakeResultFault<T>("client is NOT initialized");
    }

    // As above, then takes authInfo (none: the server's preferred one) as a NakamaAuthInfo into
    // nakamaAuthInfo; a missing or not Completed one stops the call ("invalid auth info: ...").
    template <class T>
    static std::shared_ptr<T> CheckStatus(NakamaServer& server, const std::string& logKey,
                                          std::shared_ptr<IServerAuthInfo> authInfo,
                                          std::shared_ptr<NakamaAuthInfo>& nakamaAuthInfo) {
        nakamaAuthInfo = nullptr;
        if (auto fault = CheckStatus<T>(server, logKey)) {
            return fault;
        }
        if (!authInfo) {
            authInfo = server.PreferredAuthInfo();
        }
        nakamaAuthInfo = std::dynamic_pointer_cast<NakamaAuthInfo>(authInfo);
        const std::string invalid = CheckAuthInfo(logKey, authInfo, nakamaAuthInfo);
        if (!invalid.empty()) {
            return BaaSUtil::MakeResultFault<T>(invalid);
        }
        return nullptr;
    }

    // Runs apiFunc; any failure it ends with is written into resultInfo. Never fails.
    template <class T>
    static async::Task<void> CallApiFuncForResultInfo(std::shared_ptr<T> resultInfo,
                                                      std::function<async::Task<void>()> apiFunc) {
        std::exception_ptr failure;
        try {
            co_await apiFunc();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            ReceiveException(*resultInfo, failure);
        }
    }

    // Fills the record from a failure of a library call, by kind (API answer, socket, cancelled,
    // other): status Faulted, "[type] text", and the codes the failure carries.
    static void ReceiveException(NakamaResultInfo& resultInfo, const std::exception_ptr& failure);

    // A Faulted record with codes and a status code above 499 or -1 (no answer): worth a retry.
    static bool IsTransientException(const IResultInfo* result);
    static bool IsTransientException(const std::shared_ptr<const IResultInfo>& result) {
        return IsTransientException(result.get());
    }

    static std::int64_t ToLong(const std::string& text, std::int64_t defaultValue = 0);

    // --- wrappers of library objects (TWrapper: default-constructible, an INakamaApiObjectWrapper<TApi>)
    template <class TApi, class TWrapper>
    static std::shared_ptr<TWrapper> ToWrapperObject(const TApi& apiObject) {
        auto wrapper = std::make_shared<TWrapper>();
        wrapper->set_ApiObject(apiObject);
        return wrapper;
    }
    // None for no wrapper.
    template <class TApi>
    static std::optional<TApi> ToApiObject(const INakamaApiObjectWrapper<TApi>* wrapper) {
        return wrapper ? std::optional<TApi>(wrapper->ApiObject()) : std::nullopt;
    }
    // None for no sequence.
    template <class TApi, class TWrapper>
    static std::optional<std::vector<std::shared_ptr<TWrapper>>>
    ToWrapperObjects(const std::vector<TApi>* apiObjects) {
        if (apiObjects == nullptr) {
            return std::nullopt;
        }
        std::vector<std::shared_ptr<TWrapper>> wrappers;
        wrappers.reserve(apiObjects->size());
        for (const TApi& apiObject : *apiObjects) {
            wrappers.push_back(ToWrapperObject<TApi, TWrapper>(apiObject));
        }
        return wrappers;
    }
    // The objects of the present wrappers; none for no sequence.
    template <class TApi, class TWrapper>
    static std::optional<std::vector<TApi>>
    ToApiObjects(const std::vector<std::shared_ptr<TWrapper>>* wrappers) {
        if (wrappers == nullptr) {
            return std::nullopt;
        }
        std::vector<TApi> apiObjects;
        for (const auto& wrapper : *wrappers) {
            if (wrapper) {
                apiObjects.push_back(wrapper->ApiObject());
            }
        }
        return apiObjects;
    }

private:
    // "" when the auth info may be used; logs the refusal or the expiry warning.
    static std::string CheckAuthInfo(const std::string& logKey,
                                     const std::shared_ptr<IServerAuthInfo>& authInfo,
                                     const std::shared_ptr<NakamaAuthInfo>& nakamaAuthInfo);
};

} // namespace online
