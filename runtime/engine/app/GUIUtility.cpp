/*
 * Holds the clipboard text in one function-local static string, empty at first, which the getter,
 * setter and reset share.
 */
#include "runtime/engine/app/GUIUtility.h"

namespace engine {

namespace {
std::string& Buffer() {
    static std::string text;
    return text;
}
} // namespace

const std::string& GUIUtility::systemCopyBuffer() {
    return Buffer();
}
void GUIUtility::set_systemCopyBuffer(std::string text) {
    Buffer() = std::move(text);
}
void GUIUtility::ResetForTests() {
    Buffer().clear();
}

} // namespace engine
