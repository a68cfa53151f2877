#include "runtime/json/DateTimeConverter.h"

#include <mutex>

namespace json {

namespace {
constexpr std::string_view kInvariantForm = "MM/dd/yyyy HH:mm:ss";

std::mutex& ConverterMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<const IDateTimeConverter>& ConverterSlot() { // guarded by ConverterMutex()
    static std::shared_ptr<const IDateTimeConverter> converter =
        std::make_shared<InvariantDateTimeConverter>();
    return converter;
}

base::DateTime AsLocal(const base::DateTime& value) {
    return value.Kind() == base::DateTimeKind::Local ? value : value.ToLocalTime();
}
} // namespace

base::Result<base::DateTime> ReadDateTimeText(std::string_view text) {
    if (auto r = base::DateTime::ParseExactResult(text, "o", base::DateTimeStyles::AssumeLocal); r.ok()) {
        return AsLocal(r.value());
    }
    if (auto r = base::DateTime::ParseExactResult(text, kInvariantForm, base::DateTimeStyles::AssumeLocal);
        r.ok()) {
        return r.value();
    }
    auto r = base::DateTime::ParseResult(text, base::DateTimeStyles::AssumeLocal);
    if (!r.ok()) {
        return base::Fail("\"" + std::string(text) + "\" is not a date and time");
    }
    return AsLocal(r.value());
}

std::string InvariantDateTimeConverter::Write(const base::DateTime& value) const {
    // A UTC value is shown on the local clock, like every other value of this form.
    const base::DateTime shown = value.Kind() == base::DateTimeKind::Utc ? value.ToLocalTime() : value;
    return shown.ToString(kInvariantForm);
}

base::Result<base::DateTime> InvariantDateTimeConverter::Read(std::string_view text) const {
    return ReadDateTimeText(text);
}

std::string RoundTripUtcDateTimeConverter::Write(const base::DateTime& value) const {
    return value.ToUniversalTime().ToString("o");
}

base::Result<base::DateTime> RoundTripUtcDateTimeConverter::Read(std::string_view text) const {
    return ReadDateTimeText(text);
}

std::shared_ptr<const IDateTimeConverter> DefaultDateTimeConverter() {
    std::lock_guard lock(ConverterMutex());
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
