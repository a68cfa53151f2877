/*
 * Listing objects add entries while statics are built, and Unfilled later asks each entry's own
 * function whether its slot is set at that moment. Reports of unset calls take a separate path
 * through one installed handler.
 */
#include "runtime/base/Slots.h"

#include <algorithm>
#include <atomic>

namespace base {

namespace {
// A function-local static exists from its first use, so listings in any translation unit may run
// first.
std::vector<Slots::Entry>& ListedSlots() {
    static std::vector<Slots::Entry> entries;
    return entries;
}
// Installed once at start-up; an atomic so that a report from a worker thread reads it safely.
std::atomic<Slots::UnsetCallHandler> g_unsetSlotCallHandler{nullptr};
} // namespace

void Slots::List(const Entry& entry) {
    std::vector<Entry>& entries = ListedSlots();
    // The name is not compared, so a slot listed twice keeps its first name.
    const bool known = std::any_of(entries.begin(), entries.end(), [&entry](const Entry& listed) {
        return listed.slot == entry.slot && listed.filled == entry.filled;
    });
    if (!known) {
        entries.push_back(entry);
    }
}

std::vector<Slots::Entry> Slots::All() {
    return ListedSlots();
}

std::vector<std::string> Slots::Unfilled() {
    std::vector<std::string> names;
    for (const Entry& entry : ListedSlots()) {
        if (!entry.IsFilled()) {
            names.emplace_back(entry.name != nullptr ? entry.name : "(unnamed slot)");
        }
    }
    return names;
}

void Slots::set_UnsetCallHandler(UnsetCallHandler handler) {
    g_unsetSlotCallHandler = handler;
}

Slots::UnsetCallHandler Slots::unsetCallHandler() {
    return g_unsetSlotCallHandler.load();
}

void Slots::ReportUnsetCall(const char* slotName) {
    // Loaded once, so the pointer tested is the pointer called.
    if (UnsetCallHandler handler = g_unsetSlotCallHandler.load()) {
        handler(slotName != nullptr ? slotName : "(unnamed hook)");
    }
}

} // namespace base
