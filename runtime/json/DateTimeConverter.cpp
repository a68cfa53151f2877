/*
 * Turns date-times into JSON text and back, and holds the converter shared by the whole process.
 * The two writers differ in form and clock, while both readers go through ReadDateTimeText, so
 * text from either writer can be read whichever converter is set. The shared converter sits in a
 * function-local static that is read and replaced under one mutex.
 */
#include "runtime/json/DateTimeConverter.h"

#include <mutex>

namespace json {

namespace {
constexpr std::string_view kInvariantForm = "MM/dd/yyyy HH:mm:ss";

// Built on first use, so it is ready even when another file's static initializer asks for the
// converter.
std::mutex& ConverterMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<const IDateTimeConverter>& ConverterSlot() { // guarded by ConverterMutex()
    static std::shared_ptr<const IDateTimeConverter> converter =
        std::make_shared<InvariantDateTimeConverter>();
    return converter;
}

// Writes value zero-padded to `digits` digits at `to`.
char* Digits(char* to, std::int64_t value, int digits) {
    // Fills from the right, lowest digit first: 7 in 2 digits gives "07". The value must not be
    // negative, and digits beyond the width are dropped.
    for (int i = digits - 1; i >= 0; --i) {
        to[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return to + digits;
}

// "MM/dd/yyyy HH:mm:ss" (kInvariantForm), written directly: a record holds many date-times.
std::string InvariantText(const base::DateTime& value) {
    // Exactly the 19 characters of the form, with no terminator; the string is built from the two
    // pointers.
    char text[19];
    char* to = Digits(text, value.Month(), 2);
    *to++ = '/';
    to = Digits(to, value.Day(), 2);
    *to++ = '/';
    to = Digits(to, value.Year(), 4);
    *to++ = ' ';
    to = Digits(to, value.Hour(), 2);
    *to++ = ':';
    to = Digits(to, value.Minute(), 2);
    *to++ = ':';
    to = Digits(to, value.Second(), 2);
    return std::string(text, to);
}

// The round-trip form "o" of a UTC value ("yyyy-MM-ddTHH:mm:ss.fffffffZ"), written directly.
std::string RoundTripUtcText(const base::DateTime& utc) {
    char text[28];
    char* to = Digits(text, utc.Year(), 4);
    *to++ = '-';
    to = Digits(to, utc.Month(), 2);
    *to++ = '-';
    to = Digits(to, utc.Day(), 2);
    *to++ = 'T';
    to = Digits(to, utc.Hour(), 2);
    *to++ = ':';
    to = Digits(to, utc.Minute(), 2);
    *to++ = ':';
    to = Digits(to, utc.Second(), 2);
    *to++ = '.';
    // The remainder is the ticks within the second; zero padding keeps its scale, so 500 gives
    // "0000500".
    to = Digits(to, utc.Ticks() % base::TimeSpan::TicksPerSecond, 7);
    *to++ = 'Z';
    return std::string(text, to);
}

base::DateTime AsLocal(const base::DateTime& value) {
    return value.Kind() == base::DateTimeKind::Local ? value : value.ToLocalTime();
}
} // namespace

base::Result<base::DateTime> ReadDateTimeText(std::string_view text) {
    if (auto r = base::DateTime::ParseExactResult(text, "o", base::DateTimeStyles::AssumeLocal); r.ok()) {
        return AsLocal(r.value());
    }
    // This form carries no zone, so AssumeLocal settles the kind and AsLocal is not needed.
    if (auto r = base::DateTime::ParseExactResult(text, kInvariantForm, base::DateTimeStyles::AssumeLocal);
        r.ok()) {
        return r.value();
    }
    // The general parse comes last, so it sees only text that both exact forms refused.
    auto r = base::DateTime::ParseResult(text, base::DateTimeStyles::AssumeLocal);
    if (!r.ok()) {
        return base::Fail("\"" + std::string(text) + "\" is not a date and time");
    }
    return AsLocal(r.value());
}

std::string InvariantDateTimeConverter::Write(const base::DateTime& value) const {
    // A UTC value is shown on the local clock, like every other value of this form.
    const base::DateTime shown = value.Kind() == base::DateTimeKind::Utc ? value.ToLocalTime() : value;
    return InvariantText(shown);
}

base::Result<base::DateTime> InvariantDateTimeConverter::Read(std::string_view text) const {
    return ReadDateTimeText(text);
}

std::string RoundTripUtcDateTimeConverter::Write(const base::DateTime& value) const {
    const base::DateTime utc = value.ToUniversalTime();
    // RoundTripUtcText always ends in 'Z', so a value of another kind must not reach it.
    if (utc.Kind() != base::DateTimeKind::Utc) {
        return utc.ToString("o");
    }
    return RoundTripUtcText(utc);
}

base::Result<base::DateTime> RoundTripUtcDateTimeConverter::Read(std::string_view text) const {
    return ReadDateTimeText(text);
}

std::shared_ptr<const IDateTimeConverter> DefaultDateTimeConverter() {
    std::lock_guard lock(ConverterMutex());
    // The pointer is copied under the lock, so the caller's converter outlives a later
    // replacement.
    return ConverterSlot();
}

void SetDefaultDateTimeConverter(std::shared_ptr<const IDateTimeConverter> converter) {
    if (!converter) {
        converter = std::make_shared<InvariantDateTimeConverter>();
    }
    std::lock_guard lock(ConverterMutex());
    ConverterSlot() = std::move(converter);
}

} // namespace json
