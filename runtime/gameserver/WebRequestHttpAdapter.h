#pragma once
// The client's default HTTP adapter: each request becomes an engine WebRequest sent through the
// current web request worker (or the one given), so its answer arrives when the engine drains its
// main-thread queue. Cancelling the token aborts the request in flight.

#include "runtime/gameserver/IHttpAdapter.h"

#include <memory>

namespace engine {
class WebRequestWorker;
}

namespace gameserver {

class WebRequestHttpAdapter : public IHttpAdapter {
public:
    // Null: WebRequestWorker::Current() at each send.
    explicit WebRequestHttpAdapter(std::shared_ptr<engine::WebRequestWorker> worker = nullptr);

    async::Task<HttpResponse> SendAsync(const HttpRequest& request, async::CancellationToken cancel) override;

private:
    std::shared_ptr<engine::WebRequestWorker> worker_;
};

} // namespace gameserver
