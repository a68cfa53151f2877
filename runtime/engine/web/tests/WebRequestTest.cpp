/*
 * Runs web requests end to end against a loopback HTTP server, with real sockets and a real worker
 * thread. The fixture makes a worker over its own queue current, so a plain SendWebRequest uses
 * it; the test body plays the main thread, and draining the queue stands in for a frame. Requests
 * settle through a drained completion, through CompleteImmediately, or at once on abort and
 * shutdown, and the tests check state, texts and callback counts on those paths. Polling loops
 * carry a real-time deadline, so a lost completion fails a test instead of hanging it. The
 * escaping tests need neither worker nor server.
 */
#include "runtime/engine/web/WebRequest.h"
#include "runtime/engine/web/DownloadHandlerFile.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WWWForm.h"
#include "runtime/engine/web/WebRequestAsyncOperation.h"
#include "runtime/engine/web/WebRequestWorker.h"
#include "testing/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Result = WebRequest::Result;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// content comparison, not as an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A port on 127.0.0.1 that nothing listens on: bound once, then closed.
int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// Each test gets its own queue, worker, server and temporary directory, so request counts and
// pending work do not carry over between tests.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        queue_ = std::make_shared<MainThreadQueue>();
        worker_ = std::make_shared<WebRequestWorker>(queue_);
        // Must come before the first send: SendWebRequest without an argument asks for the current
        // worker.
        WebRequestWorker::SetCurrent(worker_);
        char pattern[] = "/tmp/hf_web_XXXXXX";
        // mkdtemp replaces the X characters in place, which is why the pattern is a writable array
        // and holds the real path afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;

        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content("hello world", "text/plain");
        });
        // Answers 201 instead of the usual 200, so a test can tell that the reported status really
        // came from this response, and returns the received content type along with the body.
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_content(req.body, req.get_header_value("Content-Type").c_str());
        });
    }

    void TearDown() override {
        // Cleared first, so nothing can find a stopped worker as the current one. Shutdown then
        // joins the thread while the queue and the server still exist.
        WebRequestWorker::SetCurrent(nullptr);
        worker_->Shutdown();
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Drains the queue as the engine does at the start of each frame until the operation is done,
    // for at most `limit` of real time (the transfers are real loopback I/O).
    bool RunFramesUntilDone(const std::shared_ptr<WebRequestAsyncOperation>& op,
                            std::chrono::milliseconds limit = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!op->isDone() && std::chrono::steady_clock::now() < deadline) {
            queue_->Drain();
            // Checked again after the drain, so the frame that completes the operation does not
            // sleep once more.
            if (!op->isDone()) {
                std::this_thread::sleep_for(1ms);
            }
        }
        // Read afresh instead of returning the loop's verdict: an operation completed by the very
        // last drain still counts, even if the deadline has passed meanwhile.
        return op->isDone();
    }

    // Waits, without draining, until the worker has posted something.
    bool WaitForPost(std::chrono::milliseconds limit = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // Looks only at the number of queued posts and runs none of them, so the main-thread state
        // stays as it was for the caller to inspect.
        while (queue_->PendingCount() == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        return queue_->PendingCount() > 0;
    }

    // Members are destroyed in reverse order: the server goes before the worker, and the worker
    // before this reference to the queue it posts to.
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<WebRequestWorker> worker_;
    hftest::LoopbackHttpServer server_;
    fs::path dir_;
};

TEST_F(WebRequestTest, GetReturnsBodyStatusAndHeadersLookedUpIgnoringCase) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    request->SetRequestHeader("X-Client", "unit");
    auto op = request->SendWebRequest();
    ASSERT_TRUE(RunFramesUntilDone(op));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->downloadHandler()->text(), "hello world");
    // The length of "hello world": 5 + 1 + 5 bytes.
    EXPECT_EQ(request->downloadedBytes(), 11u);
    // The server sent "X-Answer"; this lookup in lower case and the next one in upper case must
    // both find their header.
    EXPECT_EQ(request->GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
    // The status line sits in the same map as the headers, under a key of its own.
    EXPECT_EQ(request->GetResponseHeaders().at(WebRequest::kStatusHeaderKey), "HTTP/1.1 200 OK");
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(op->webRequest(), request);
    EXPECT_EQ(server_.LastRequest().Header("X-Client"), "unit");
}

TEST_F(WebRequestTest, PostSendsBodyContentTypeAndHeadersWithTheRealLength) {
    auto request = WebRequest::Post(server_.Url("/echo"), R"({"a":1})", "application/json");
    request->SetRequestHeader("token", "abc");
    request->SetRequestHeader("Content-Length", "999"); // computed from the body instead
    auto op = request->SendWebRequest();
    ASSERT_TRUE(RunFramesUntilDone(op));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_EQ(request->downloadHandler()->text(), R"({"a":1})");
    const auto seen = server_.LastRequest();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, R"({"a":1})");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
    EXPECT_EQ(seen.Header("token"), "abc");
    // The 7 bytes of {"a":1}, not the 999 set above. Passing the caller's number on would leave
    // the server waiting for 992 bytes that never come.
    EXPECT_EQ(seen.Header("Content-Length"), "7");
    // libcurl may add "Expect: 100-continue" to a POST by itself, which can cost an extra wait
    // before the body is sent; the request must arrive without it.
    EXPECT_FALSE(seen.HasHeader("Expect"));
}

TEST_F(WebRequestTest, FormPostIsUrlEncoded) {
    WWWForm form;
    form.AddField("requests", "[{\"a\": 1}]");
    form.AddField("n", 5);
    auto op = WebRequest::Post(server_.Url("/echo"), form)->SendWebRequest();
    ASSERT_TRUE(RunFramesUntilDone(op));
    const auto seen = server_.LastRequest();
    // Brackets, braces, quotes and the colon become lower-case %xx, the space becomes "+", "&"
    // joins the two fields, and the integer 5 is sent as decimal text.
    EXPECT_EQ(seen.body, "requests=%5b%7b%22a%22%3a+1%7d%5d&n=5");
    EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(WebRequestTest, EachMethodArrivesAsItself) {
    server_.Put("/item", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.body, "text/plain");
    });
    server_.Delete("/item", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    // httplib serves HEAD from the Get route as well. Its answer announces the 4 bytes of "body"
    // but sends none, so the HEAD request must complete without waiting for them.
    server_.Get("/item", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("body", "text/plain");
    });

    struct Case {
        std::shared_ptr<WebRequest> request;
        const char* method;
        long status;
        // What the server should have received, not what it answers; of the three requests only
        // PUT sends a body.
        std::string serverBody;
    };
    // PUT has to stay first: the content-type check after the loop reads the first request the
    // server recorded.
    const Case cases[] = {
        {WebRequest::Put(server_.Url("/item"), "png-bytes"), "PUT", 200, "png-bytes"},
        {WebRequest::Delete(server_.Url("/item")), "DELETE", 204, ""},
        {WebRequest::Head(server_.Url("/item")), "HEAD", 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto op = c.request->SendWebRequest();
        ASSERT_TRUE(RunFramesUntilDone(op));
        EXPECT_EQ(c.request->result(), Result::Success);
        EXPECT_EQ(c.request->responseCode(), c.status);
        const auto seen = server_.LastRequest();
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.body, c.serverBody);
    }
    // A raw PUT carries a neutral content type, not libcurl's form default.
    EXPECT_EQ(server_.Requests().front().Header("Content-Type"), "application/octet-stream");
}

// A 4xx or 5xx answer is a ProtocolError whose text is the whole status line. A followed redirect
// reports the final response, so /moved ends as 200 with no error.
TEST_F(WebRequestTest, StatusesMapToResultsAndTheStatusLineText) {
    server_.Get("/moved",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    struct Case {
        std::string path;
        int failStatus; // 0: no fault
        Result result;
        long code;
        std::string error;
    };
    const Case cases[] = {
        {"/hello", 0, Result::Success, 200, ""},
        {"/missing", 0, Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
        {"/hello", 500, Result::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error"},
        {"/hello", 401, Result::ProtocolError, 401, "HTTP/1.1 401 Unauthorized"},
        {"/moved", 0, Result::Success, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.failStatus));
        if (c.failStatus != 0) {
            // Armed just before the send and used up by that one request. The /moved case relies
            // on this: it lands on /hello after two faults there and still expects 200.
            server_.FailNext(c.path, c.failStatus);
        }
        auto request = WebRequest::Get(server_.Url(c.path));
        ASSERT_TRUE(RunFramesUntilDone(request->SendWebRequest()));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->isHttpError(), c.result == Result::ProtocolError);
    }
}

TEST_F(WebRequestTest, RedirectsStopAtTheLimitAndNeverLeaveHttp) {
    server_.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // A client that followed this redirect would read a local file, although the original request
    // was plain HTTP. The checks below therefore want both a failure and an empty body.
    server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    // No limit is set on the request, so this also pins the default of 8 redirects.
    auto loop = WebRequest::Get(server_.Url("/loop"));
    ASSERT_TRUE(RunFramesUntilDone(loop->SendWebRequest()));
    EXPECT_EQ(loop->result(), Result::ConnectionError);
    EXPECT_EQ(loop->error(), "Redirect limit exceeded");
    EXPECT_EQ(server_.RequestCount("/loop"), 9u); // the request and 8 redirects

    auto toFile = WebRequest::Get(server_.Url("/to-file"));
    ASSERT_TRUE(RunFramesUntilDone(toFile->SendWebRequest()));
    EXPECT_EQ(toFile->result(), Result::ConnectionError);
    EXPECT_EQ(toFile->downloadHandler()->text(), "");
}

TEST_F(WebRequestTest, TransportFailuresAreConnectionErrorsWithTheEngineTexts) {
    // The connection is accepted and then dropped without an answer, which must read differently
    // from a refused connection.
    server_.DropNext("/hello");
    // Three seconds against the one-second timeout of the /slow case, so the client gives up
    // before any answer exists.
    server_.Delay("/slow", 3000ms);
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late", "text/plain");
    });

    struct Case {
        std::string url;
        // In seconds; the cases with 0 run without a timeout of their own.
        int timeout;
        std::string error;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", 0, "Cannot connect to destination host"},
        {server_.Url("/hello"), 0, "Received no data in response"},
        {server_.Url("/slow"), 1, "Request timeout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request->set_timeout(c.timeout);
        ASSERT_TRUE(RunFramesUntilDone(request->SendWebRequest()));
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_EQ(request->error(), c.error);
        // No status line arrived in any of these cases, so the code stays 0 and only the result
        // and the text tell what happened.
        EXPECT_EQ(request->responseCode(), 0);
    }
}

TEST_F(WebRequestTest, CompletionIsAppliedOnlyWhenTheQueueIsDrained) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    auto op = request->SendWebRequest();
    int completions = 0;
    // Adding the callback after the send loses nothing: the completion is applied by a drain, and
    // this thread has not drained yet.
    op->completed([&](AsyncOperation&) { ++completions; });

    ASSERT_TRUE(WaitForPost());
    // The transfer is over on the worker, but nothing changed on the main thread yet.
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), Result::InProgress);
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(completions, 0);

    ASSERT_TRUE(RunFramesUntilDone(op));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(completions, 1);
    // A further drain must find nothing left to apply; a second run of the callback would show
    // here.
    queue_->Drain();
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, RequestNobodyKeepsStillCompletes) {
    int completions = 0;
    std::string body;
    // Both the request and the operation are temporaries that the test drops at the end of this
    // statement. The worker's pending entry keeps the operation alive, and the callback reaches
    // the request through it.
    WebRequest::Get(server_.Url("/hello"))->SendWebRequest()->completed([&](AsyncOperation& op) {
        ++completions;
        body = static_cast<WebRequestAsyncOperation&>(op).webRequest()->downloadHandler()->text();
    });
    // Still 1 even if the transfer has already ended on the worker thread, because an entry leaves
    // only when its result is applied on the main thread.
    EXPECT_EQ(worker_->pendingCount(), 1u);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Polls the counter, since there is no operation left to hand to RunFramesUntilDone.
    while (completions == 0 && std::chrono::steady_clock::now() < deadline) {
        queue_->Drain();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(body, "hello world");
    EXPECT_EQ(worker_->pendingCount(), 0u);
}

TEST_F(WebRequestTest, CompleteImmediatelyFinishesWithoutAFrame) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    auto op = request->SendWebRequest();
    int completions = 0;
    op->completed([&](AsyncOperation&) { ++completions; });

    // Waits for the transfer on the calling thread and applies the result there, callbacks
    // included, so everything below holds before the queue is drained for the first time.
    EXPECT_TRUE(op->CompleteImmediately());
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->downloadHandler()->text(), "hello world");
    EXPECT_EQ(completions, 1);
    queue_->Drain(); // the posted completion finds the request settled
    EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, CompleteImmediatelyIsBoundedByTheTimeout) {
    // The numbers work together: the timeout fires after 1 second, the server would answer after
    // 5, and the 4-second bound leaves room for a slow machine yet still fails if the call waited
    // for the server.
    server_.Delay("/slow", 5000ms);
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("late", "text/plain");
    });
    auto request = WebRequest::Get(server_.Url("/slow"));
    request->set_timeout(1);
    auto op = request->SendWebRequest();
    const auto start = std::chrono::steady_clock::now();
    // True means that the request is settled, not that it succeeded: here it has failed with a
    // timeout.
    EXPECT_TRUE(op->CompleteImmediately());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, DownloadToFileWritesTheBody) {
    const fs::path target = dir_ / "image.tmp";
    auto request = WebRequest::Get(server_.Url("/hello"));
    // Has to be set before the send, because the transfer carries the handler it was sent with.
    request->set_downloadHandler(std::make_shared<DownloadHandlerFile>(target.string()));
    ASSERT_TRUE(RunFramesUntilDone(request->SendWebRequest()));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(ReadFile(target), "hello world");
    EXPECT_EQ(request->downloadHandler()->text(), ""); // nothing kept in memory
}

TEST_F(WebRequestTest, DownloadToAnUnwritablePathIsADataProcessingError) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    // The parent directory does not exist, so the handler cannot create its file.
    auto handler = std::make_shared<DownloadHandlerFile>((dir_ / "no-such-dir" / "f.tmp").string());
    request->set_downloadHandler(handler);
    ASSERT_TRUE(RunFramesUntilDone(request->SendWebRequest()));
    // The server was reached and answered, so this is not a ConnectionError: the failure lies in
    // storing the body. The request carries a general text, and the cause is in the handler's own
    // error.
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_EQ(request->error(), "Data Processing Error, see Download Handler error");
    EXPECT_NE(handler->error().find("Cannot create file"), std::string::npos);
}

// A body that arrives in two parts with a pause between, so a request can be caught mid-transfer.
void AddStreamingRoute(hftest::LoopbackHttpServer& server) {
    server.Get("/stream", [&server](const httplib::Request&, httplib::Response& res) {
        // Announces 8 bytes, so the client can compute a progress, but delivers only 4. The call
        // at offset 0 writes "half"; the next one, at offset 4, holds the connection open and then
        // gives up.
        res.set_content_provider(8, "application/octet-stream",
                                 [&server](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) {
                                         sink.write("half", 4);
                                         return true;
                                     }
                                     server.Sleep(5000ms);
                                     // False cancels the answer, so the announced length is never
                                     // reached and the request cannot succeed by waiting long
                                     // enough.
                                     return false;
                                 });
    });
}

TEST_F(WebRequestTest, AbortMidDownloadRemovesThePartialFileUnlessAskedToKeepIt) {
    AddStreamingRoute(server_);
    for (const bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "removeFileOnAbort" : "keep");
        // A separate name per round, so a file left by one setting cannot decide the check of the
        // other.
        const fs::path target = dir_ / (remove ? "removed.tmp" : "kept.tmp");
        auto handler = std::make_shared<DownloadHandlerFile>(target.string());
        handler->set_removeFileOnAbort(remove);
        auto request = WebRequest::Get(server_.Url("/stream"));
        request->set_downloadHandler(handler);
        auto op = request->SendWebRequest();

        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // Advances without a drain, because the worker thread feeds the handler directly. Waiting
        // for the 4 bytes makes sure that a partial file exists before the abort.
        while (handler->writtenBytes() < 4 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_EQ(handler->writtenBytes(), 4u);
        ASSERT_TRUE(fs::exists(target));
        // Half of the announced 8 bytes: the request shows it at once, the operation after a frame.
        while (op->progress() == 0.0f && std::chrono::steady_clock::now() < deadline) {
            queue_->Drain();
            std::this_thread::sleep_for(1ms);
        }
        // 4 of 8 bytes. The transfer now stalls in the server's sleep, so the value holds still
        // while it is compared.
        EXPECT_FLOAT_EQ(request->downloadProgress(), 0.5f);
        EXPECT_FLOAT_EQ(op->progress(), 0.5f);
        EXPECT_FALSE(op->isDone());

        // Settles the request on the calling thread: no drain lies between this call and the
        // checks, and the partial file must already be removed or kept when it returns.
        request->Abort();
        EXPECT_TRUE(op->isDone());
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error(), "Request aborted");
        EXPECT_EQ(fs::exists(target), !remove);
    }
}

TEST_F(WebRequestTest, TextureRequestsHandTheBytesToTheImageLayersDecoderBeforeCompletion) {
    std::vector<std::uint8_t> decoded;
    // Starts as the opposite of the expected value, so the final check proves that the decoder was
    // called with false, the inverse of nonReadable.
    bool readable = true;
    DownloadHandlerTexture::SetDecoder([&](const std::vector<std::uint8_t>& bytes, bool r) {
        decoded = bytes;
        readable = r;
        return Ref<Object>{};
    });
    auto request = WebRequestTexture::GetTexture(server_.Url("/hello"), /*nonReadable=*/true);
    auto op = request->SendWebRequest();
    std::size_t decodedAtCompletion = 0;
    // Records how much had been decoded when the callback ran: 11 if decoding came first, 0 if the
    // completion overtook it.
    op->completed([&](AsyncOperation&) { decodedAtCompletion = decoded.size(); });
    ASSERT_TRUE(RunFramesUntilDone(op));
    DownloadHandlerTexture::SetDecoder(nullptr);

    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "hello world");
    EXPECT_FALSE(readable);
    EXPECT_EQ(decodedAtCompletion, 11u);
    EXPECT_FALSE(DownloadHandlerTexture::GetContent(*request)); // the decoder made nothing
}

TEST_F(WebRequestTest, FileUrlsReadLocalFiles) {
    const fs::path file = dir_ / "config.csv";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the request reads it.
    std::ofstream(file) << "a,b\n1,2\n";
    auto present = WebRequest::Get("file://" + file.string());
    ASSERT_TRUE(RunFramesUntilDone(present->SendWebRequest()));
    EXPECT_EQ(present->result(), Result::Success);
    EXPECT_EQ(present->error(), "");
    EXPECT_EQ(present->downloadHandler()->text(), "a,b\n1,2\n");
    // A local read has no HTTP status, so a success comes with code 0; callers must judge such
    // requests by the result, not by the code.
    EXPECT_EQ(present->responseCode(), 0);
    EXPECT_TRUE(present->GetResponseHeaders().empty());

    auto missing = WebRequest::Get("file://" + (dir_ / "absent.csv").string());
    ASSERT_TRUE(RunFramesUntilDone(missing->SendWebRequest()));
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    // A missing file shares its text with a refused connection.
    EXPECT_EQ(missing->error(), "Cannot connect to destination host");
}

TEST_F(WebRequestTest, ShutdownAbortsTransfersInFlightAndRefusesNewOnes) {
    AddStreamingRoute(server_);
    auto request = WebRequest::Get(server_.Url("/stream"));
    auto op = request->SendWebRequest();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The live byte counter moves without a drain. Waiting for it makes sure that the shutdown
    // meets a transfer already receiving its body, not one still waiting to start.
    while (request->downloadedBytes() < 4 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    // Settles the request before it returns; the checks that follow run without a drain.
    worker_->Shutdown();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->error(), "Request aborted");

    // The stopped worker is still the current one, so this send reaches it and is completed on the
    // spot with a failure.
    auto late = WebRequest::Get(server_.Url("/hello"));
    auto lateOp = late->SendWebRequest();
    EXPECT_TRUE(lateOp->isDone());
    EXPECT_EQ(late->result(), Result::ConnectionError);
    queue_->Drain();
    // The late request was never handed to the network, neither at the send nor by the drain just
    // before.
    EXPECT_EQ(server_.RequestCount("/hello"), 0u);
}

TEST_F(WebRequestTest, DroppingTheLastOwnerOfAWorkerSettlesItsRequests) {
    AddStreamingRoute(server_);
    // A second worker over the same queue, passed to the send explicitly, so the fixture's current
    // worker plays no part.
    auto own = std::make_shared<WebRequestWorker>(queue_);
    std::weak_ptr<WebRequestWorker> watch = own;
    auto request = WebRequest::Get(server_.Url("/stream"));
    auto op = request->SendWebRequest(own);
    own.reset();
    // The last reference must really be gone: if the request, the operation or the worker's own
    // thread kept one, the destructor would not have run, and with it the shutdown that settles
    // the request.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, MisuseIsReportedToTheCaller) {
    auto request = WebRequest::Get(server_.Url("/hello"));
    // A line break in a value would start a new header line on the wire, and the space in the next
    // name is not legal in a header name; both are rejected when set, before anything is sent.
    EXPECT_THROW(request->SetRequestHeader("X-Evil", "a\r\nInjected: 1"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "v"), std::invalid_argument);
    auto op = request->SendWebRequest();
    // One request stands for one transfer: after the send it can be neither sent again nor pointed
    // at another URL.
    EXPECT_THROW(request->SendWebRequest(), std::logic_error);
    EXPECT_THROW(request->set_url("http://elsewhere/"), std::logic_error);
    // The rejected calls must leave the running transfer intact, so it still completes.
    EXPECT_TRUE(op->CompleteImmediately());
    // No shared_ptr owns this request, so an operation could not keep it alive until the result
    // arrives; the send is refused.
    WebRequest onStack(server_.Url("/hello"));
    EXPECT_THROW(onStack.SendWebRequest(), std::logic_error);

    // With both the current worker and the default queue cleared, there is nothing left to send
    // through or to build a worker over.
    WebRequestWorker::SetCurrent(nullptr);
    WebRequestWorker::SetDefaultQueue(nullptr);
    EXPECT_THROW(WebRequest::Get(server_.Url("/hello"))->SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, CurrentWorkerIsCreatedLazilyOverTheDefaultQueue) {
    // The fixture's worker would otherwise be returned, and no lazy one would be created.
    WebRequestWorker::SetCurrent(nullptr);
    auto frameQueue = std::make_shared<MainThreadQueue>();
    WebRequestWorker::SetDefaultQueue(frameQueue);
    auto lazy = WebRequestWorker::Current();
    EXPECT_EQ(lazy->queue(), frameQueue);
    // A second call returns the same worker instead of starting another.
    EXPECT_EQ(WebRequestWorker::Current(), lazy);

    auto request = WebRequest::Get(server_.Url("/hello"));
    auto op = request->SendWebRequest();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!op->isDone() && std::chrono::steady_clock::now() < deadline) {
        // Results land on the queue the lazy worker was built over, so draining the fixture's
        // queue, as RunFramesUntilDone does, would never complete this operation.
        frameQueue->Drain();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(request->result(), Result::Success);

    WebRequestWorker::SetDefaultQueue(nullptr); // shuts the lazy worker down
    EXPECT_TRUE(lazy->isShutDown());
}

TEST_F(WebRequestTest, MakingTheLazyWorkerCurrentKeepsItRunning) {
    WebRequestWorker::SetCurrent(nullptr);
    WebRequestWorker::SetDefaultQueue(queue_);
    auto lazy = WebRequestWorker::Current();
    // Passing the lazy worker to SetCurrent turns it into an explicitly owned one, so replacing
    // the default queue no longer stops it.
    WebRequestWorker::SetCurrent(lazy);
    EXPECT_FALSE(lazy->isShutDown());
    auto request = WebRequest::Get(server_.Url("/hello"));
    // A full request proves that the worker thread still serves transfers, which the flag alone
    // would not show.
    EXPECT_TRUE(request->SendWebRequest()->CompleteImmediately());
    EXPECT_EQ(request->result(), Result::Success);
    WebRequestWorker::SetDefaultQueue(nullptr);
    EXPECT_FALSE(lazy->isShutDown()); // no longer the lazily made one: its owner stops it
    WebRequestWorker::SetCurrent(nullptr);
    // TearDown stops only the fixture's worker, so this one is shut down here by its owner.
    lazy->Shutdown();
}

TEST(WebRequestEscape, EscapeURLUsesFormEscapingOfUtf8Bytes) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // Escaping works on bytes, not characters: "é" is C3 A9 in UTF-8 and becomes %c3%a9, in
    // lower-case hex. A literal "+" must become %2b, since a bare "+" stands for a space and would
    // come back as one.
    const Case cases[] = {
        {"", ""},
        {"abcXYZ019", "abcXYZ019"},
        {"a b", "a+b"},
        {"()*-._~", "()*-._~"},
        {"a+b", "a%2bb"},
        {"&=?/#%", "%26%3d%3f%2f%23%25"},
        {"!'", "%21%27"},
        {"\xC3\xA9t\xC3\xA9", "%c3%a9t%c3%a9"}, // "été"
        {"\xE2\x82\xAC 1", "%e2%82%ac+1"},      // "€ 1"
        {"name@mail.com", "name%40mail.com"},
        {"line\nbreak", "line%0abreak"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebRequest::EscapeURL(c.text), c.escaped);
        EXPECT_EQ(WebRequest::UnEscapeURL(c.escaped), c.text);
    }
}

// A percent sign without two hex digits after it is kept as text instead of raising an error: in
// "%zz%4" neither part decodes, while "%41%" yields "A" and keeps its last sign.
TEST(WebRequestEscape, UnEscapeURLAcceptsUpperCaseAndKeepsBrokenEscapes) {
    EXPECT_EQ(WebRequest::UnEscapeURL("%C3%A9+%2B"), "\xC3\xA9 +");
    EXPECT_EQ(WebRequest::UnEscapeURL("100%"), "100%");
    EXPECT_EQ(WebRequest::UnEscapeURL("%zz%4"), "%zz%4");
    EXPECT_EQ(WebRequest::UnEscapeURL("%41%"), "A%");
}

TEST_F(WebRequestTest, AnswersLongerThanTheLimitFailTheRequest) {
    // 65536 bytes. The table tries exactly this size and one byte more, so the limit itself is
    // still allowed and 65537 fails.
    constexpr std::uint64_t kLimit = 64 * 1024;
    // Text is compressed by the server for a client that accepts it; octet streams are not.
    server_.Get("/text/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'a'), "text/plain");
    });
    server_.Get("/bytes/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
    });
    struct Case {
        std::string path;
        std::uint64_t limit;
        Result result;
    } cases[] = {
        {"/bytes/" + std::to_string(kLimit), kLimit, Result::Success},
        {"/bytes/" + std::to_string(kLimit + 1), kLimit, Result::DataProcessingError},
        {"/text/" + std::to_string(kLimit), kLimit, Result::Success},
        {"/text/" + std::to_string(kLimit + 1), kLimit, Result::DataProcessingError},
        {"/bytes/" + std::to_string(WebRequest::kDefaultMaxResponseBytes + 1), 0, Result::DataProcessingError},
        {"/bytes/" + std::to_string(kLimit * 4), WebRequest::kAssetMaxResponseBytes, Result::Success},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(server_.Url(c.path));
        // 0 in the table means that the request keeps its default limit. It is not passed on,
        // because a transfer takes a limit of 0 as no limit at all.
        if (c.limit != 0) {
            request->set_maxResponseBytes(c.limit);
        }
        auto op = request->SendWebRequest();
        ASSERT_TRUE(RunFramesUntilDone(op));
        EXPECT_EQ(request->result(), c.result);
        if (c.result == Result::Success) {
            EXPECT_EQ(request->downloadHandler()->data().size(), request->downloadedBytes());
        } else {
            EXPECT_EQ(request->error(), WebRequest::kResponseTooLargeText);
            // The counter must not go past the limit even though the server offered more.
            EXPECT_LE(request->downloadedBytes(), c.limit == 0 ? WebRequest::kDefaultMaxResponseBytes : c.limit);
        }
        // A prefix test: rfind from position 0 can only match at the start.
        if (c.path.rfind("/text/", 0) == 0) {
            // Without compression the text cases would only repeat the octet-stream ones, so this
            // guards the test itself.
            EXPECT_FALSE(request->GetResponseHeader("Content-Encoding").empty())
                << "the answer came compressed and counted by its expanded size";
        }
    }
}

} // namespace
} // namespace engine
