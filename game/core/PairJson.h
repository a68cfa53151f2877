/*
 * Converts a pair of ints to and from a JSON object, lenient about absent fields and strict about
 * wrong ones.
 */
#pragma once
// The JSON form of the framework's Pair of two integers, as the game record stores it in maps:
// {"First": a, "Second": b}.

#include "framework/core/collections/Pair.h"
#include "runtime/json/JsonMapper.h"

namespace json {

template <> struct Adapter<fw::Pair<int, int>> {
    static void Write(const fw::Pair<int, int>& value, Tree& out, const Settings&) {
        out = Tree::object();
        out["First"] = value.First;
        out["Second"] = value.Second;
    }
    static void Read(const Tree& in, fw::Pair<int, int>& value, const Settings&) {
        if (!in.is_object()) {
            throw ReadError{"", "expected an object with First and Second"};
        }
        // The pointers lead into the caller's pair, so one loop checks and fills both fields. A
        // missing or null field keeps the value the caller had there.
        for (auto [key, slot] :
             {std::pair<const char*, int*>{"First", &value.First}, {"Second", &value.Second}}) {
            auto it = in.find(key);
            if (it == in.end() || it->is_null()) {
                continue;
            }
            if (!it->is_number_integer()) {
                throw ReadError{std::string(".") + key, "expected an integer"};
            }
            // Reading 64 bits first lets 2147483648 be noticed and refused; a direct read as int
            // would lose the overflow.
            const auto v = it->get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                throw ReadError{std::string(".") + key, "integer does not fit"};
            }
            *slot = static_cast<int>(v);
        }
    }
};

} // namespace json
