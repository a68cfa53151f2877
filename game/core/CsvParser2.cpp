/*
 * Splits a text into rows by taking it line by line through a state that tells where in a cell the
 * reader stands. The handlers change the cell or row in the context and return the next state,
 * which Parse must store. Parse copies plain runs itself and calls the handlers for characters
 * that need a decision and at each line's end. The state survives the line end, so a quoted cell
 * can continue on the next line.
 */
#include "game/core/CsvParser2.h"

namespace game {

namespace {

// Quote means that a quote was just read inside a quoted cell; the next character decides whether
// it closed the cell or began a doubled pair.
enum class ParserState { LineStart, ValueStart, Value, QuotedValue, Quote };

// The parse-time context: the cell being read, the rows finished so far, the cells of the row.
struct ParserContext {
    std::string _currentValue;
    GLDRows _lines;
    GLDRow _currentLine;

    void AddValue() {
        _currentLine.push_back(std::move(_currentValue));
        // A moved-from string has an unspecified value, so the clear is what guarantees an empty
        // next cell.
        _currentValue.clear();
    }
    void AddLine() {
        _lines.push_back(std::move(_currentLine));
        _currentLine.clear();
    }
};

ParserState OnAnyChar(ParserState state, char c, ParserContext& ctx) {
    ctx._currentValue.push_back(c);
    switch (state) {
    case ParserState::QuotedValue:
    case ParserState::Quote:
        // Text after a closing quote reopens the quoted part, so a comma behind it is plain text
        // until another quote comes.
        return ParserState::QuotedValue;
    default:
        return ParserState::Value;
    }
}

ParserState OnComma(ParserState state, ParserContext& ctx) {
    if (state == ParserState::QuotedValue) {
        ctx._currentValue.push_back(',');
        return ParserState::QuotedValue;
    }
    ctx.AddValue();
    return ParserState::ValueStart;
}

ParserState OnQuote(ParserState state, ParserContext& ctx) {
    // In "a""b" the second quote leads to Quote, the third adds one quote character and resumes
    // the quoted part, and the fourth ends it: the cell is a"b.
    switch (state) {
    case ParserState::LineStart:
    case ParserState::ValueStart:
        return ParserState::QuotedValue;
    case ParserState::Value:
        ctx._currentValue.push_back('"');
        return ParserState::Value;
    case ParserState::QuotedValue:
        return ParserState::Quote;
    case ParserState::Quote:
        ctx._currentValue.push_back('"');
        return ParserState::QuotedValue;
    }
    return state;
}

ParserState OnEndOfLine(ParserState state, ParserContext& ctx) {
    switch (state) {
    case ParserState::LineStart:
        ctx.AddLine();
        return ParserState::LineStart;
    case ParserState::ValueStart:
    case ParserState::Value:
    case ParserState::Quote:
        // After a trailing comma this adds an empty last cell: a, gives two cells.
        ctx.AddValue();
        ctx.AddLine();
        return ParserState::LineStart;
    case ParserState::QuotedValue:
        ctx._currentValue += "\r\n";
        return ParserState::QuotedValue;
    }
    return state;
}

} // namespace

GLDRows CsvParser2::Parse(std::string_view text) {
    ParserContext ctx;
    ParserState state = ParserState::LineStart;
    std::size_t pos = 0;
    std::size_t lastRowCells = 0;
    // A line end that closes the text starts no further row, and an empty text gives no rows.
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
            ++end;
        }
        if (state == ParserState::LineStart) {
            ctx._currentLine.reserve(lastRowCells);
        }
        // Runs of plain characters go into the cell at once; quotes and commas go through the states.
        std::size_t i = pos;
        while (i < end) {
            if (state == ParserState::QuotedValue) {
                std::size_t quote = i;
                while (quote < end && text[quote] != '"') {
                    ++quote;
                }
                ctx._currentValue.append(text.data() + i, quote - i);
                i = quote;
                if (i < end) {
                    state = OnQuote(state, ctx);
                    ++i;
                }
                continue;
            }
            const char c = text[i];
            if (c == '"') {
                state = OnQuote(state, ctx);
                ++i;
            } else if (c == ',') {
                state = OnComma(state, ctx);
                ++i;
            } else if (state == ParserState::Quote) {
                state = OnAnyChar(state, c, ctx);
                ++i;
            } else {
                std::size_t special = i;
                while (special < end && text[special] != '"' && text[special] != ',') {
                    ++special;
                }
                ctx._currentValue.append(text.data() + i, special - i);
                state = ParserState::Value;
                i = special;
            }
        }
        if (state != ParserState::QuotedValue) {
            // A size hint for the next row; the 1 stands for the cell that OnEndOfLine is about to
            // add.
            lastRowCells = ctx._currentLine.size() + 1;
        }
        state = OnEndOfLine(state, ctx);
        pos = end;
        if (pos < text.size()) {
            // One line end: "\r\n", "\r" or "\n".
            if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
                pos += 2;
            } else {
                pos += 1;
            }
        }
    }
    // A cell is left here only when the text ends inside quotes; in the other states OnEndOfLine
    // has already stored it.
    if (!ctx._currentValue.empty()) {
        ctx.AddValue();
    }
    if (!ctx._currentLine.empty()) {
        ctx.AddLine();
    }
    // _lines is a member, so a plain return would copy the whole table.
    return std::move(ctx._lines);
}

} // namespace game
