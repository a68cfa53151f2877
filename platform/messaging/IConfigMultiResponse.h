#pragma once
// IConfigMultiResponse: the answer for several keys; Data maps each key that holds a non-empty
// value to that value.

#include "platform/messaging/IConfigResponse.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

using ConfigValues = std::map<std::string, std::string>;

class IConfigMultiResponse : public IConfigResponse<ConfigValues> {};

using ConfigMultiResponsePtr = std::shared_ptr<const IConfigMultiResponse>;
// Called once with the answer, on the main thread.
using ConfigMultiEndAction = std::function<void(const ConfigMultiResponsePtr& response)>;

} // namespace platform
