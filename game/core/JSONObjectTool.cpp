/*
 * Walks a parsed JSON tree along a list of keys and hands the value found to a callback in the
 * requested type. The TryGet methods differ only in the conversion they pass to Guarded, which
 * does the lookup, the handling of a missing callback and the catching of exceptions. False means
 * the path was missing, the kind was refused, or something threw.
 */
#include "game/core/JSONObjectTool.h"

#include "runtime/engine/core/Debug.h"

#include <exception>

namespace game {

namespace {

// Runs the conversion and the action; a failure is logged and reported as false.
template <class F>
bool Guarded(const json::Tree* object, const JSONObjectTool::Keys& keys, bool hasAction, F run) {
    if (object == nullptr) {
        return false;
    }
    const json::Tree* value = JSONObjectTool::GetObject(object, keys);
    if (value == nullptr) {
        return false;
    }
    // Without an action the call only tests that the path exists; the value's kind is not checked,
    // so TryGetBool then returns true for a text as well.
    if (!hasAction) {
        return true;
    }
    try {
        // The action runs inside the try as well, so false can also mean that it threw after doing
        // part of its work.
        return run(*value);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("JSONObjectTool: ") + e.what());
        return false;
    }
}

} // namespace

const json::Tree* JSONObjectTool::GetObject(const json::Tree* object, const std::string& key) {
    if (object == nullptr || !object->is_object()) {
        return nullptr;
    }
    auto it = object->find(key);
    // Points into the caller's tree, so it is valid only while that tree lives and the element
    // stays in place.
    return it == object->end() ? nullptr : &*it;
}

const json::Tree* JSONObjectTool::GetObject(const json::Tree* object, const Keys& keys) {
    if (keys.empty()) {
        return nullptr;
    }
    const json::Tree* current = object;
    for (const auto& key : keys) {
        // A value that is not an object in the middle of the path yields null here, which ends the
        // walk.
        current = GetObject(current, key);
        if (current == nullptr) {
            return nullptr;
        }
    }
    return current;
}

bool JSONObjectTool::TryGetString(const json::Tree* object, const Keys& keys,
                                  const std::function<void(std::optional<std::string>)>& action) {
    return Guarded(object, keys, static_cast<bool>(action), [&](const json::Tree& value) {
        // A value of another kind still calls the action, with nullopt, and counts as success,
        // unlike in TryGetLong and TryGetBool.
        action(value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt);
        return true;
    });
}

bool JSONObjectTool::TryGetLong(const json::Tree* object, const Keys& keys,
                                const std::function<void(std::int64_t)>& action) {
    return Guarded(object, keys, static_cast<bool>(action), [&](const json::Tree& value) {
        if (value.is_boolean()) {
            action(value.get<bool>() ? 1 : 0);
        } else if (value.is_number_integer()) {
            action(value.get<std::int64_t>());
        } else {
            engine::Debug::Log("JSONObjectTool: the value is not an integer");
            return false;
        }
        return true;
    });
}

bool JSONObjectTool::TryGetBool(const json::Tree* object, const Keys& keys,
                                const std::function<void(bool)>& action) {
    return Guarded(object, keys, static_cast<bool>(action), [&](const json::Tree& value) {
        if (!value.is_boolean()) {
            engine::Debug::Log("JSONObjectTool: the value is not a bool");
            return false;
        }
        action(value.get<bool>());
        return true;
    });
}

bool JSONObjectTool::TryGetJson(const json::Tree* object, const Keys& keys,
                                const std::function<void(std::string)>& action) {
    return Guarded(object, keys, static_cast<bool>(action), [&](const json::Tree& value) {
        // Accepts a value of whatever kind, so a text arrives as JSON with its quotes.
        action(json::Dump(value));
        return true;
    });
}

} // namespace game
