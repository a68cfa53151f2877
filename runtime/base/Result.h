#pragma once
// Result<T>: the outcome of an operation that can fail in an expected way (a parse, a load, a
// format): either a value or an error text. Callers test ok() before value(); reading the value of
// a failed result is a programming error and throws std::logic_error naming the error.
// Result<void> carries only success or an error text. Results are plain values owned by the caller.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace base {

// An error text on its way into a Result of any type: `return base::Fail("bad index");`.
struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

template <class T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {
        if (error_.empty()) {
            error_ = "unknown error";
        }
    }

    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Error(std::string message) { return Result(Failure{std::move(message)}); }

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
    T value_or(T fallback) const { return ok() ? *value_ : std::move(fallback); }

    // Empty when ok().
    const std::string& error() const { return error_; }

private:
    void Check() const {
        if (!value_) {
            throw std::logic_error("Result::value() called on a failed result (" + error_ +
                                   "); test ok() first");
        }
    }

    std::optional<T> value_;
    std::string error_;
};

template <> class Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.message)) {
        if (error_.empty()) {
            error_ = "unknown error";
        }
    }

    static Result Ok() { return Result(); }
    static Result Error(std::string message) { return Result(Failure{std::move(message)}); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // Throws std::logic_error when the result failed; for symmetry with Result<T>.
    void value() const {
        if (failed_) {
            throw std::logic_error("Result::value() called on a failed result (" + error_ +
                                   "); test ok() first");
        }
    }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

} // namespace base
