/*
 * Runs posted actions from one routine that resumes once per frame and works on two lists. Post
 * appends to _news; each pass moves entries into _post, counts them down, runs those that reach 0
 * and then erases them. An action that posts again touches only _news, so its entry waits for a
 * later pass. Nothing posted runs before Awake has started the loop, while Send bypasses both
 * lists.
 */
#include "framework/core/tasks/MonoDispatcher.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/ExceptionText.h"
#include "runtime/engine/core/GameObject.h"

#include <algorithm>

namespace fw {

void MonoDispatcher::Post(std::function<void()> action, int minFrameDelay) {
    // A delay below 1 would never count down to 0 and so never run.
    _news.emplace_back(std::move(action), std::max(1, minFrameDelay));
}

void MonoDispatcher::Send(std::function<void()> action) {
    action();
}

void MonoDispatcher::Awake() {
    StartCoroutine(Loop());
}

void MonoDispatcher::OnDestroy() {
    CoreLogger::LogDebug(LoggerModules::Tasks, "dispatcher " + name() + " going down");
}

engine::Routine MonoDispatcher::Loop() {
    CoreLogger::LogDebug(LoggerModules::Tasks, "dispatcher " + name() + " starting up!");
    for (;;) {
        int moved = 0;
        // Entries over the limit stay in _news in posting order, and their countdown starts only
        // once they are moved.
        while (!_news.empty() && (actionsPerIteration < 0 || moved < actionsPerIteration)) {
            _post.push_back(std::move(_news.front()));
            _news.pop_front();
            ++moved;
        }
        for (std::size_t i = 0; i < _post.size(); ++i) {
            Entry& entry = _post[i];
            // Posted with 3, an entry drops to 2 in the pass that moves it, to 1 in the next, and
            // runs in the third.
            if (--entry.delay != 0) {
                continue;
            }
            // Moved out first: a running action may post, and the walk must not see a moved vector.
            std::function<void()> action = std::move(entry.action);
            // An error leaving this block would end the loop routine, and no later action would
            // run.
            try {
                if (action) {
                    action();
                }
            } catch (const std::exception& e) {
                CoreLogger::LogError(LoggerModules::Tasks,
                                     "Error in Dispatcher Action: " + std::string(e.what()) +
                                         "\n Stack Trace:" + StackTraceText(e));
            } catch (...) {
                CoreLogger::LogError(LoggerModules::Tasks,
                                     "Error in Dispatcher Action: unknown error\n Stack Trace:");
            }
        }
        std::erase_if(_post, [](const Entry& e) { return e.delay == 0; });
        co_yield nullptr;
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::MonoDispatcher)
