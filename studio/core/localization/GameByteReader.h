#pragma once
// GameByteReader: reads the two text forms of the localisation tables from a buffer of UTF-8
// bytes. ReadCSV gives one record of a comma-separated table at a time (quoted fields may hold
// commas, doubled quotes and line breaks; "\n" written as backslash-n is a line break); ReadDictionary
// reads "key = text" lines ("//" comments, blank lines skipped). The reader copies the bytes it is
// given. ReadCSV hands out one shared field list that the next call reuses, so a caller finishes
// with a record before reading the next. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace studio {

class GameByteReader {
public:
    explicit GameByteReader(std::string_view bytes);
    explicit GameByteReader(std::span<const std::uint8_t> bytes);
    // A missing asset gives a reader with no buffer.
    explicit GameByteReader(const engine::TextAsset* asset);

    // The buffer exists and the read position is before its end.
    bool canRead() const;
    // The next line without its terminator, or none at the end. With skipEmptyLines, bytes below
    // 32 before the line (blank lines, CR LF pairs, leading tabs) are passed over first.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    // The key=value form: later keys replace earlier ones.
    std::map<std::string, std::string> ReadDictionary();
    // The next record's fields, or null at the end of the text. The list is shared (see above).
    const std::vector<std::string>* ReadCSV();

private:
    std::optional<std::string> mBuffer;
    std::size_t mOffset = 0;
};

} // namespace studio
