#pragma once
// IConfigResponse<T>: the answer to a remote-configuration request: its outcome, the error text of
// a failed or cancelled request and the value(s) it read. Answers are made by the requester or, for
// its own failures, by the remote-configuration manager, and handed to the caller's callback as
// shared read-only objects the caller may keep. A failed or cancelled answer holds no data (Data
// reads as the empty value, HasData as false); a completed one may hold the empty text, which
// callers take as "no remote value".

#include "platform/messaging/ResultStatus.h"

#include <optional>
#include <string>
#include <utility>

namespace platform {

template <class T> class IConfigResponse {
public:
    virtual ~IConfigResponse() = default;

    virtual ResultStatus Status() const = 0;
    virtual const std::string& Message() const = 0;
    virtual const T& Data() const = 0;
    // False for the null data of a failed or cancelled answer.
    virtual bool HasData() const = 0;
    // The data as text: the value itself, or compact JSON for several keys ("" without data).
    virtual std::string DataJson() const = 0;
    // "Status: <name>, Message: <message>, Data: <DataJson>".
    virtual std::string ToString() const = 0;
};

// The fields both response families share (TInterface is the single or multi interface). A new
// response is Completed without message.
template <class T, class TInterface> class ConfigResponseFields : public TInterface {
public:
    ResultStatus Status() const override { return _status; }
    const std::string& Message() const override { return _message; }
    const T& Data() const override { return _data ? *_data : Empty(); }
    bool HasData() const override { return _data.has_value(); }

    void set_Status(ResultStatus status) { _status = status; }
    void set_Message(std::string message) { _message = std::move(message); }
    void set_Data(std::optional<T> data) { _data = std::move(data); }

protected:
    ConfigResponseFields() = default;
    ConfigResponseFields(ResultStatus status, std::string message, std::optional<T> data)
        : _status(status), _message(std::move(message)), _data(std::move(data)) {}

private:
    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    ResultStatus _status = ResultStatus::Completed;
    std::string _message;
    std::optional<T> _data;
};

} // namespace platform
