#pragma once
// INakamaApiObjectWrapper: a client record that describes one object of the game-server client
// library (a leaderboard record, a status reply, a presence). Writing ApiObject is what fills the
// record's own fields from the library object; reading gives the object back (none while unset).

#include <optional>

namespace online {

template <class Api> class INakamaApiObjectWrapper {
public:
    virtual ~INakamaApiObjectWrapper() = default;
    virtual const std::optional<Api>& ApiObject() const = 0;
    virtual void set_ApiObject(std::optional<Api> apiObject) = 0;
};

} // namespace online
