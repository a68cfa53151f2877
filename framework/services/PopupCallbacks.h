#pragma once
// The framework's popup callback types: a receiver given the handle of a popup once it exists, and
// a handler given the handle and the popup's result when it closes. PopupResult is a plain value:
// an integer result and any payload (empty when made from an integer alone).
#include "framework/services/KernelServices.h"

#include <any>
#include <functional>
#include <string>

namespace fw {

struct PopupResult {
    int Result = 0;
    std::any Payload;

    PopupResult() = default;
    PopupResult(int result) : Result(result) {} // NOLINT: made from an integer, as callers expect
    PopupResult(int result, std::any payload) : Result(result), Payload(std::move(payload)) {}

    std::string ToString() const {
        return "[PopupResult: Result=" + std::to_string(Result) + (Payload.has_value() ? ", Payload]" : "]");
    }
};

using PopupHandleReceiver = std::function<void(IModalHandle* handle)>;
using PopupResultHandler = std::function<void(IModalHandle* handle, const PopupResult& result)>;

} // namespace fw
