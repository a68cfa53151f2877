/*
 * Tests FastParse against nlohmann's own parser, which serves as the reference for both the sorted
 * and the ordered tree. FastParse may answer false for a text nlohmann takes, but it must not take
 * one nlohmann refuses, and what it takes must come out as the same tree. Fixed lists cover known
 * edges of both grammars and limits. After them TextMaker generates random documents and damaged
 * copies, and AgreesWithNlohmann checks each text against the same contract.
 */
#include "runtime/json/FastParse.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace json {
namespace {

using namespace std::string_literals;

// nlohmann's == takes 1, 1u and 1.0 as equal; the kinds must match as well.
template <class Json> bool SameKinds(const Json& a, const Json& b) {
    // For scalars only the type is compared here, so callers check the values separately, with ==
    // or by comparing dumps.
    if (a.type() != b.type() || a.size() != b.size()) {
        return false;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!SameKinds(a[i], b[i])) {
                return false;
            }
        }
    } else if (a.is_object()) {
        // Both objects are walked in step, so for ordered_json this also checks that members come
        // in the same order. The size check above keeps j from running past the end.
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (i.key() != j.key() || !SameKinds(i.value(), j.value())) {
                return false;
            }
        }
    }
    return true;
}

template <class Json> void ExpectAsNlohmann(const std::string& text) {
    SCOPED_TRACE(testing::PrintToString(text));
    // The last argument turns exceptions off, so a refused text gives a discarded value. The
    // assertion after it guards the list itself: a text nlohmann refuses does not belong here.
    const Json expected = Json::parse(text, nullptr, false);
    ASSERT_FALSE(expected.is_discarded());
    Json parsed;
    ASSERT_TRUE(FastParse(text, parsed));
    EXPECT_EQ(parsed, expected);
    // The dump shows what == hides, such as -0.0 against 0.0.
    EXPECT_EQ(parsed.dump(), expected.dump());
    EXPECT_EQ(parsed.type(), expected.type());
    EXPECT_TRUE(SameKinds(parsed, expected));
}

TEST(FastParseTest, BuildsWhatNlohmannBuilds) {
    // The integers sit on both sides of where the kind changes: 18446744073709551615 is the
    // largest unsigned 64-bit number and the next one becomes a double, and likewise below
    // -9223372036854775808. For repeated keys the last value wins, even when its kind differs from
    // the earlier one.
    const std::vector<std::string> texts = {
        // numbers and their kinds
        "0", "-0", "0.0", "-0.0", "1", "-1", "1.5", "-1.5e-3", "1E+2", "1e2", "0e0", "2.5E-0",
        "18446744073709551615", "18446744073709551616", "-9223372036854775808", "-9223372036854775809",
        "123456789012345678901234567890", "9007199254740993", "9007199254740993.0", "0.1",
        "0.30000000000000004", "1e22", "1e23", "123456.789e-5", "1.7976931348623157e308",
        "2.2250738585072014e-308", "4.9e-324", "3.14159265358979323846264338327950288",
        "0.000000000000000000000000000001", "[1,-2,3.5,4e1]",
        // strings
        R"("")", R"("plain text")", R"("\" \\ \/ \b \f \n \r \t")",
        R"("\u0041\u00e9\u20AC\uD83D\uDE00\udbff\udfff")", R"("\u0000")", "\"\x7f\"",
        "\"\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF\"",
        "\"\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\"",
        R"("a longer string, past 8 bytes\n with \"escapes\" near ends\t")",
        "\"\xE4\xB8\xAD\xE6\x96\x87 text between \xE2\x82\xAC\"",
        // literals, whitespace, containers
        "true", "false", "null", " \t\r\n[ true , false , null ] \n", "[]", "{}", "[[]]", R"({"a":{}})",
        "\xEF\xBB\xBF{\"a\":1}", "[\n   {\n    \"x\": 160.0,\n    \"y\": -120.0\n   }\n]",
        // keys: order, escapes, repeats
        R"({"z":1,"a":2,"m":3})", R"({"a\nb":1,"a\nc":"x\ty"})",
        R"({"k\u00e9":{"inner\t":"v\n","o":[{"p\"q":1}]}})", R"({"a":1,"b":2,"a":3})",
        R"({"a":[1],"b":0,"a":{"x":true}})", R"({"k":{"a":1},"k":null,"j":"s","k":"t"})",
        // nesting up to the limit
        std::string(256, '[') + std::string(256, ']')};
    for (const std::string& text : texts) {
        ExpectAsNlohmann<nlohmann::json>(text);
        ExpectAsNlohmann<nlohmann::ordered_json>(text);
    }
}

TEST(FastParseTest, RefusesWhatNlohmannRefuses) {
    // The s suffix matters where a text holds a NUL, since a plain literal would be cut off there.
    // Texts such as "\xEF\xBB"s + "1" are joined from two pieces because a hex escape swallows the
    // hex digits that follow it.
    const std::vector<std::string> texts = {
        "", " ", "\xEF\xBB\xBF", "\xEF\xBB", "\xEF\xBB"s + "1", " \xEF\xBB\xBF"s + "1",
        "\xEF\xBB\xBF\xEF\xBB\xBF"s + "1",
        // numbers
        "01", "-01", "00", "+1", ".5", "5.", "-", "--1", "1e", "1e+", "1E-", "1.e5", "0x10", "NaN",
        "Infinity", "-Infinity", "1e400", "-1e400", "0.1e999999999999999999999999",
        // literals
        "tru", "truex", "nul", "True", "nan",
        // containers
        "[1,]", "[,1]", "[1 2]", "[", "]", "{", R"({"a"})", R"({"a":})", R"({"a":1,})", "{,}", "{1:2}",
        "{'a':1}", R"({"a" 1})", "[1]x", "1 2", "[1]]", "{}}",
        // strings
        R"("abc)", R"("\x")", R"("\u12")", R"("\u12G4")", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")",
        R"("\ud800\ud800")", R"("\ud800x")", R"("\ud800\")", "\"a\tb\"", "\"\x01\"", "\"a\0b\""s, "\"\x80\"",
        "\"\xC0\xAF\"", "\"\xC1\xBF\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF0\x80\x80\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\"\xE2\x82\"", "\"\xE2\x82",
        "\"\xF0\x9F\x98", "\"\xC2", "\"text\xE2\x82\xAC", "{\"a\xFF\":1}",
        // other whitespace, comments
        "\v1", "\f1", "1\v", "// c\n1", "[\"a\"\0]"s};
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Confirms that nlohmann refuses the text too, so a false from FastParse here means a
        // broken text and not merely one it hands back.
        ASSERT_TRUE(nlohmann::json::parse(text, nullptr, false).is_discarded());
        nlohmann::json parsed;
        EXPECT_FALSE(FastParse(text, parsed));
        nlohmann::ordered_json ordered;
        EXPECT_FALSE(FastParse(text, ordered));
    }
}

TEST(FastParseTest, LeavesRareShapesToNlohmann) {
    // nlohmann takes these (a NUL ends its input; underflow reads as zero); FastParse hands them back.
    const std::vector<std::string> texts = {"1e-400", "-1e-400", "[1]\0"s, "1 \0 junk"s,
                                            std::string(257, '[') + std::string(257, ']')};
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded());
        nlohmann::json parsed;
        EXPECT_FALSE(FastParse(text, parsed));
    }
}

TEST(FastParseTest, LeavesTheTreeAloneWhenRefusing) {
    nlohmann::json tree = {{"keep", 1}};
    // The text breaks off after 1 and 2 have been read, so a parser that filled the caller's tree
    // as it went along would already have lost "keep". The second text fails later still, inside a
    // string value.
    EXPECT_FALSE(FastParse(R"({"a":[1,2)", tree));
    EXPECT_EQ(tree.dump(), R"({"keep":1})");
    nlohmann::ordered_json ordered = {{"keep", 1}};
    EXPECT_FALSE(FastParse(R"({"a":"\ud800"})", ordered));
    EXPECT_EQ(ordered.dump(), R"({"keep":1})");
}

// Random documents, and broken copies of them, for the differential test.
class TextMaker {
public:
    // The seed fixes the sequence of the generator, so a failing text turns up again on the next
    // run. The distribution used by Pick may differ between standard libraries, and the texts with
    // it.
    explicit TextMaker(unsigned seed) : random_(seed) {}

    std::string Document() {
        std::string text;
        Space(text);
        Value(text, 0);
        Space(text);
        return text;
    }

    // One to three random edits: most results are broken, some stay valid.
    std::string Broken(std::string text) {
        static const std::string bytes =
            "{}[],:\"\\-+.eE019 \t\n\r\0\x01\x7f\x80\xbf\xc2\xe0\xed\xf0\xf4\xff"s + "tfnu";
        // The loop also stops once the text is empty, because a truncation at 0 can empty it and
        // Pick must not be called with a high bound of -1.
        for (int edits = Pick(1, 3); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = static_cast<std::size_t>(Pick(0, static_cast<int>(text.size()) - 1));
            const char byte = bytes[static_cast<std::size_t>(Pick(0, static_cast<int>(bytes.size()) - 1))];
            switch (Pick(0, 4)) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, byte);
                break;
            case 2:
                text[at] = byte;
                break;
            case 3:
                // The position is at most size - 1, so this removes at least one byte.
                text.resize(at);
                break;
            default:
                // Repeats up to 8 bytes in front of themselves: "abcd" with position 1 and length
                // 2 becomes "abcbcd". Near the end substr simply takes what is left.
                text.insert(at, text.substr(at, static_cast<std::size_t>(Pick(1, 8))));
                break;
            }
        }
        return text;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    const char* Any(std::initializer_list<const char*> choices) {
        return choices.begin()[Pick(0, static_cast<int>(choices.size()) - 1)];
    }

    // Repeating the empty string weights the choice: three of the eight picks add no blanks.
    void Space(std::string& text) { text += Any({"", "", "", " ", "\n  ", "\t", "\r\n", "\n        "}); }

    void Value(std::string& text, int depth) {
        // Of the eight kinds, one is a literal, two are numbers, three are strings and the last
        // two are containers. Beyond depth 5 the containers drop out, which ends the recursion
        // after at most six nested ones, far below the parser's limit.
        const int kind = Pick(0, depth > 5 ? 5 : 7);
        if (kind == 0) {
            text += Any({"true", "false", "null"});
        } else if (kind <= 2) {
            Number(text);
        } else if (kind <= 5) {
            String(text);
        } else if (kind == 6) {
            text += '[';
            for (int i = Pick(0, 4); i > 0; --i) {
                Space(text);
                Value(text, depth + 1);
                Space(text);
                // The counter runs down, so i > 1 means another item follows; the last item gets
                // no comma.
                text += i > 1 ? "," : "";
            }
            text += ']';
        } else {
            text += '{';
            for (int i = Pick(0, 4); i > 0; --i) {
                Space(text);
                // Few keys, so that some repeat.
                text += Any({"\"a\"", "\"b\"", "\"Size\"", "\"k\\u00e9\"", "\"\\n\"", "\"\""});
                Space(text);
                text += ':';
                Space(text);
                Value(text, depth + 1);
                text += i > 1 ? "," : "";
            }
            text += '}';
        }
    }

    void Number(std::string& text) {
        if (Pick(0, 9) == 0) {
            // The edges of the number kinds and of the double range.
            text += Any({"18446744073709551615", "18446744073709551616", "-9223372036854775808",
                         "-9223372036854775809", "9007199254740993", "1e308", "2e308", "4.9e-324",
                         "2.2250738585072011e-308", "-0", "-0.0", "1e-400"});
            return;
        }
        if (Pick(0, 2) == 0) {
            text += '-';
        }
        // A leading zero must stand alone in JSON, so digits are added only after a first digit
        // from 1 to 9.
        if (Pick(0, 3) == 0) {
            text += '0';
        } else {
            text += static_cast<char>('1' + Pick(0, 8));
            // The inner Pick chooses between short and long numbers. With 22 more digits the
            // integer reaches 23, past the 20 digits of the largest unsigned 64-bit value, so the
            // change to double is met as well.
            for (int i = Pick(0, Pick(0, 1) ? 3 : 22); i > 0; --i) {
                text += static_cast<char>('0' + Pick(0, 9));
            }
        }
        if (Pick(0, 1)) {
            text += '.';
            // At least one digit, as JSON does not allow a bare point.
            for (int i = Pick(1, Pick(0, 1) ? 3 : 20); i > 0; --i) {
                text += static_cast<char>('0' + Pick(0, 9));
            }
        }
        if (Pick(0, 3) == 0) {
            text += Any({"e", "E", "e+", "e-", "E-"});
            // Exponents up to 330 go past the range of a double in both directions, so a generated
            // document can be one that nlohmann refuses as too large.
            text += std::to_string(Pick(0, Pick(0, 1) ? 30 : 330));
        }
    }

    void String(std::string& text) {
        text += '"';
        for (int i = Pick(0, 6); i > 0; --i) {
            // About one piece in sixteen is malformed, and a single one makes the whole document
            // invalid.
            if (Pick(0, 15) != 0) {
                text += Any({"a", "plain text ", "0123456789abcdef", "\\\"", "\\\\", "\\/", "\\b\\f\\n\\r\\t",
                             "\\u0041", "\\u00E9", "\\u20ac", "\\ud83d\\ude00", "\\uDBFF\\uDFFF", "\xC3\xA9",
                             "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\x7f"});
            } else {
                // Not JSON.
                text += Any({"\\ud800", "\\udc00", "\\x", "\xED\xA0\x80", "\xC0\xAF", "\xF5\x80", "\t"});
            }
        }
        text += '"';
    }

    std::mt19937 random_;
};

// Whenever nlohmann takes a text, FastParse takes it to the same tree or hands it back; whenever
// nlohmann refuses it, FastParse refuses too.
template <class Json> bool AgreesWithNlohmann(const std::string& text, int& taken) {
    // Sets the reference result first. The counter taken rises only when both parsers accept, so
    // the caller can tell real comparisons from refusals.
    const Json expected = Json::parse(text, nullptr, false);
    // An exact-size copy, so address sanitizer builds catch any read past the end.
    const std::vector<char> bytes(text.begin(), text.end());
    Json parsed;
    const bool took = FastParse(std::string_view(bytes.data(), bytes.size()), parsed);
    if (expected.is_discarded()) {
        EXPECT_FALSE(took) << testing::PrintToString(text);
        return !took;
    }
    // Handing a valid text back is allowed, so it counts as agreement but not as taken.
    if (!took) {
        return true;
    }
    ++taken;
    const bool same = SameKinds(parsed, expected) && parsed.dump() == expected.dump();
    EXPECT_TRUE(same) << testing::PrintToString(text) << " gave " << parsed.dump() << ", nlohmann "
                      << expected.dump();
    return same;
}

TEST(FastParseTest, AgreesWithNlohmannOnRandomTexts) {
    TextMaker maker(20240611);
    int taken = 0;
    int failures = 0;
    // Each round makes four checks, two texts in two tree types, so a full run makes 12000.
    // Stopping after a few failures keeps the output readable when something basic is broken.
    for (int i = 0; i < 3000 && failures < 5; ++i) {
        const std::string text = maker.Document();
        const std::string broken = maker.Broken(text);
        for (const std::string& each : {text, broken}) {
            failures += AgreesWithNlohmann<nlohmann::json>(each, taken) ? 0 : 1;
            failures += AgreesWithNlohmann<nlohmann::ordered_json>(each, taken) ? 0 : 1;
        }
    }
    // Most documents are valid; a test that only ever saw refusals would prove little.
    EXPECT_GT(taken, 3000);
}

} // namespace
} // namespace json
