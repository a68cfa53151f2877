#pragma once
// How tweens are found for group control: by the target they animate (an opaque key, usually the
// address of the engine object) or by an id (a number or a text) given with SetId. A TweenKey is
// either; an empty key matches nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tween {

// A tween's id: none, a number or a text. A number id never equals a text id.
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(id) {}
    TweenId(std::string id) : value_(std::move(id)) {}
    TweenId(const char* id) : value_(std::string(id)) {}
    TweenId(std::string_view id) : value_(std::string(id)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;
    // "" for none, the number or the text otherwise (for logs).
    std::string ToString() const;

private:
    std::variant<std::monostate, int, std::string> value_;
};

class TweenKey {
public:
    TweenKey() = default;
    TweenKey(std::nullptr_t) {}
    TweenKey(const void* target) : target_(target) {}
    TweenKey(TweenId id) : id_(std::move(id)) {}
    TweenKey(int id) : id_(id) {}
    TweenKey(std::string id) : id_(std::move(id)) {}
    TweenKey(const char* id) : id_(id) {}

    // True when the key names this target (a target key) or this id (an id key).
    bool Matches(const void* target, const TweenId& id) const {
        if (target_ != nullptr) {
            return target_ == target;
        }
        return !id_.empty() && id_ == id;
    }
    bool empty() const { return target_ == nullptr && id_.empty(); }

private:
    const void* target_ = nullptr;
    TweenId id_;
};

inline std::string TweenId::ToString() const {
    if (const int* n = std::get_if<int>(&value_)) {
        return std::to_string(*n);
    }
    if (const std::string* s = std::get_if<std::string>(&value_)) {
        return *s;
    }
    return {};
}

} // namespace tween
