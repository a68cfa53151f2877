#pragma once
// DataUtil: masking keys and ids before they are logged or shown in debug views. EncryptKey keeps
// the first and last characters of every run of non-blank text and writes asterisks between them,
// one more asterisk than the characters hidden, so neither the key nor its length shows.

#include <string>
#include <string_view>

namespace studio {

class DataUtil {
public:
    // Digits and letters of both cases, for ids and keys written to logs. The range "A-f" runs from
    // upper-case A to lower-case f, so the class also admits the six characters "[\]^_`" that lie
    // between "Z" and "a"; "a-z" gives every lower-case letter.
    static constexpr const char* CHARACTER_PATTERN_ALPHANUMERIC = "[0-9a-zA-f]?";
    // Hex digits of both cases.
    static constexpr const char* CHARACTER_PATTERN_HEX = "[0-9a-fA-F]?";

    // The masked key; an empty key comes back unchanged. `pattern` is a one-character class
    // followed by "?" (both constants are); characters of the class in the middle are hidden.
    // Counts UTF-8 characters, not bytes; never throws, and the result is valid UTF-8.
    static std::string EncryptKey(std::string_view key, std::string_view pattern = CHARACTER_PATTERN_HEX,
                                  int keepHead = 4, int keepTail = 4);
};

} // namespace studio
