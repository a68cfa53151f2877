/*
 * Turns an HttpRequest into an engine web request and that request's completion into the end of a
 * task. SendAsync builds the request, ties the cancellation token to Abort and sends; the
 * completion callback then ends the task as answered, cancelled or failed.
 */
#include "runtime/gameserver/WebRequestHttpAdapter.h"

#include "runtime/async/MainThreadContext.h"
#include "runtime/async/TaskCompletionSource.h"
#include "runtime/engine/web/DownloadHandler.h"
#include "runtime/engine/web/UploadHandler.h"
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "runtime/gameserver/Failures.h"

namespace gameserver {

WebRequestHttpAdapter::WebRequestHttpAdapter(std::shared_ptr<engine::WebRequestWorker> worker)
    : worker_(std::move(worker)) {}

async::Task<HttpResponse> WebRequestHttpAdapter::SendAsync(const HttpRequest& request,
                                                           async::CancellationToken cancel) {
    // With a token cancelled beforehand nothing is built or sent.
    if (cancel.IsCancellationRequested()) {
        return async::Task<HttpResponse>::FromCanceled();
    }
    async::TaskCompletionSource<HttpResponse> tcs;
    auto task = tcs.Task();
    try {
        auto web = std::make_shared<engine::WebRequest>(request.url, request.method);
        for (const auto& [name, value] : request.headers) {
            web->SetRequestHeader(name, value);
        }
        // POST and PUT get an upload handler, and with it the JSON content type, even when the
        // body is empty; a GET without a body gets none.
        if (!request.body.empty() || request.method == engine::WebRequest::kHttpVerbPOST ||
            request.method == engine::WebRequest::kHttpVerbPUT) {
            auto upload = std::make_shared<engine::UploadHandlerRaw>(std::string_view(request.body));
            upload->set_contentType("application/json");
            web->set_uploadHandler(std::move(upload));
        }
        auto download = std::make_shared<engine::DownloadHandlerBuffer>();
        web->set_downloadHandler(download);
        web->set_timeout(request.timeoutSeconds);

        auto worker = worker_ ? worker_ : engine::WebRequestWorker::Current();
        // Abort is main-thread only: a cancel from elsewhere goes through the main-thread queue.
        std::weak_ptr<engine::WebRequest> weak = web;
        auto queue =
            async::MainThreadContext::Current() ? async::MainThreadContext::Current() : worker->queue();
        // Holds the request weakly, so a long-lived token doesn't keep a finished one alive.
        auto registration = cancel.Register([weak, queue] {
            queue->Post([weak] {
                if (auto live = weak.lock()) {
                    live->Abort();
                }
            });
        });
        auto op = web->SendWebRequest(worker);
        // The captured copies keep the request and its download buffer alive until the answer has
        // been read.
        op->completed([tcs, web, download, cancel, registration](engine::AsyncOperation&) mutable {
            registration.Dispose();
            // Tested before the result, so a cancel wins even when an answer has come in.
            if (cancel.IsCancellationRequested()) {
                tcs.TrySetCanceled();
                return;
            }
            switch (web->result()) {
            // An HTTP error status is still an answer: a 404 ends the task with that code and its
            // body, for the caller to judge. Other results carry no usable answer and become an
            // ApiResponseException.
            case engine::WebRequest::Result::Success:
            case engine::WebRequest::Result::ProtocolError:
                tcs.TrySetResult(HttpResponse{web->responseCode(), download->text()});
                break;
            default:
                tcs.TrySetException(std::make_exception_ptr(
                    ApiResponseException(ApiResponseException::kNoResponseStatus, web->error())));
                break;
            }
        });
    } catch (...) {
        // Failures while building or sending reach the caller through the task, like those that
        // come later.
        tcs.TrySetException(std::current_exception());
    }
    return task;
}

} // namespace gameserver
