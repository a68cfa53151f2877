#pragma once
// StartPageUtil: whether the start-up road skips the start page (the cloud-save sign-in page) and
// goes straight to the cover page. The cloud save decides and sets it; the pre-initialiser of the
// init scene reads it. State per engine world (false in a new process); main thread only.

#include "runtime/engine/routines/Routine.h"

namespace online {

class StartPageUtil {
public:
    static bool SkipStartPage();
    static void set_SkipStartPage(bool skip);
    // The cover page runs it to its end before the PreStart stage. This build has no cloud-save
    // start-up that could still be running, so it ends at once.
    static engine::Routine WaitForStartDataSync();
};

} // namespace online
