#pragma once
// What a failed JSON read reports, and the result type of the readers. A syntax error carries the
// byte offset where the parser stopped; a value of the wrong kind carries the path of the member
// ("$.missions[2].count") and a position of npos. Results are plain values owned by the caller.

#include "runtime/base/Result.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace json {

struct JsonError {
    static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

    std::size_t position = NoPosition; // byte offset of a syntax error
    std::string path;                  // member path of a type error, "$" for the document
    std::string message;

    // One line for logs: "JSON syntax error at byte 12: ..." or "JSON error at $.a.b: ...".
    std::string ToString() const;
};

// A value or a JsonError. Reading the value of a failed result is a programming error.
template <class T> class JsonResult {
public:
    JsonResult(T value) : value_(std::move(value)) {}
    JsonResult(JsonError error) : error_(std::move(error)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& {
        Check();
        return *value_;
    }
    T& value() & {
        Check();
        return *value_;
    }
    T&& value() && {
        Check();
        return std::move(*value_);
    }
    // Meaningful only when !ok().
    const JsonError& error() const { return error_; }
    // The same outcome as a base::Result, the error as its one-line text.
    base::Result<T> AsResult() const& {
        if (ok()) {
            return *value_;
        }
        return base::Fail(error_.ToString());
    }

private:
    void Check() const {
        if (!value_) {
            throw std::logic_error("JsonResult::value() on a failed read (" + error_.ToString() +
                                   "); test ok() first");
        }
    }
    std::optional<T> value_;
    JsonError error_;
};

template <> class JsonResult<void> {
public:
    JsonResult() = default;
    JsonResult(JsonError error) : failed_(true), error_(std::move(error)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const JsonError& error() const { return error_; }

private:
    bool failed_ = false;
    JsonError error_;
};

} // namespace json
