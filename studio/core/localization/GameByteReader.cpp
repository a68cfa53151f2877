/*
 * Reads lines, key=value dictionaries and CSV records out of a buffer it owns. ReadDictionary and
 * ReadCSV both take their physical lines from ReadLine, which moves the reader's one offset, so
 * each call goes on where the last one stopped. A reader made from a null asset has no buffer and
 * yields nothing. ReadCSV hands out a pointer to a list that all readers share: the next ReadCSV
 * call on any reader refills it, so callers must copy what they want to keep.
 */
#include "studio/core/localization/GameByteReader.h"

#include "runtime/base/TextUtil.h"
#include "runtime/engine/resources/TextAsset.h"

namespace studio {

namespace {

// Every record shares this list; see the header.
std::vector<std::string>& SharedFields() {
    static std::vector<std::string> mTemp;
    return mTemp;
}

std::string ReplaceBackslashN(std::string line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Only a backslash directly followed by n is replaced; one before another character or at
        // the end of the line is kept.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

// Doubled double quotes of a quoted field's text become one.
std::string Unquote(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // Keeps the first quote of a pair and skips the second, so four quotes in a row become
        // two.
        if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
        }
    }
    return out;
}

} // namespace

GameByteReader::GameByteReader(std::string_view bytes) : mBuffer(std::string(bytes)) {}

GameByteReader::GameByteReader(std::span<const std::uint8_t> bytes)
    : mBuffer(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {}

GameByteReader::GameByteReader(const engine::TextAsset* asset) {
    if (asset != nullptr) {
        const auto bytes = asset->bytes();
        mBuffer = std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
}

bool GameByteReader::canRead() const {
    return mBuffer.has_value() && mOffset < mBuffer->size();
}

std::optional<std::string> GameByteReader::ReadLine(bool skipEmptyLines) {
    if (!mBuffer) {
        return std::nullopt;
    }
    const std::string& buf = *mBuffer;
    if (skipEmptyLines) {
        // Drops line breaks, tabs and other control bytes, but not spaces. The unsigned cast
        // matters where char is signed: bytes of 128 and above, as in UTF-8 text, would otherwise
        // be negative and be skipped too.
        while (mOffset < buf.size() && static_cast<unsigned char>(buf[mOffset]) < 32) {
            ++mOffset;
        }
    }
    if (mOffset >= buf.size()) {
        return std::nullopt;
    }
    std::size_t end = mOffset;
    while (end < buf.size() && buf[end] != '\r' && buf[end] != '\n') {
        ++end;
    }
    std::string line = buf.substr(mOffset, end - mOffset);
    // A CR LF pair is one terminator, so a quoted field running over lines gets one line break.
    if (end + 1 < buf.size() && buf[end] == '\r' && buf[end + 1] == '\n') {
        ++end;
    }
    mOffset = end < buf.size() ? end + 1 : end;
    return line;
}

std::map<std::string, std::string> GameByteReader::ReadDictionary() {
    std::map<std::string, std::string> dict;
    while (canRead()) {
        const auto line = ReadLine(true);
        // canRead may be true when only control bytes are left; ReadLine skips them and then has
        // no line to give.
        if (!line) {
            break;
        }
        if (line->rfind("//", 0) == 0) {
            continue;
        }
        // The first equals sign splits the line, so "a=b=c" gives the key "a" and the text "b=c".
        const auto eq = line->find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string_view view(*line);
        const std::string key(base::TrimBlanks(view.substr(0, eq)));
        // Trimming comes before the replacement, so a line break written as \n at either end of
        // the text survives.
        std::string text = ReplaceBackslashN(std::string(base::TrimBlanks(view.substr(eq + 1))));
        if (key.empty() || text.empty()) {
            continue;
        }
        // A repeated key takes the later text; a later entry with an empty text was skipped above
        // and leaves the earlier one in place.
        dict[key] = std::move(text);
    }
    return dict;
}

const std::vector<std::string>* GameByteReader::ReadCSV() {
    std::vector<std::string>& fields = SharedFields();
    fields.clear();
    auto first = ReadLine(true);
    if (!first) {
        return nullptr;
    }
    std::string line = ReplaceBackslashN(std::move(*first));
    std::size_t fieldStart = 0;
    std::size_t i = 0;
    bool insideQuotes = false;
    while (true) {
        if (i >= line.size()) {
            // Nothing is added when the line ends right after a comma: "a,b," gives two fields,
            // while "a,,b" gives three with an empty one in the middle.
            if (fieldStart < line.size()) {
                if (insideQuotes) {
                    // A quoted field goes on on the next physical line.
                    auto next = ReadLine(false);
                    if (!next) {
                        // The text ended inside quotes: keep what was read.
                        fields.push_back(Unquote(std::string_view(line).substr(fieldStart)));
                        return &fields;
                    }
                    // i still equals the old length, so the scan resumes at this added line break
                    // and the field keeps its start.
                    line += '\n';
                    line += ReplaceBackslashN(std::move(*next));
                    continue;
                }
                fields.push_back(line.substr(fieldStart));
            }
            return &fields;
        }
        const char ch = line[i];
        if (!insideQuotes) {
            if (ch == ',') {
                fields.push_back(line.substr(fieldStart, i - fieldStart));
                fieldStart = i + 1;
            } else if (ch == '"' && i == fieldStart) {
                // A quote opens a quoted field only as the field's first character; in a"b it is
                // plain text.
                insideQuotes = true;
                fieldStart = i + 1;
            }
            ++i;
            continue;
        }
        if (ch != '"') {
            ++i;
            continue;
        }
        if (i + 1 >= line.size()) {
            // Closing quote at the very end of the line ends the record.
            fields.push_back(Unquote(std::string_view(line).substr(fieldStart, i - fieldStart)));
            return &fields;
        }
        if (line[i + 1] == '"') {
            // A doubled quote is text, not the end of the field. Both are stepped over here and
            // Unquote later makes them one.
            i += 2;
            continue;
        }
        fields.push_back(Unquote(std::string_view(line).substr(fieldStart, i - fieldStart)));
        insideQuotes = false;
        if (line[i + 1] == ',') {
            // Skips the closing quote and the comma: in "a",b the quote is at index 2 and the next
            // field starts at 4.
            fieldStart = i + 2;
            i += 2;
        } else {
            // Text after a closing quote (malformed): it starts the next field.
            fieldStart = i + 1;
            i += 1;
        }
    }
}

} // namespace studio
