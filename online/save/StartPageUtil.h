#pragma once
// StartPageUtil: whether the start-up road skips the start page (the cloud-save sign-in page) and
// goes straight to the cover page. The cloud save decides and sets it; the pre-initialiser of the
// init scene reads it. State per engine world (false in a new process); main thread only.

namespace online {

class StartPageUtil {
public:
    static bool SkipStartPage();
    static void set_SkipStartPage(bool skip);
};

} // namespace online
