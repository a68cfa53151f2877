#pragma once
// INakamaApiObjectWrapper: a client record that describes one object of the game-server library
// (a presence, a leaderboard record) and holds it, so callers that need the library's own object
// can take it back (NakamaServerUtil::ToApiObject). The wrapper owns its copy.

namespace online {

template <class TApi> class INakamaApiObjectWrapper {
public:
    virtual ~INakamaApiObjectWrapper() = default;
    virtual const TApi& ApiObject() const = 0;
    virtual void set_ApiObject(TApi apiObject) = 0;
};

} // namespace online
