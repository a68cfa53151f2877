// Feeds bytes to the readers of what the phone's messaging services hand the game: a deep-link
// resolution, an in-app message's action link and a push payload's promotion fields. Nothing may
// crash or hang; bad input only reads as not found, no parameters or no promotion.

#include "platform/messaging/ActionInfoParser.h"
#include "platform/messaging/DDNAPushUtil.h"
#include "platform/messaging/DeepLinkReceiver.h"
#include "platform/messaging/DeepLinkResult.h"
#include "runtime/json/JsonMapper.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const platform::DeepLinkResult link = platform::DeepLinkResult::Parse(text);
    (void)link.DeepLinkValue();
    (void)link.DeepLinkSub1();
    (void)link.ToString();
    (void)platform::DeepLinkReceiver::BoundedRawResult(link);

    platform::ActionInfoParser parser;
    (void)parser.ParseInfo(text);
    (void)platform::ActionInfoParser::ParseUrlQuery(text);

    auto payload = json::ParseTree(text);
    if (payload.ok()) {
        std::string type;
        int value = 0;
        (void)platform::DDNAPushUtil::GetStringFromPayload(&payload.value(), "promoType", type);
        (void)platform::DDNAPushUtil::GetIntFromPayload(&payload.value(), "promoValue", value);
    }
    return 0;
}
