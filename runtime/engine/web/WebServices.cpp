/*
 * Ties one web-request worker to an engine's services: the first bind creates it over that
 * engine's main-thread queue, and a repeated bind only makes the same worker current again.
 */
#include "runtime/engine/web/WebServices.h"

#include "runtime/engine/core/Engine.h"
#include "runtime/engine/web/WebRequestWorker.h"

namespace engine {

namespace {

// Per-engine owner of the worker.
struct WebRequestService {
    std::shared_ptr<WebRequestWorker> worker;
    ~WebRequestService() {
        // Null until a bind has created the worker.
        if (!worker) {
            return;
        }
        WebRequestWorker::SetCurrent(nullptr);
        worker->Shutdown();
    }
};

} // namespace

void BindWebServices(Engine& engine) {
    auto& service = engine.Service<WebRequestService>();
    if (!service.worker) {
        service.worker = std::make_shared<WebRequestWorker>(engine.MainThread());
    }
    WebRequestWorker::SetCurrent(service.worker);
}

} // namespace engine
