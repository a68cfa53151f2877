/*
 * Prepares a process to run the game and steps it to a wanted scene. ConfigureProgram comes first,
 * because ClaimDataFolder derives the folder it locks from the configured paths.
 * ScriptPublisherSdk belongs before StartProgram when the fetch is to end before the game starts;
 * StartProgram then binds the services and loads scene 0. StepUntilSceneEntered drives frames
 * itself and notices only loads announced while it runs. LoopbackHttpAddressFault is a plain text
 * check that shares no state with the rest.
 */
#include "app/ProgramBoot.h"

#include "runtime/engine/app/Application.h"
#include "runtime/engine/bootstrap/RuntimeServices.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/time/Time.h"
#include "runtime/sdk/PublisherAnalyticsSdk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace app {

void ConfigureProgram(const ProgramSetup& setup) {
    // With a data folder every saved file and cache lives below it and nothing is made in the
    // user's data folder; without one the default folders are used.
    auto paths = setup.dataDir.empty() ? engine::Application::DefaultPaths() : engine::ApplicationPaths{};
    paths.dataPath = setup.assetsFolder.string();
    paths.streamingAssetsPath = (setup.assetsFolder / "StreamingAssets").string();
    if (!setup.dataDir.empty()) {
        engine::Application::ConfigureDataRoot(setup.dataDir);
    }
    engine::Application::Configure(paths);
    engine::Resources::set_root((setup.assetsFolder / "Resources").string());
}

std::optional<std::string> ClaimDataFolder() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(engine::Application::persistentDataPath()).parent_path();
    if (folder.empty()) {
        return std::string("no data folder is configured");
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        return "the data folder " + folder.string() +
               " cannot be used: " + (ec ? ec.message() : std::string("it is no folder"));
    }
    const fs::path lockFile = folder / "instance.lock";
    // Kept open for the process's life; the lock goes with the process however it ends.
    static int held = -1;
    // A repeated call must stop here: flock locks belong to the open file, so a second open in
    // this same process would collide with the lock already held and report the folder as in use.
    if (held >= 0) {
        return std::nullopt;
    }
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which could otherwise hold
    // the lock after this process has ended.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return "the data folder " + folder.string() + " cannot be used: " + lockFile.filename().string() +
               ": " + std::strerror(errno);
    }
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of blocking the
    // start.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return "the data folder " + folder.string() +
                   " is in use by another running program; this one does not start on it";
        }
        return "the data folder " + folder.string() + " cannot be locked: " + std::strerror(error);
    }
    // Stored only once the lock is taken, so a failed attempt leaves -1 and may be repeated.
    held = fd;
    return std::nullopt;
}

void StartProgram(engine::Engine& engine, std::optional<unsigned> seed) {
    engine::BindRuntimeServices(engine);
    // Seeding precedes the load, so what the first scene draws already follows the seed.
    if (seed) {
        engine::Random::InitState(static_cast<int>(*seed));
    }
    engine::Debug::Log("horsefarm: starting");
    engine::SceneManager::LoadScene(0);
}

void ScriptPublisherSdk(engine::Engine& engine, const SdkScript& script) {
    auto& sdk = sdk::PublisherAnalyticsSdk::Current();
    // The answers go in before the fetch can end, so code that reacts to its end finds them in
    // place.
    for (const auto& [key, text] : script.remoteValues) {
        sdk.SetRemoteValue(key, text);
    }
    if (script.sessionNumber) {
        sdk.SetSessionNumber(*script.sessionNumber);
    }
    if (!script.fetchSuccess) {
        return;
    }
    const bool success = *script.fetchSuccess;
    if (script.fetchFrame <= 0) {
        sdk.CompleteFetch(success);
        return;
    }
    // The hook stays registered and runs every frame; the shared flag lets it complete the fetch
    // once. With >=, a hook added at frame 7 for frame 5 still fires at the next frame start.
    auto done = std::make_shared<bool>(false);
    engine.AddPhaseHook(engine::Engine::Phase::FrameStart, [done, success, frame = script.fetchFrame] {
        if (!*done && engine::Time::frameCount() >= frame) {
            *done = true;
            sdk::PublisherAnalyticsSdk::Current().CompleteFetch(success);
        }
    });
}

int StepUntilSceneEntered(engine::Engine& engine, std::string_view sceneName, int maxFrames, float dt) {
    const std::string name(sceneName);
    int loadedFrame = -1;
    bool entered = false;
    auto loaded = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [&](engine::Scene scene, engine::LoadSceneMode) {
            // Only the first load of that name counts; loading it again does not move the frame.
            if (loadedFrame < 0 && scene.name() == name) {
                loadedFrame = engine::Time::frameCount();
            }
        });
    // The input point comes right after the start phase: objects the load created have started
    // once a later frame reaches it.
    const int hook = engine.AddPhaseHook(engine::Engine::Phase::Input, [&] {
        // Strictly later: a scene loaded in frame 40 counts as entered at the input phase of frame
        // 41.
        if (loadedFrame >= 0 && engine::Time::frameCount() > loadedFrame) {
            entered = true;
        }
    });
    int frames = 0;
    while (!entered && frames < maxFrames && !engine.quitRequested()) {
        engine.Step(dt);
        ++frames;
    }
    // The hook refers to this function's locals, so it must be gone before they are.
    engine.RemovePhaseHook(hook);
    return entered ? frames : -1;
}

std::string LoopbackHttpAddressFault(const std::string& url) {
    const std::string scheme = "http://";
    if (url.rfind(scheme, 0) != 0) {
        return "needs an http:// address";
    }
    std::string rest = url.substr(scheme.size());
    while (!rest.empty() && rest.back() == '/') {
        rest.pop_back();
    }
    std::string host;
    std::string port;
    // An IPv6 host contains colons itself, so the port is sought after the bracket: "[::1]:80"
    // gives "[::1]" and "80".
    if (rest.rfind('[', 0) == 0) {
        const auto close = rest.find(']');
        if (close == std::string::npos || close + 1 >= rest.size() || rest[close + 1] != ':') {
            return "needs host:port";
        }
        host = rest.substr(0, close + 1);
        port = rest.substr(close + 2);
    } else {
        const auto colon = rest.find(':');
        if (colon == std::string::npos) {
            return "needs host:port";
        }
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
    }
    // The length limit also keeps std::stoi from overflowing on long digit strings.
    const auto digits = [](const std::string& text, std::size_t most) {
        return !text.empty() && text.size() <= most &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    bool loopback = host == "localhost" || host == "[::1]";
    if (!loopback && host.rfind("127.", 0) == 0) {
        std::size_t parts = 0;
        std::size_t from = 0;
        loopback = true;
        for (std::size_t dot = 0; loopback && from <= host.size(); from = dot + 1, ++parts) {
            dot = std::min(host.find('.', from), host.size());
            const std::string part = host.substr(from, dot - from);
            loopback = digits(part, 3) && std::stoi(part) <= 255;
        }
        loopback = loopback && parts == 4;
    }
    if (!loopback) {
        return "the host must be this machine's loopback (127.x.y.z, localhost or [::1]), got \"" + host +
               "\"";
    }
    if (!digits(port, 5) || std::stoi(port) < 1 || std::stoi(port) > 65535) {
        return "needs a port from 1 to 65535, got \"" + port + "\"";
    }
    return {};
}

} // namespace app
