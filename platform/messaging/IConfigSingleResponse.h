#pragma once
// IConfigSingleResponse: the answer for one key; Data is the key's value as text.

#include "platform/messaging/IConfigResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class IConfigSingleResponse : public IConfigResponse<std::string> {};

using ConfigSingleResponsePtr = std::shared_ptr<const IConfigSingleResponse>;
// Called once with the answer, on the main thread.
using ConfigSingleEndAction = std::function<void(const ConfigSingleResponsePtr& response)>;

} // namespace platform
