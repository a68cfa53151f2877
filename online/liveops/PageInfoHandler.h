#pragma once
// PageInfoHandler: the extra-information handler that opens the page that extra information names.
// A page asked for before the map was entered is kept (one, the newest) until the map's start-up
// shows it. Owned by the extra-information manager; the kept page is class-wide, per engine world.

#include "platform/IExtraInfoHandler.h"

#include <string>

namespace online {

class PageInfoHandler : public platform::IExtraInfoHandler {
public:
    static constexpr const char* KEY_PAGE = "inGamePageKey";

    std::string TypeName() const override { return "PageInfoHandler"; }
    // Takes an "inGamePageKey" entry: shows the page on the map, or keeps it until the map is entered.
    bool HandleInfo(const platform::ExtraInfo& info, const std::string& source) override;
    // Debug entry: asks for the contest page the same way.
    static void Test();

    // The page asked for before the map was entered; empty when none.
    static std::string& pageKeyCache();
    // Shows the kept page, if any (the map's start-up, after its coupon step).
    static void ShowPageCache();
    // Forgets the kept page, then queues the page's popup on the map's pending queue (no override):
    // "SocialConnect" (on the map only) the settings popup, "FashionContest_Show" the contest's map
    // popup; any other page does nothing.
    static void ShowPage(const std::string& pageKey);
};

} // namespace online
