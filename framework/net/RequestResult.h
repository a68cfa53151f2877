#pragma once
// The request kinds of the framework server, the kinds of analytics report, and the results a
// request ends with, as ConnectionHandler::RequestType and ConnectionHandler::RequestResult. Their
// own header so the answer handlers (the model sync's error handling) need no more of the
// connection. The numbers are never sent to the server; logs name the members.

#include <string>

namespace fw {

enum class RequestType {
    Login,
    GetData,
    SyncData,
    ConnectToSocialNetwork,
    GetVersion,
    GetAvatar,
    UploadConfig,
    GetRelationshipsScores,
    PushNotificationData,
    GetServerTime,
    RefreshRelationships,
    EventSystemRegistration,
    GetTopLeaderboardRequest,
    GetRankAndNeighboursRequest,
    GetCountry,
};

enum class LgxAnalyticsEventType { LevelReport = 0, ReviveReport = 1, CinemaReport = 2, CustomReport = 3 };

// A status header may carry any integer; it becomes the result unchanged (100 excepted).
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

// The results that may pass by themselves and so are sent again.
inline bool IsRetriedResult(RequestResult result) {
    return result == RequestResult::NoInternet || result == RequestResult::CantReachServer ||
           result == RequestResult::InternalServerError;
}

} // namespace fw
