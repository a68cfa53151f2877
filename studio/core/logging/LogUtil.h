#pragma once
// LogUtil: the one-line messages of the studio's plug-in wrappers ("{tag}<{Level}> {key}: {message}")
// written to the engine log, and joining sequences and maps into one text for such lines. The
// wrappers decide their own threshold before calling. Static; any thread the engine log allows.

#include "runtime/base/Format.h"

#include <map>
#include <sstream>
#include <string>
#include <type_traits>

namespace studio {

class LogUtil {
public:
    enum class LogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3 };
    static const char* LevelName(LogLevel level);

    // In the editor Verbose and Info are plain lines, Warning a warning, Error an error; on a device
    // every level is written as an error.
    static void Log(const std::string& tag, LogLevel level, const std::string& key,
                    const std::string& message);
    static std::string Format(const std::string& tag, LogLevel level, const std::string& key,
                              const std::string& message);

    // The items' texts joined by the separator; empty for no sequence.
    template <class Seq> static std::string ToJoinString(const Seq* items, const std::string& separator) {
        if (items == nullptr) {
            return {};
        }
        std::string out;
        bool first = true;
        for (const auto& item : *items) {
            if (!first) {
                out += separator;
            }
            first = false;
            out += Text(item);
        }
        return out;
    }
    // Each pair as "{key: value}", joined by the separator; empty for no map or an empty one.
    template <class K, class V, class C, class A>
    static std::string ToJoinString(const std::map<K, V, C, A>* items, const std::string& separator) {
        if (items == nullptr) {
            return {};
        }
        std::string out;
        bool first = true;
        for (const auto& [k, v] : *items) {
            if (!first) {
                out += separator;
            }
            first = false;
            out += "{" + Text(k) + ": " + Text(v) + "}";
        }
        return out;
    }

private:
    template <class T> static std::string Text(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return std::string(value);
        } else {
            std::ostringstream s;
            s << value;
            return s.str();
        }
    }
};

} // namespace studio
