// Feeds bytes to base's text readers and formatters: as a composite format, as DateTime, TimeSpan,
// number and guid text, and as a format for each value type. Nothing may crash or hang; readers and
// formatters only report failures.

#include "runtime/base/DateTime.h"
#include "runtime/base/Format.h"
#include "runtime/base/Guid.h"
#include "runtime/base/Number.h"
#include "runtime/base/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    const base::DateTime when(2026, 3, 5, 14, 7, 9, base::DateTimeKind::Utc);
    const base::TimeSpan span = base::TimeSpan::FromSeconds(-93784.5);
    (void)base::TryFormat(text, 42, -7.25, 0.1f, "text", true, when, span, base::Guid::Empty,
                          static_cast<std::uint8_t>(200));

    (void)when.TryFormat(text);
    (void)span.TryFormat(text);
    (void)base::FormatInteger(-12345, text, 32);
    (void)base::FormatDouble(1234.5678, text);
    (void)base::FormatSingle(-0.5f, text);
    (void)base::Guid::Empty.TryFormat(text);

    base::DateTime dt;
    (void)base::DateTime::TryParse(text, dt, base::DateTimeStyles::RoundtripKind);
    (void)base::DateTime::TryParseExact(text, "o", dt, base::DateTimeStyles::RoundtripKind);
    base::TimeSpan ts;
    (void)base::TimeSpan::TryParse(text, ts);
    base::Guid g;
    (void)base::Guid::TryParse(text, g);
    int i = 0;
    (void)base::TryParseInt(text, i);
    double d = 0;
    (void)base::TryParseDouble(text, d);

    // "format\nvalue": an exact reader with an arbitrary pattern.
    if (std::size_t nl = text.find('\n'); nl != std::string_view::npos) {
        (void)base::DateTime::TryParseExact(text.substr(nl + 1), text.substr(0, nl), dt);
    }
    return 0;
}
