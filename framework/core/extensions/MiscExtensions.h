#pragma once
// Small helpers over numbers, callbacks and boxed values: the population standard deviation,
// firing a callback only when it is set, and telling numbers from other boxed values.

#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

namespace fw {

struct DoubleExtensions {
    // Population standard deviation (divides by n); 0 for an empty list.
    static double StandardDeviation(const std::vector<double>& values) {
        if (values.empty()) {
            return 0.0;
        }
        double mean = 0.0;
        for (double v : values) {
            mean += v;
        }
        mean /= static_cast<double>(values.size());
        double squares = 0.0;
        for (double v : values) {
            squares += (v - mean) * (v - mean);
        }
        return std::sqrt(squares / static_cast<double>(values.size()));
    }
};

struct ActionExtensions {
    // Calls the callback when it is set; its failure reaches the caller.
    template <class... Args, class... Given>
    static void SafeFire(const std::function<void(Args...)>& callback, Given&&... args) {
        if (callback) {
            callback(std::forward<Given>(args)...);
        }
    }
};

struct ObjectExtensions {
    // True for a boxed signed or unsigned 8 to 64-bit integer or 32/64-bit float (also inside an
    // optional); false for an empty box, bool, char and everything else.
    static bool IsNumber(const std::any& obj) {
        if (!obj.has_value()) {
            return false;
        }
        return IsNumberType<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                            std::uint32_t, std::int64_t, std::uint64_t, float, double, long double>(obj);
    }

private:
    template <class... Ts> static bool IsNumberType(const std::any& obj) {
        const std::type_info& t = obj.type();
        return ((t == typeid(Ts) ||
                 (t == typeid(std::optional<Ts>) && std::any_cast<std::optional<Ts>>(obj).has_value())) ||
                ...);
    }
};

} // namespace fw
