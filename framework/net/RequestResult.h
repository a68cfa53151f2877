#pragma once
// The request kinds of the framework server and the results a request ends with, as
// ConnectionHandler::RequestType and ConnectionHandler::RequestResult. Their own header so the
// answer handlers (the model sync's error handling) need no more of the connection.

#include <string>

namespace fw {

enum class RequestType {
    EventSystemRegistration = 13,
    GetTopLeaderboardRequest = 14,
    GetRankAndNeighboursRequest = 15,
};

enum class RequestResult {
    NoInternet = 0,
    OkWithErrorInside = 1,
    CantReachServer = 2,
    ClientUpdateRequired = 17,
    Continue = 100,
    Ok = 200,
    MovedPermanently = 301,
    BadRequest = 400,
    UnAuthorized = 401,
    NotFound = 404,
    InternalServerError = 500,
};

// The member name, or the number for a value outside the enumeration.
std::string RequestTypeName(RequestType type);
std::string RequestResultName(RequestResult result);

} // namespace fw
