#pragma once
// base::Slots: the process-wide list of the slots through which a lower layer reaches a higher one
// (base::Hook, base::Provided). Each slot is listed by a listing object declared beside it, so the
// list is complete once static initialisation has run, and a check after the program's boot can
// name every slot the program left unset. An unset hook's call is reported here by the hook's name;
// runtime/base has no logger, so the handler that writes the report is installed from above (the
// engine installs one that logs an error in development builds).
//
// Listed during static initialisation (one thread); read and reported on the main thread.

#include <string>
#include <vector>

namespace base {

class Slots {
public:
    struct Entry {
        const char* name;
        const void* slot;
        bool (*filled)(const void* slot);

        bool IsFilled() const { return filled(slot); }
    };
    // Called by a listing object; a slot listed again is kept once.
    static void List(const Entry& entry);
    // Every listed slot, in the order of listing.
    static std::vector<Entry> All();
    // The names of the listed slots that are unset, in the order of listing.
    static std::vector<std::string> Unfilled();

    // What an unset hook's call does besides answering its default; null: nothing.
    using UnsetCallHandler = void (*)(const char* slotName);
    static void set_UnsetCallHandler(UnsetCallHandler handler);
    static UnsetCallHandler unsetCallHandler();
    // Hands the name ("(unnamed hook)" for none) to the handler.
    static void ReportUnsetCall(const char* slotName);
};

} // namespace base
