#pragma once
// BaaSUtil: the game-server client's shared helpers: its folder, key and tag constants, the bridges
// between callback operations and tasks, and the filling and logging of result records. Static only.
//
// Task -> callback (TaskToAction) always calls back once: with the task's value, or, for a task that
// failed or was cancelled, after an error line, with a faulted record when the value is a result
// record (see FaultRecord below) and with the type's default value otherwise, so nobody who waits
// for the callback waits for good.
//
// A result-record interface names the concrete record a fault is reported in with a member alias:
//     class IServerAuthInfo : public virtual IResultInfo { public: using FaultRecord = NakamaAuthInfo; ... };
// A concrete record (derived from ResultInfo, default-constructible) is its own fault record.

#include "online/client/ResultInfo.h"
#include "runtime/async/TaskBridges.h"
#include "runtime/base/Format.h"

#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace online {

namespace detail {

template <class X, class = void> struct FaultRecordOf {
    using type = std::conditional_t<std::is_base_of_v<ResultInfo, X> && std::is_default_constructible_v<X> &&
                                        !std::is_abstract_v<X>,
                                    X, void>;
};
template <class X> struct FaultRecordOf<X, std::void_t<typename X::FaultRecord>> {
    using type = typename X::FaultRecord;
};

template <class T> struct SharedRecord { static constexpr bool value = false; };
template <class X> struct SharedRecord<std::shared_ptr<X>> {
    static constexpr bool value = std::is_base_of_v<IResultInfo, X>;
    using element = X;
};

template <class T> std::string JoinItemText(const T& item) {
    if constexpr (requires { item->ToString(); }) {
        return item ? item->ToString() : std::string();
    } else if constexpr (requires { item.ToString(); }) {
        return item.ToString();
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(item);
    } else {
        std::ostringstream out;
        out << item;
        return out.str();
    }
}

// The error line of a task that ended without a value.
void LogTaskFailure(const std::exception_ptr& failure, bool cancelled);

} // namespace detail

class BaaSUtil {
public:
    static constexpr const char* RESOURCE_DIRECTORY = "mw_baas";
    static constexpr const char* ASSET_DIRECTORY = "mw_baas";
    static constexpr const char* PERSISTENT_DIRECTORY = "mw_baas";
    static constexpr const char* PREFS_KEY_PREFIX = "mw_baas_";
    static constexpr const char* INACTIVE_FLAG = "inactive";
    static constexpr const char* LOG_TAG = "[MW BaaS]";

    // Set by the host to time the client's steps; empty by default. Per engine world.
    static std::function<void(const std::string&)>& LogTimeAction();

    // A task that ends with the first value the callback handed to actionFunc receives; actionFunc
    // runs at once on the calling thread. A throwing actionFunc faults the task.
    template <class T>
    static async::Task<T> ActionToTask(std::function<void(std::function<void(T)>)> actionFunc) {
        return async::TaskFromCallback<T>(std::move(actionFunc));
    }

    // Calls action once when the task ends, on the main-thread context current at this call.
    template <class T> static void TaskToAction(const async::Task<T>& task, std::function<void(T)> action) {
        task.ContinueWith([action = std::move(action)](const async::Task<T>& ended) {
            if (ended.IsCompletedSuccessfully()) {
                if (action) {
                    action(ended.Result());
                }
                return;
            }
            const std::exception_ptr failure = ended.Exception();
            detail::LogTaskFailure(failure, ended.IsCanceled());
            if (action) {
                action(ValueForFailedTask<T>(failure));
            }
        });
    }

    // A new record of type T marked Faulted with the error text.
    template <class T> static std::shared_ptr<T> MakeResultFault(const std::string& error) {
        auto record = std::make_shared<T>();
        record->set_Status(ResultStatus::Faulted);
        record->set_Message(error);
        return record;
    }

    // Marks the record Faulted with "[type] text" of the failure.
    static void ReceiveException(ResultInfo& resultInfo, const std::exception_ptr& failure);
    // "message record" at Info for a Completed record, at Error otherwise (also for none).
    static void LogResultInfo(const std::string& message,
                              const std::shared_ptr<const IResultInfo>& resultInfo);
    static void LogResultInfo(const std::string& message, const IResultInfo* resultInfo);
    static void LogTimeInfo(const std::string& info);

    // The items' text forms between separators; empty for no sequence.
    template <class T>
    static std::string ToJoinString(const std::vector<T>* items, const std::string& separator) {
        if (items == nullptr) {
            return {};
        }
        std::string text;
        for (std::size_t i = 0; i < items->size(); ++i) {
            if (i > 0) {
                text += separator;
            }
            text += detail::JoinItemText((*items)[i]);
        }
        return text;
    }
    template <class T>
    static std::string ToJoinString(const std::vector<T>& items, const std::string& separator) {
        return ToJoinString(&items, separator);
    }

    // A token, key or device id for a log line: its first and last 4 characters.
    static std::string Mask(const std::string& secret);

private:
    template <class T> static T ValueForFailedTask(const std::exception_ptr& failure) {
        if constexpr (detail::SharedRecord<T>::value) {
            using Record = typename detail::FaultRecordOf<typename detail::SharedRecord<T>::element>::type;
            if constexpr (!std::is_void_v<Record>) {
                auto record = std::make_shared<Record>();
                ReceiveException(*record, failure);
                return record;
            } else {
                return T{};
            }
        } else {
            return T{};
        }
    }
};

} // namespace online
