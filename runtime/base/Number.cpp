/*
 * Turns integers, doubles and floats into text under standard formats ("F2", "X8") and custom
 * patterns ("#,##0.00"). The public functions pack the value into a Number and hand it to
 * FormatNumber, which deals with NaN and infinity, then picks a standard format or passes the
 * pattern to Custom. Apart from hex, the work is done on a Decimal, a string of decimal digits
 * with an exponent, so rounding, scaling by powers of ten and grouping are exact text operations.
 * Helpers that round take the Decimal by value or change the caller's copy, and rely on Normalise
 * to keep its form.
 */
#include "runtime/base/Number.h"

#include "runtime/base/TextUtil.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace base {

namespace {

// A decimal number: value = 0.digits × 10^exp. digits has no leading or trailing zeros; empty is zero.
struct Decimal {
    // Zero can still carry this flag after rounding, so code that prints a sign tests zero() too.
    bool negative = false;
    std::string digits;
    // Places the point relative to the first digit: 1234.5 is "12345" with exp 4, and 0.05 is "5"
    // with exp -1.
    int exp = 0;
    bool zero() const { return digits.empty(); }
};

void Normalise(Decimal& d) {
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') {
        ++lead;
    }
    d.digits.erase(0, lead);
    // Dropping a leading zero moves the point, so exp falls with it; dropping a trailing zero
    // changes nothing. "0050" with exp 4 becomes "5" with exp 2, still 50.
    d.exp -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.exp = 0;
    }
}

Decimal FromUnsigned(std::uint64_t v, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(v);
    // All digits stand before the point, so exp is their count; 1200 ends as "12" with exp 4.
    d.exp = static_cast<int>(d.digits.size());
    Normalise(d);
    return d;
}

Decimal FromSigned(std::int64_t v) {
    // Negates in unsigned arithmetic, because the smallest int64 has no positive counterpart and
    // -v would overflow.
    std::uint64_t mag = v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// Parses the output of to_chars in scientific form ("-1.2345e+07").
Decimal FromScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    if (p < last && *p == '-') {
        d.negative = true;
        ++p;
    }
    int pointAt = -1;
    for (; p < last && *p != 'e'; ++p) {
        if (*p == '.') {
            pointAt = static_cast<int>(d.digits.size());
        } else {
            d.digits.push_back(*p);
        }
    }
    int e = 0;
    if (p < last) {
        // from_chars does not accept a plus sign, so it is stepped over.
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), last, e);
    }
    (void)pointAt;
    // Scientific form has one digit before the point and Decimal has none, hence the extra 1:
    // 1.2345e+07 is 0.12345 × 10^8.
    d.exp = e + 1;
    Normalise(d);
    return d;
}

// With significant above 0 it gives that many digits; to_chars counts only those after the point,
// so it is passed one less. With 0 it gives the shortest digits that read back as the same value.
template <class F> Decimal FromFloating(F v, int significant) {
    char buf[1100];
    std::to_chars_result r =
        significant > 0
            ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1)
            : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    return FromScientific(buf, r.ptr);
}

// Keeps `fraction` digits after the point, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
    if (d.zero() || keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The first digit dropped is then a zero in front of the digits, so the result is zero: 0.004
    // to one decimal has keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.exp = 0;
        return;
    }
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through trailing nines. 9.95 kept to two digits is "99" and rounds up; both
        // nines turn to 0, a 1 goes in front and exp grows from 1 to 2, giving 10. With keep 0 the
        // loop has nothing to do and the 1 alone remains, as when 0.5 rounds to 1.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exp += 1;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    Normalise(d);
}

// exp digits stand before the point, so the count to keep is exp plus the decimals; it is negative
// for small values.
void RoundFraction(Decimal& d, int fractionDigits) {
    RoundAt(d, d.exp + fractionDigits);
}
void RoundSignificant(Decimal& d, int significant) {
    RoundAt(d, significant);
}

// Any place outside the stored digits reads as '0'. This gives back the zeros Normalise removed,
// and those between the point and the first digit of a small fraction.
char DigitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

// Empty for values below 1, so callers that want a "0" add it themselves.
std::string IntegerPart(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.exp; ++i) {
        out.push_back(DigitAt(d, i));
    }
    return out;
}

// For 0.05, exp is -1, so index -1 reads as '0' and index 0 as '5', giving "05".
std::string FractionPart(const Decimal& d, int count) {
    std::string out;
    for (int j = 0; j < count; ++j) {
        out.push_back(DigitAt(d, d.exp + j));
    }
    return out;
}

std::string Group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(integer[static_cast<std::size_t>(i)]);
        // A comma follows a digit when the number of digits still to come is a multiple of three:
        // "1234567" becomes "1,234,567".
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) {
            out.push_back(',');
        }
    }
    return out;
}

// "[-]int[.frac]" with `fraction` digits, optionally grouped; a value that rounds to zero has no sign.
std::string Fixed(Decimal d, int fraction, bool grouped) {
    RoundFraction(d, fraction);
    std::string integer = IntegerPart(d);
    if (integer.empty()) {
        integer = "0";
    }
    // The sign is decided after rounding, so -0.004 with two decimals prints "0.00".
    std::string out = d.negative && !d.zero() ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (fraction > 0) {
        out.push_back('.');
        out += FractionPart(d, fraction);
    }
    return out;
}

void AppendExponent(std::string& out, char letter, int e, int minDigits, bool plus) {
    out.push_back(letter);
    if (e < 0) {
        out.push_back('-');
    } else if (plus) {
        out.push_back('+');
    }
    detail::AppendPadded(out, static_cast<std::uint64_t>(e < 0 ? -e : e), minDigits);
}

// "G": fixed unless the exponent is below -4 or at least `threshold`; no trailing zeros.
std::string General(const Decimal& d, int threshold, char e) {
    if (d.zero()) {
        return "0";
    }
    std::string out = d.negative ? "-" : "";
    // The exponent as scientific notation counts it, with one digit before the point.
    int decimalExp = d.exp - 1;
    if (decimalExp >= threshold || decimalExp < -4) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        AppendExponent(out, e, decimalExp, 2, true);
        return out;
    }
    if (d.exp <= 0) {
        out += "0.";
        // exp is zero or negative here, and its size is the number of zeros after the point:
        // 0.0001 is "1" with exp -3.
        out.append(static_cast<std::size_t>(-d.exp), '0');
        out += d.digits;
        return out;
    }
    out += IntegerPart(d);
    // Digits beyond exp are the fraction. There are none for 1200, held as "12" with exp 4, so no
    // point is written.
    if (static_cast<int>(d.digits.size()) > d.exp) {
        out.push_back('.');
        out.append(d.digits, static_cast<std::size_t>(d.exp));
    }
    return out;
}

std::string Scientific(Decimal d, int precision, char e) {
    // One digit stands before the point, so precision + 1 digits are kept: 12345 with precision 2
    // becomes 1.23 with exponent 4.
    RoundSignificant(d, precision + 1);
    std::string out = d.negative && !d.zero() ? "-" : "";
    out.push_back(DigitAt(d, 0));
    if (precision > 0) {
        out.push_back('.');
        for (int i = 1; i <= precision; ++i) {
            out.push_back(DigitAt(d, i));
        }
    }
    AppendExponent(out, e, d.zero() ? 0 : d.exp - 1, 3, true);
    return out;
}

// ---- Custom patterns ----------------------------------------------------------------------

std::vector<std::string_view> SplitSections(std::string_view f) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        // Escaped and quoted semicolons do not split. With an unclosed quote the rest of the text
        // stays in the last section, and Custom reports it if it uses that section.
        if (c == '\\' && i + 1 < f.size()) {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t close = f.find(c, i + 1);
            i = close == std::string_view::npos ? f.size() - 1 : close;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    // Pushed even when empty, so the result has at least one section and Custom can read
    // sections[0].
    out.push_back(f.substr(start));
    return out;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Length of an exponent specifier ("E+00") at i, or 0 when the 'E' is a literal.
std::size_t ExponentLength(std::string_view f, std::size_t i, int* zeros, bool* plus) {
    std::size_t j = i + 1;
    bool p = false;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) {
        p = f[j] == '+';
        ++j;
    }
    std::size_t z = j;
    while (z < f.size() && f[z] == '0') {
        ++z;
    }
    // Without a zero after it the letter is plain text, as in "Level".
    if (z == j) {
        return 0;
    }
    if (zeros != nullptr) {
        *zeros = static_cast<int>(z - j);
    }
    if (plus != nullptr) {
        *plus = p;
    }
    return z - i;
}

// Formats under a custom pattern in two passes over one section. The first counts placeholders and
// finds grouping, scaling and exponent; the value is then scaled and rounded to that shape, and
// the second pass writes it out. Both passes must step over escapes, quotes and exponents in the
// same way, since the second relies on the counts and checks of the first.
Result<std::string> Custom(Decimal d, std::string_view format) {
    std::vector<std::string_view> sections = SplitSections(format);
    std::string_view section = sections[0];
    bool signFromSection = false;
    // A section for negatives supplies its own sign, so no minus is added: -5 under "0;(0)" prints
    // "(5)". An empty second section is passed over and the first is used with a minus.
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        signFromSection = true;
    } else if (d.zero() && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    }

    // First pass: the shape of the pattern.
    int intCount = 0, fracCount = 0, firstZero = -1, lastFracZero = 0, pendingCommas = 0, scaleCommas = 0;
    int percent = 0, permille = 0, expZeros = 0;
    bool afterPoint = false, grouped = false, scientific = false, expPlus = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
        case '0':
        case '#':
            if (!afterPoint) {
                // A comma between two digit placeholders turns on grouping. Commas after the last
                // one, before the point or the end, instead divide by 1000 each: 1234567 under
                // "0,," prints "1".
                if (pendingCommas > 0 && intCount > 0) {
                    grouped = true;
                }
                pendingCommas = 0;
                // Every integer place from the first '0' on must be filled: "#,##0" has four
                // places with the first '0' at index 3, so at least one digit is printed.
                if (c == '0' && firstZero < 0) {
                    firstZero = intCount;
                }
                ++intCount;
            } else {
                ++fracCount;
                // Fraction digits up to the last '0' are kept even when they are zeros.
                if (c == '0') {
                    lastFracZero = fracCount;
                }
            }
            break;
        case '.':
            if (!afterPoint) {
                afterPoint = true;
                scaleCommas = pendingCommas;
                pendingCommas = 0;
            }
            break;
        case ',':
            if (!afterPoint && intCount > 0) {
                ++pendingCommas;
            }
            break;
        case '%':
            ++percent;
            break;
        case 'E':
        case 'e':
            if (!scientific) {
                if (std::size_t len = ExponentLength(section, i, &expZeros, &expPlus)) {
                    scientific = true;
                    i += len - 1;
                }
            }
            break;
        case '\\':
            if (i + 1 >= section.size()) {
                return Fail("number format \"" + std::string(format) + "\": trailing '\\'");
            }
            ++i;
            break;
        case '\'':
        case '"': {
            std::size_t close = section.find(c, i + 1);
            if (close == std::string_view::npos) {
                return Fail("number format \"" + std::string(format) + "\": unterminated quoted text");
            }
            i = close;
            break;
        }
        default:
            if (section.substr(i, kPerMille.size()) == kPerMille) {
                ++permille;
                i += kPerMille.size() - 1;
            }
            break;
        }
    }
    // In a pattern without a point, the commas still pending at its end are the scaling ones.
    if (!afterPoint) {
        scaleCommas = pendingCommas;
    }
    // Scaling only moves the point, so no precision is lost. Zero is left out because its exp must
    // stay 0, or IntegerPart would print extra zeros.
    if (!d.zero()) {
        d.exp += 2 * percent + 3 * permille - 3 * scaleCommas;
    }

    int exponentValue = 0;
    if (scientific) {
        int intTarget = intCount > 0 ? intCount : 1;
        // Rounding comes before the exponent is read, as a carry can raise it: 999 under "0.0E+0"
        // rounds to 1000 and prints as 1.0 with exponent 3.
        RoundSignificant(d, intTarget + fracCount);
        if (!d.zero()) {
            // The point is put after the integer places and the exponent makes up for it: 12345
            // under "00.0E+0" gives 12.3 with exponent 3.
            exponentValue = d.exp - intTarget;
            d.exp = intTarget;
        }
    } else {
        RoundFraction(d, fracCount);
    }
    if (d.zero()) {
        // A value that rounds to zero takes the zero section, or without one the first section.
        const bool zeroSection = sections.size() >= 3 && !sections[2].empty();
        // Sections are told apart by address, since all are views into the same format text. -0.3
        // under "0;(0);none" starts in "(0)", rounds to zero and is formatted again as zero,
        // printing "none". The second call begins with a zero that is not negative, so it picks
        // the right section at once and goes no deeper.
        if ((zeroSection && section.data() != sections[2].data()) || (!zeroSection && signFromSection)) {
            return Custom(Decimal{}, format);
        }
        d.negative = false;
    }

    std::string integer = IntegerPart(d);
    // 7 under "000" needs three digits and is padded to "007".
    int minInt = firstZero >= 0 ? intCount - firstZero : 0;
    if (static_cast<int>(integer.size()) < minInt) {
        integer.insert(0, static_cast<std::size_t>(minInt) - integer.size(), '0');
    }
    std::string fraction = FractionPart(d, fracCount);
    // Zeros that only '#' places would show are removed: 1.5 under "0.0##" has the fraction "500",
    // cut to "5".
    while (static_cast<int>(fraction.size()) > lastFracZero && !fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }

    // Second pass: emit, placing the integer digits into their placeholders.
    std::string out = d.negative && !signFromSection ? "-" : "";
    const int n = static_cast<int>(integer.size());
    int k = 0, j = 0;
    bool seenPoint = false;
    // Writes what belongs at integer placeholder k. The first placeholder also takes the digits
    // that have no place of their own: 12345 under "00-00" writes "12" there, then "3", the dash,
    // "4" and "5". If the number is shorter than the pattern, the leading '#' places write
    // nothing. When grouping is on, the whole integer goes out at the first placeholder and the
    // others add nothing.
    auto emitIntegerPlaceholder = [&] {
        if (grouped) {
            if (k == 0) {
                out += Group(integer);
            }
        } else if (k == 0) {
            if (n >= intCount) {
                out.append(integer, 0, static_cast<std::size_t>(n - intCount + 1));
            }
        } else {
            int idx = n - intCount + k;
            if (idx >= 0) {
                out.push_back(integer[static_cast<std::size_t>(idx)]);
            }
        }
        ++k;
    };
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        switch (c) {
        case '0':
        case '#':
            if (!seenPoint) {
                emitIntegerPlaceholder();
            } else {
                if (j < static_cast<int>(fraction.size())) {
                    out.push_back(fraction[static_cast<std::size_t>(j)]);
                }
                ++j;
            }
            break;
        case '.':
            if (!seenPoint) {
                seenPoint = true;
                // With no integer placeholder to carry them, the integer digits go out before the
                // point: 12.5 under ".00" prints "12.50".
                if (intCount == 0) {
                    out += integer;
                }
                // The point appears only if a fraction digit follows, so 3 under "0.##" prints
                // "3".
                if (!fraction.empty()) {
                    out.push_back('.');
                }
            } else {
                out.push_back('.');
            }
            break;
        // Commas took effect in the first pass and print nothing.
        case ',':
            break;
        case 'E':
        case 'e':
            if (std::size_t len = scientific ? ExponentLength(section, i, nullptr, nullptr) : 0) {
                AppendExponent(out, c, exponentValue, expZeros, expPlus);
                i += len - 1;
            } else {
                out.push_back(c);
            }
            break;
        case '\\':
            // The next character exists, since the first pass rejected a trailing backslash; it
            // also made sure that the closing quote looked up below is there.
            out.push_back(section[i + 1]);
            ++i;
            break;
        case '\'':
        case '"': {
            std::size_t close = section.find(c, i + 1);
            out.append(section.substr(i + 1, close - i - 1));
            i = close;
            break;
        }
        default:
            out.push_back(c);
            break;
        }
    }
    return out;
}

// ---- Standard formats ---------------------------------------------------------------------

struct Standard {
    char letter = 0;
    int precision = -1; // -1 when absent
};

// A standard format is one letter and at most two digits; anything else is a custom pattern.
bool ParseStandard(std::string_view f, Standard& s) {
    if (f.empty() || f.size() > 3 || !((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'))) {
        return false;
    }
    int p = -1;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (!detail::IsDigit(f[i])) {
            return false;
        }
        // No digits leaves -1, which keeps "F" (two decimals by default) apart from "F0" (none).
        p = (p < 0 ? 0 : p * 10) + (f[i] - '0');
    }
    s.letter = f[0];
    s.precision = p;
    return true;
}

Failure UnknownFormat(std::string_view f) {
    return Fail("number format \"" + std::string(f) + "\" is not a known standard format");
}

enum class Source { Integer, Double, Single };

// One value to format, whatever its type. source and isUnsigned tell which of i, u, d and f holds
// it; the others stay 0.
struct Number {
    Source source;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    bool isUnsigned = false;
    int bits = 64;
    double d = 0;
    float f = 0;

    // Digits for a format that rounds: the original first took 15 (double) or 7 (float) digits.
    Decimal Digits(int atLeast = 0) const {
        // Fifteen digits hide binary noise: 0.1 + 0.2 is 0.30000000000000004 in full but 0.3 here.
        // A format that needs more digits asks through atLeast; integers give all of theirs
        // regardless.
        switch (source) {
        case Source::Integer:
            return isUnsigned ? FromUnsigned(u, false) : FromSigned(i);
        case Source::Double:
            return FromFloating(d, atLeast > 15 ? atLeast : 15);
        case Source::Single:
            return FromFloating(f, atLeast > 7 ? atLeast : 7);
        }
        return {};
    }
    double AsDouble() const { return source == Source::Double ? d : source == Source::Single ? f : 0.0; }
};

std::string Hex(std::uint64_t v, int bits, int precision, bool upper) {
    // Cuts off the sign extension of a narrow negative: -1 with 8 bits prints "FF". The test is
    // needed because shifting by 64 is undefined.
    if (bits < 64) {
        v &= (std::uint64_t{1} << bits) - 1;
    }
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // Runs at least once, so zero prints "0".
    do {
        out.insert(out.begin(), digits[v & 15]);
        v >>= 4;
    } while (v != 0);
    // An absent precision is -1, which adds no padding.
    if (static_cast<int>(out.size()) < precision) {
        out.insert(0, static_cast<std::size_t>(precision) - out.size(), '0');
    }
    return out;
}

Result<std::string> FormatNumber(const Number& n, std::string_view format) {
    const bool floating = n.source != Source::Integer;
    // Decided before the format is looked at, because these values have no digits to format. Even
    // "D" and "X", which reject other floating point values, give this text.
    if (floating) {
        double v = n.AsDouble();
        if (std::isnan(v)) {
            return std::string("NaN");
        }
        if (std::isinf(v)) {
            return std::string(v > 0 ? "Infinity" : "-Infinity");
        }
    }
    Standard s;
    if (format.empty()) {
        s.letter = 'G';
    } else if (!ParseStandard(format, s)) {
        return Custom(n.Digits(), format);
    }
    const int p = s.precision;
    switch (s.letter) {
    case 'G':
    case 'g': {
        char e = s.letter == 'G' ? 'E' : 'e';
        if (p <= 0) {
            if (n.source == Source::Double) {
                return General(FromFloating(n.d, 0), 15, e);
            }
            if (n.source == Source::Single) {
                return General(FromFloating(n.f, 7), 7, e);
            }
            Decimal d = n.Digits();
            // This threshold is above the exponent of any integer, so integers under plain "G" are
            // never printed in exponent form.
            return General(d, static_cast<int>(d.digits.size()) + d.exp + 1, e);
        }
        // 1234 under "G3" keeps "123"; its exponent 3 reaches the threshold 3, so it prints as
        // 1.23 with an exponent.
        Decimal d = n.Digits(p);
        RoundSignificant(d, p);
        return General(d, p, e);
    }
    case 'R':
    case 'r':
        if (n.source == Source::Double) {
            return General(FromFloating(n.d, 0), 15, 'E');
        }
        if (n.source == Source::Single) {
            return General(FromFloating(n.f, 0), 7, 'E');
        }
        return UnknownFormat(format);
    case 'F':
    case 'f':
        return Fixed(n.Digits(), p < 0 ? 2 : p, false);
    case 'N':
    case 'n':
        return Fixed(n.Digits(), p < 0 ? 2 : p, true);
    case 'P':
    case 'p': {
        Decimal d = n.Digits();
        // Adding 2 to exp multiplies by 100, so 0.1234 prints "12.34 %". Zero has no digits and
        // must keep exp 0, or it would print "00" before the point.
        if (!d.zero()) {
            d.exp += 2;
        }
        return Fixed(d, p < 0 ? 2 : p, true) + " %";
    }
    case 'C':
    case 'c': {
        Decimal d = n.Digits();
        bool negative = d.negative;
        d.negative = false;
        std::string body = Fixed(d, p < 0 ? 2 : p, true);
        // Repeats the rounding Fixed did on its own copy, to learn whether anything is left:
        // -0.001 rounds to zero and gets no parentheses.
        RoundFraction(d, p < 0 ? 2 : p);
        return negative && !d.zero() ? "(\xC2\xA4" + body + ")" : "\xC2\xA4" + body;
    }
    case 'E':
    case 'e':
        // Asks for one digit more than the decimals, the one before the point: 7 for the default
        // of 6.
        return Scientific(n.Digits(p < 0 ? 7 : p + 1), p < 0 ? 6 : p, s.letter);
    case 'D':
    case 'd': {
        if (floating) {
            return Fail("number format \"" + std::string(format) + "\" is only for integers");
        }
        Decimal d = n.Digits();
        std::string digits = IntegerPart(d);
        if (digits.empty()) {
            digits = "0";
        }
        // The width counts digits without the sign: -7 under "D3" prints "-007".
        if (static_cast<int>(digits.size()) < p) {
            digits.insert(0, static_cast<std::size_t>(p) - digits.size(), '0');
        }
        return d.negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x':
        if (floating) {
            return Fail("number format \"" + std::string(format) + "\" is only for integers");
        }
        return Hex(n.isUnsigned ? n.u : static_cast<std::uint64_t>(n.i), n.bits, p, s.letter == 'X');
    default:
        return UnknownFormat(format);
    }
}

} // namespace

std::string ToInvariant(double value) {
    // The empty format means "G", which has a text for every value, so there is a result to take.
    return FormatDouble(value, "").value();
}
std::string ToInvariant(float value) {
    return FormatSingle(value, "").value();
}

Result<std::string> FormatInteger(std::int64_t value, std::string_view format, int bits) {
    Number n{Source::Integer};
    n.i = value;
    // Only "X" uses the width, to print a negative value in the size of its own type.
    n.bits = bits;
    return FormatNumber(n, format);
}

Result<std::string> FormatUnsigned(std::uint64_t value, std::string_view format, int bits) {
    Number n{Source::Integer};
    n.u = value;
    // Makes Digits read u, so values above the int64 range stay positive.
    n.isUnsigned = true;
    n.bits = bits;
    return FormatNumber(n, format);
}

Result<std::string> FormatDouble(double value, std::string_view format) {
    Number n{Source::Double};
    n.d = value;
    return FormatNumber(n, format);
}

Result<std::string> FormatSingle(float value, std::string_view format) {
    Number n{Source::Single};
    n.f = value;
    return FormatNumber(n, format);
}

} // namespace base
