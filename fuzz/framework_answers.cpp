// Feeds arbitrary bytes to what reads outside input on the framework server connection: the status
// evaluation of an answer (the bytes as body and as the "LMSTATUS" value) and the realtime match
// messages another peer sends. A message that reads must write back to the bytes it read.

#include "framework/net/BaseDto.h"
#include "framework/net/ConnectionHandler.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <class Message> void RoundTrip(const fw::BaseDto::Bytes& bytes) {
    Message message;
    try {
        message.Desserialize(bytes);
    } catch (const fw::EndOfDataError&) {
        return;
    }
    const fw::BaseDto::Bytes written = message.Serialize();
    Check(written.size() <= bytes.size());
    Check(std::equal(written.begin(), written.end(), bytes.begin()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    fw::ConnectionHandler::WebAnswer answer;
    answer.receivedBytes = size;
    answer.body = text;
    answer.headers = {{"LMSTATUS", text}, {"STATUS", text}};
    const auto evaluation = fw::ConnectionHandler::Evaluate(answer, true, "STATUS");
    Check(evaluation.text == text);
    answer.headers = {{"X", text}};
    fw::ConnectionHandler::Evaluate(answer, false, nullptr);

    const fw::BaseDto::Bytes bytes(data, data + size);
    RoundTrip<fw::PingDto>(bytes);
    RoundTrip<fw::ReadyDto>(bytes);
    RoundTrip<fw::GameOverDto>(bytes);
    RoundTrip<fw::SyncRealtimeDto>(bytes);
    return 0;
}
