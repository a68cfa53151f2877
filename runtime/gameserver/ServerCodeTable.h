#pragma once
// ServerCodeTable: the server code a deployment of the game server must provide for the game — the
// remote procedures the game calls and the leaderboards it writes and lists. A real server knows
// neither until its own code registers them: an RPC nobody registered and a leaderboard nobody
// created both answer 404. The local game server reads this table when it starts and creates the
// boards from it, as a deployment's server code would. Adding a call to the game means adding its
// row here. Class-level, read-only data; nothing owns instances.
//
// RPC ids are the RPC version of the chosen server settings followed by a fixed suffix; the rows
// keep the suffixes, and FunctionId forms the id a server registers ("v1" + "_mp_vote").

#include "runtime/gameserver/ApiLeaderboard.h"

#include <span>
#include <string>
#include <string_view>

namespace gameserver {

enum class ApiSortOrder : int { Ascending = 0, Descending = 1 };

struct ServerRpcFunction {
    std::string_view suffix;
    std::string_view calledBy; // who in the game calls it, for the deployment's notes
};

struct ServerLeaderboard {
    std::string_view id;
    ApiSortOrder sortOrder;
    // What a write with no operator of its own does (the game writes with NoOverride).
    ApiOperator op;
    std::string_view writtenBy;
};

class ServerCodeTable {
public:
    // The RPC version of the default server settings.
    static constexpr std::string_view kDefaultRpcVersion = "v1";

    static std::span<const ServerRpcFunction> RpcFunctions();
    // The boards every deployment creates at start. A contest's own board is created by the server
    // code that opens the contest, under the id the contest record names, so it is not listed.
    static std::span<const ServerLeaderboard> Leaderboards();
    // The id a server registers the function under for this RPC version.
    static std::string FunctionId(const ServerRpcFunction& function,
                                  std::string_view rpcVersion = kDefaultRpcVersion);
};

} // namespace gameserver
