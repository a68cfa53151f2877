#pragma once
// DDNAPopupResult: how a popup ended, as the analytics "popUp" event reports it. The event itself is
// game/core/analytics/GameDDNAPopUpData.h.

namespace analytics {

// How a popup ended, as the event reports it (by name).
enum class DDNAPopupResult {
    None = 0,
    OK = 1,
    Close = 2,
    Buy = 8,
    Share = 9,
    Start = 10,
    GO = 12,
    Send = 13,
    RemoveThem = 18,
    Retry = 19,
    Open = 22,
    Next = 30,
    Allow = 31,
    Local = 45,
    Cloud = 46,
    VoteLeft = 60,
    VoteRight = 61,
    Submit = 62,
};

} // namespace analytics
