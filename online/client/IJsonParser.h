#pragma once
// IJsonParser: how the client reads and writes the JSON of its own records (the kick-out's kick
// info, for one). A parser is a mapping style over the JSON mapper; FromJson answers a result, so a
// bad text is an error value, never a failure raised at the caller. Owned by whoever parses.

#include "runtime/json/JsonMapper.h"

#include <string>
#include <string_view>

namespace online {

class IJsonParser {
public:
    virtual ~IJsonParser() = default;

    template <class T> json::JsonResult<T> FromJson(std::string_view text) const {
        return json::FromJson<T>(text, Style());
    }
    template <class T> std::string ToJson(const T& value) const { return json::ToJson(value, Style()); }

protected:
    // The mapper settings this parser reads and writes with.
    virtual json::Settings Style() const = 0;
};

} // namespace online
