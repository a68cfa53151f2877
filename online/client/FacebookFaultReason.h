#pragma once
// Why a social-network sign-in or user-info request failed.

#include <string>

namespace online {

enum class FacebookFaultReason : int { Unknown = 0, EmptyResponseOrResult = 1, InvalidAccessToken = 2 };

std::string FacebookFaultReasonName(FacebookFaultReason reason);

} // namespace online
