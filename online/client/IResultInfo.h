#pragma once
// IResultInfo: what every operation of the game-server client answers instead of raising a failure:
// a status and a message. Each operation's record adds its own data. Records are shared by pointer
// (callers keep them, several callbacks may see one); whoever holds the pointer owns the record.

#include <string>

namespace online {

enum class ResultStatus : int {
    Completed = 0,
    Cancelled = 1,
    Faulted = 2,
};

// "Completed", "Cancelled", "Faulted"; the number for any other value.
std::string ResultStatusName(ResultStatus status);

class IResultInfo {
public:
    virtual ~IResultInfo() = default;
    virtual ResultStatus Status() const = 0;
    virtual const std::string& Message() const = 0;
    // The record's text form for logs; never carries a token.
    virtual std::string ToString() const = 0;
};

} // namespace online
