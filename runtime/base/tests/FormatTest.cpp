/*
 * Pins the text that composite formatting gives, what the number and bool readers accept, and how
 * Math::Round treats midpoints. The tests are mostly tables: in the formatting ones the text is
 * already made while the table is initialised, and the loop only compares. Bad formats are checked
 * twice, through the result TryFormat returns and through the log entry that Format leaves behind.
 * The small types at the top are arguments that turn into text in different ways.
 */
#include "runtime/base/Format.h"
#include "runtime/base/Math.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace horsefarm_format_test {

enum class Coat { Bay, Grey };
// Sits in Coat's own namespace, where argument-dependent lookup from a template can find it.
std::string ToString(Coat c) {
    return c == Coat::Bay ? "Bay" : "Grey";
}
// Has no ToString, so the composite table expects the underlying number, 3.
enum class Plain { A = 3 };

// Formatted both by value and through a shared_ptr; either way the member ToString supplies the
// text.
struct Named {
    std::string ToString() const { return "Named!"; }
};

// Keeps each formatted message with its type so that a test can count and inspect them. Exceptions
// are dropped, so lines holds only what came through LogFormat.
class CapturingHandler : public engine::ILogHandler {
public:
    void LogFormat(engine::LogType type, const engine::Object*, const std::string& message) override {
        lines.push_back({type, message});
    }
    void LogException(const std::exception&, const engine::Object*) override {}
    std::vector<std::pair<engine::LogType, std::string>> lines;
};

using base::Format;
using base::TryFormat;

// Width is a minimum: a negative one pads on the right, a positive one on the left, and "toolong"
// in width 3 is not cut. Doubled braces are literal, so "{{{0}}}" reads as a brace, the item and a
// brace, giving {5}.
TEST(Format, CompositeItems) {
    struct Case {
        std::string got;
        // Compared byte for byte. The currency literal is split in two because a hex escape takes
        // every hex digit after it, so the 3 of 3.50 would otherwise be read as part of \xA4.
        const char* expected;
    };
    // Midpoints go away from zero and are judged on the decimal digits: 1.005 with F2 gives 1.01
    // although the stored double lies just below 1.005. A negative that rounds to zero loses its
    // sign, as -0.04 with F1 does. Hex uses the argument's own width before padding, so an int8 of
    // -1 with X4 is 00FF, not FFFF. A comma after the last digit place divides by a thousand,
    // turning 1234567 into 1,235K, and a lone # prints nothing for zero. In dates hh is the
    // 12-hour clock, so 14 becomes 02.
    const Case cases[] = {
        {Format("{0}:Warning:{1}", "Net", 5), "Net:Warning:5"},
        {Format("{1}{0}{1}", 'a', "b"), "bab"},
        {Format("[{0,-6}][{1,5}]", "ab", 42), "[ab    ][   42]"},
        {Format("[{0,3}]", "toolong"), "[toolong]"},
        {Format("[{0 , -4 }]", 1), "[1   ]"},
        {Format("{{0}} {{{0}}}", 5), "{0} {5}"},
        {Format("no items"), "no items"},
        {Format("{0:D2}/{1:d3}/{2:D0}/{3:D2}", 5, 7, 0, -5), "05/007/0/-05"},
        {Format("{0:F1} {1:F0} {2:F0} {3:F2}", 2.25, 2.5, -2.5, 1.005), "2.3 3 -3 1.01"},
        {Format("{0:F1} {1:F2} {2:F}", -0.04, 7, 1.5f), "0.0 7.00 1.50"},
        {Format("{0:N0} {1:N2} {2:N0} {3:N1}", 1234567.5, 1234.5, -1234, 999.96),
         "1,234,568 1,234.50 -1,234 1,000.0"},
        {Format("{0:X2} {1:X2} {2:x} {3:X} {4:X4}", 255, 10, 255, -1, static_cast<std::int8_t>(-1)),
         "FF 0A ff FFFFFFFF 00FF"},
        {Format("{0:P0} {1:P1} {2:P}", 0.256, 0.5, 1), "26 % 50.0 % 100.00 %"},
        {Format("{0:0.##} {1:0.##} {2:0.##} {3:0.##} {4:0.##}", 3.14159, 3.0, 0.5, 2.005, -0.001),
         "3.14 3 0.5 2.01 0"},
        {Format("{0:0.00} {1:#,##0} {2:00} {3:0} {4:#,##0.00}", 2.5, 1234567, 7, 2.5, -9876.543),
         "2.50 1,234,567 07 3 -9,876.54"},
        {Format("{0:##.###} {1:##.###} {2:#} {3:0.0#}", 0.5, 12.34567, 0, 1.5), ".5 12.346  1.5"},
        {Format("{0:0.0E+00} {1:0.###E0} {2:#,##0,K}", 12345.0, 0.00012345, 1234567),
         "1.2E+04 1.235E-4 1,235K"},
        {Format("{0:0;(0);zero} {1:0;(0);zero} {2:0;(0);zero} {3:0;(0);zero}", 5, -5, 0, -0.4),
         "5 (5) zero zero"},
        {Format("{0:(###) ###-####} {1:'#'0} {2:\\#0}", 5551234567LL, 4, 4), "(555) 123-4567 #4 #4"},
        {Format("{0:E} {1:e2} {2:E0}", 12345.678, 0.000123, 0.0), "1.234568E+004 1.23e-004 0E+000"},
        {Format("{0:G} {1:G3} {2:G3} {3:G}", 1e20, 1234.5, 12.345, 123), "1E+20 1.23E+03 12.3 123"},
        {Format("{0:C}", 3.5), "\xC2\xA4"
                               "3.50"},
        {Format("{1:00}", "x", 5), "05"},
        {Format("{0} {1}", true, false), "True False"},
        {Format("{0}|{1}|{2}", static_cast<const char*>(nullptr), std::string("s"), std::string_view("v")),
         "|s|v"},
        {Format("{0} {1} {2}", Coat::Grey, Plain::A, Named{}), "Grey 3 Named!"},
        {Format("{0}", std::make_shared<Named>()), "Named!"},
        {Format("{0:yyyy-MM-dd}|{0}", base::DateTime(2026, 3, 5, 14, 7, 9)),
         "2026-03-05|03/05/2026 14:07:09"},
        {Format("{0:hh\\:mm\\:ss}|{0:mm\\:ss}|{0}", base::TimeSpan(1, 2, 3)), "01:02:03|02:03|01:02:03"},
        {Format("{0:yyyyMMdd_hhmmss}", base::DateTime(2026, 3, 5, 14, 7, 9)), "20260305_020709"},
        {Format("{0:{{0}}}", 7), "{7}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

// A null argument gives empty text and its specifier is ignored, so D2 adds no zeros, but the
// width still applies: "{0,3}" leaves three spaces.
TEST(Format, NullArgumentsAreEmptyText) {
    // Typed nulls, so that pointer arguments are covered as well as the nullptr literal.
    const Named* noObject = nullptr;
    const char* noText = nullptr;
    struct Case {
        std::string got;
        const char* expected;
    };
    const Case cases[] = {
        {Format("[{0}]", nullptr), "[]"},
        {Format("[{0,3}][{0,-2}]", nullptr), "[   ][  ]"},
        {Format("[{0:D2}]", nullptr), "[]"},
        {Format("{0}|{1}|{2}", 1, nullptr, "x"), "1||x"},
        {Format("[{0}][{1}][{2}]", noObject, noText, nullptr), "[][][]"},
        {base::FormatValue(nullptr, "N2").value(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

// The value is rounded to the digits of the format before the section is settled: -0.04 at one
// decimal becomes 0.0 and uses the first section, while -0.05 becomes 0.1 and uses the negative
// one. An empty negative section does not get in the way of the zero section.
TEST(Format, SectionOfANegativeThatRoundsToZero) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Two sections: the negative one, unless rounding leaves zero (then the first, unsigned).
    // Three sections: the zero one.
    const Case cases[] = {
        {Format("{0:0;(0)}", -0.4), "0"},
        {Format("{0:0;(0)}", -0.5), "(1)"},
        {Format("{0:0;(0)}", -1.4), "(1)"},
        {Format("{0:0.0;(0.0)}", -0.04), "0.0"},
        {Format("{0:0.0;(0.0)}", -0.05), "(0.1)"},
        {Format("{0:#,##0.00;(#,##0.00)}", -0.001), "0.00"},
        {Format("{0:0;(0)}", 0.4), "0"},
        {Format("{0:0;(0)}", -0.4f), "0"},
        {Format("{0:0;(0);zero}", -0.4), "zero"},
        {Format("{0:0;;zero}", -0.4), "zero"},
        {Format("{0:0;}", -0.4), "0"},
        {Format("{0:0}", -0.4), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

// A double keeps as many digits as it needs to read back the same, hence the 17 of 0.1 + 0.2. A
// float stops at seven, so 16777216 shows as 1.677722E+07 while 1234567 stays plain. Doubles turn
// to exponent form at 1E+15, and small values below 0.0001, as 1E-05 shows. Negative zero prints
// without a sign.
TEST(Format, DefaultNumberText) {
    struct Case {
        std::string got;
        const char* expected;
    };
    const Case cases[] = {
        {base::ToInvariant(0.1), "0.1"},
        {base::ToInvariant(0.1f), "0.1"},
        {base::ToInvariant(0.1 + 0.2), "0.30000000000000004"},
        {base::ToInvariant(1.0 / 3), "0.3333333333333333"},
        {base::ToInvariant(static_cast<float>(1.0 / 3)), "0.3333333"},
        {base::ToInvariant(100.0), "100"},
        {base::ToInvariant(-2.5), "-2.5"},
        {base::ToInvariant(-0.0), "0"},
        {base::ToInvariant(1e15), "1E+15"},
        {base::ToInvariant(123456789012345.0), "123456789012345"},
        {base::ToInvariant(1e-5), "1E-05"},
        {base::ToInvariant(0.0001), "0.0001"},
        {base::ToInvariant(16777216.0f), "1.677722E+07"},
        {base::ToInvariant(1234567.0f), "1234567"},
        {base::ToInvariant(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {base::ToInvariant(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {base::ToInvariant(-42), "-42"},
        {Format("{0}", 18446744073709551615ULL), "18446744073709551615"},
        {Format("{0:R}", 0.1f), "0.1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
    // FormatValue takes the bare specifier, with no braces or index.
    EXPECT_EQ(base::FormatValue(3, "D2").value(), "03");
}

TEST(Format, MalformedFormatsAreErrors) {
    // One argument is passed, so "{1}" is well formed yet still an error: its index has no
    // argument.
    for (const char* bad : {"{0", "{0}}", "}", "{", "{1}", "{a}", "{ 0}", "{0,}", "{0,-}", "{0:D2", "x{0}{",
                            "{-1}", "{0:}{", "{9999999}"}) {
        base::Result<std::string> r = TryFormat(bad, 1);
        EXPECT_FALSE(r.ok()) << bad;
    }
    EXPECT_FALSE(TryFormat("{0:D2}", 2.5).ok()); // D is only for integers
    EXPECT_FALSE(TryFormat("{0:Q}", base::DateTime(2026, 1, 1)).ok());
    // A bare colon is not accepted in a TimeSpan format; the composite table escapes it as hh\:mm.
    EXPECT_FALSE(TryFormat("{0:hh:mm}", base::TimeSpan(1, 2, 3)).ok());
    EXPECT_FALSE(TryFormat("{0:Z2}", 1).ok());

    // Format returns a plain string and so cannot hand back an error: it logs one Error and
    // returns the format text unchanged.
    auto handler = std::make_shared<CapturingHandler>();
    engine::Debug::set_logHandler(handler);
    std::string text = Format("{0}:{1}", "only one");
    // Taken out before the assertions, since a failing ASSERT leaves the test at once and would
    // keep the handler installed for later tests.
    engine::Debug::set_logHandler(nullptr);
    EXPECT_EQ(text, "{0}:{1}");
    // Must stop the test on failure, because the next line indexes the first entry.
    ASSERT_EQ(handler->lines.size(), 1u);
    EXPECT_EQ(handler->lines[0].first, engine::LogType::Error);
}

TEST(Number, IntegerReaders) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {" 42 ", true, 42},
        {"+7", true, 7},
        {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0},
        {"1,000", false, 0},
        {"12a", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"-", false, 0},
        {"- 1", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the check below proves a failed read writes 0 instead of leaving
        // the variable alone.
        int v = -1;
        EXPECT_EQ(base::TryParseInt(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // The lowest value has no positive counterpart in 64 bits: 9223372036854775808 is read with a
    // minus sign and refused without one.
    std::int64_t l = 0;
    EXPECT_TRUE(base::TryParseLong("-9223372036854775808", l));
    EXPECT_EQ(l, INT64_MIN);
    EXPECT_FALSE(base::TryParseLong("9223372036854775808", l));
    EXPECT_EQ(base::Parse<int>(" -12 "), -12);
    // Parse tells apart the two failures that TryParseInt folds into false: a number too large for
    // the type, and text that is no number.
    EXPECT_THROW(base::Parse<int>("2147483648"), std::overflow_error);
    EXPECT_THROW(base::Parse<int>("x"), base::FormatException);
}

TEST(Number, FloatingAndBoolReaders) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Too large a number is not a failure here, unlike for integers: 1e400 reads as infinity. The
    // text "inf" is refused, while NaN and -Infinity, as ToInvariant spells them, are accepted
    // further down.
    const Case cases[] = {
        {"1.5", true, 1.5},
        {" -2.5e3 ", true, -2500},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"+1E-2", true, 0.01},
        {"1e", false, 0},
        {"1,5", false, 0},
        {"inf", false, 0},
        {"0x1p3", false, 0},
        {"", false, 0},
        {"1.2.3", false, 0},
        {".", false, 0},
        {"1e400", true, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        double v = -1;
        EXPECT_EQ(base::TryParseDouble(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    float f = 0;
    EXPECT_TRUE(base::TryParseFloat("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_TRUE(base::TryParseFloat("NaN", f));
    EXPECT_TRUE(std::isnan(f));
    EXPECT_TRUE(base::TryParseFloat("-Infinity", f));
    EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
    // The default text of a double must read back to exactly the same value, so this compares
    // without tolerance.
    EXPECT_EQ(base::Parse<double>(base::ToInvariant(0.1 + 0.2)), 0.1 + 0.2);

    struct BoolCase {
        const char* text;
        bool ok;
        bool value;
    };
    for (const BoolCase& c :
         {BoolCase{"True", true, true}, BoolCase{"false", true, false}, BoolCase{" TRUE ", true, true},
          BoolCase{"yes", false, false}, BoolCase{"1", false, false}, BoolCase{"", false, false}}) {
        // Starts as the opposite of the expected value, so a reader that leaves it untouched is
        // caught, on failure too.
        bool v = !c.value;
        EXPECT_EQ(base::TryParseBool(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(Math, BankersRounding) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 and 1.5 gives 2. With digits the tie is judged on
    // the scaled double: 0.05 times 10 is exactly 0.5 and gives 0.0, while 1.005 times 100 falls
    // just short of 100.5 and gives 1.0. A digits value of -1 picks the overload without digits.
    const Case cases[] = {
        {0.5, -1, 0},    {1.5, -1, 2},      {2.5, -1, 2},     {-0.5, -1, -0.0},      {-1.5, -1, -2},
        {2.6, -1, 3},    {-2.6, -1, -3},    {2.125, 2, 2.12}, {2.135, 2, 2.13},      {2.345, 2, 2.35},
        {1.005, 2, 1.0}, {123.456, 0, 123}, {0.05, 1, 0.0},   {1e17 + 0.5, 3, 1e17},
    };
    for (const Case& c : cases) {
        double got = c.digits < 0 ? base::Math::Round(c.value) : base::Math::Round(c.value, c.digits);
        // This comparison treats 0.0 and -0.0 as equal, so the -0.5 row does not prove the sign of
        // its result.
        EXPECT_DOUBLE_EQ(got, c.expected) << c.value << " to " << c.digits;
    }
    EXPECT_EQ(base::Math::Round(2.5, base::MidpointRounding::AwayFromZero), 3);
    EXPECT_EQ(base::Math::Round(-2.5, base::MidpointRounding::AwayFromZero), -3);
    EXPECT_THROW(base::Math::Round(1.0, 16), std::out_of_range);
}

} // namespace horsefarm_format_test
