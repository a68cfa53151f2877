/*
 * Feeds short CSV texts to the parser and compares the returned rows cell by cell, each named case
 * pinning one rule on quotes, line ends or empty cells.
 */
#include "game/core/CsvParser2.h"

#include <gtest/gtest.h>

namespace {

using game::CsvParser2;
using game::GLDRows;

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct GrammarCase {
    const char* name;
    std::string text;
    GLDRows rows;
};

class CsvGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(CsvGrammarTest, ParsesRows) {
    EXPECT_EQ(CsvParser2::Parse(GetParam().text), GetParam().rows);
}

// Text after a closing quote puts the cell back into quoted mode. In MalformedCellRunsOn the comma
// after c and the line end therefore belong to the cell, until the quote after e closes it: the
// cells are abc,d CRLF e and f. A quote still open at the end keeps a CRLF after the last line
// too.
INSTANTIATE_TEST_SUITE_P(
    TransitionTable, CsvGrammarTest,
    ::testing::Values(GrammarCase{"QuotedCommaCell", "a,\"b,c\",d", {{"a", "b,c", "d"}}},
                      GrammarCase{"DoubledQuote", "\"x\"\"y\"", {{"x\"y"}}},
                      GrammarCase{"QuoteInsideUnquotedCell", "a\"b", {{"a\"b"}}},
                      GrammarCase{"TextAfterClosingQuoteStaysQuoted", "\"ab\"c\"", {{"abc"}}},
                      GrammarCase{"TrailingComma", "a,", {{"a", ""}}},
                      GrammarCase{"OnlyComma", ",", {{"", ""}}},
                      GrammarCase{"MalformedCellRunsOn", "\"ab\"c,d\ne\",f", {{"abc,d\r\ne", "f"}}},
                      GrammarCase{"EmptyLineKept", "a\n\nb", {{"a"}, {}, {"b"}}},
                      GrammarCase{"CrLfAtEndAddsNoRow", "a\r\n", {{"a"}}},
                      GrammarCase{"LoneCrEndsLine", "a\rb", {{"a"}, {"b"}}}, GrammarCase{"EmptyText", "", {}},
                      GrammarCase{"QuotedLineEndBecomesCrLf", "\"one\ntwo\",x", {{"one\r\ntwo", "x"}}},
                      GrammarCase{"OpenQuoteAtEnd", "\"abc\nde", {{"abc\r\nde\r\n"}}},
                      GrammarCase{"NoTrimming", " a , b ", {{" a ", " b "}}},
                      GrammarCase{"RaggedRows", "a,b,c\nd\n,,", {{"a", "b", "c"}, {"d"}, {"", "", ""}}},
                      GrammarCase{"EmptyLinesAtEndStay", "a\n\n\n", {{"a"}, {}, {}}},
                      GrammarCase{"EmptyQuotedCell", "\"\",x", {{"", "x"}}},
                      GrammarCase{"TabIsACharacter", "a\tb", {{"a\tb"}}}),
    [](const ::testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

} // namespace
