#pragma once
// The JSON form of a 3-D vector in saved layouts: {"x": .., "y": .., "z": ..}; missing members keep
// the vector's value.

#include "runtime/engine/math/Vector3.h"
#include "runtime/json/JsonMapper.h"

namespace json {

template <> struct Adapter<engine::Vector3> {
    static void Write(const engine::Vector3& value, Tree& out, const Settings&) {
        out = Tree::object();
        out["x"] = static_cast<double>(value.x);
        out["y"] = static_cast<double>(value.y);
        out["z"] = static_cast<double>(value.z);
    }
    static void Read(const Tree& in, engine::Vector3& value, const Settings&) {
        if (!in.is_object()) {
            throw ReadError{"", "expected an object with x, y and z"};
        }
        for (auto [key, slot] : {std::pair<const char*, float*>{"x", &value.x}, {"y", &value.y}, {"z", &value.z}}) {
            auto it = in.find(key);
            if (it == in.end() || it->is_null()) {
                continue;
            }
            if (!it->is_number()) {
                throw ReadError{std::string(".") + key, "expected a number"};
            }
            *slot = it->get<float>();
        }
    }
};

} // namespace json
