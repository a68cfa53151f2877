#pragma once
// ResultInfo: the base of the game-server client's result records; a new record is Completed with
// an empty message. Derived records begin their text form with this one's.

#include "online/client/IResultInfo.h"

namespace online {

class ResultInfo : public virtual IResultInfo {
public:
    ResultStatus Status() const override { return status_; }
    void set_Status(ResultStatus status) { status_ = status; }
    const std::string& Message() const override { return message_; }
    void set_Message(std::string message) { message_ = std::move(message); }

    // "Status: Faulted, Message: ..."
    std::string ToString() const override;

protected:
    ResultInfo() = default;

private:
    ResultStatus status_ = ResultStatus::Completed;
    std::string message_;
};

} // namespace online
