#pragma once
// How the JSON mapper writes and reads date-times. A process-wide converter applies unless a call's
// Settings name another. Two forms exist:
//
// - InvariantDateTimeConverter (the default): local time in the invariant general form
//   "MM/dd/yyyy HH:mm:ss" (whole seconds).
// - RoundTripUtcDateTimeConverter: the instant in UTC in the round-trip form "o"
//   ("2026-12-26T08:30:00.1234567Z"), exact to the tick.
//
// The game switches to the round-trip form during start-up; records saved before the switch carry
// the invariant form, so both converters read either form back, as local time.

#include "runtime/base/DateTime.h"
#include "runtime/base/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace json {

class IDateTimeConverter {
public:
    virtual ~IDateTimeConverter() = default;
    virtual std::string Write(const base::DateTime& value) const = 0;
    // A failure for text that is not a date-time.
    virtual base::Result<base::DateTime> Read(std::string_view text) const = 0;
};

class InvariantDateTimeConverter : public IDateTimeConverter {
public:
    std::string Write(const base::DateTime& value) const override;
    base::Result<base::DateTime> Read(std::string_view text) const override;
};

class RoundTripUtcDateTimeConverter : public IDateTimeConverter {
public:
    std::string Write(const base::DateTime& value) const override;
    base::Result<base::DateTime> Read(std::string_view text) const override;
};

// Reads the round-trip form, the invariant form or another general form; the result is local time
// (a text without zone is taken as local).
base::Result<base::DateTime> ReadDateTimeText(std::string_view text);

// The process-wide converter; never null. Callable from any thread.
std::shared_ptr<const IDateTimeConverter> DefaultDateTimeConverter();
// Replaces it (null restores the invariant converter).
void SetDefaultDateTimeConverter(std::shared_ptr<const IDateTimeConverter> converter);

} // namespace json
