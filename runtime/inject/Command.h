#pragma once
// Command: a plain object that does one piece of work when a signal it is bound to is dispatched.
// The command binder creates a fresh command for every run, injects it from its context plus the
// signal's arguments (matched by type), calls Execute() and then drops it, unless the command
// retains itself: Retain() holds a sequence after Execute() returns until Release() continues it
// (possibly frames later, from a callback); Fail() stops the sequence. The run owns the command
// while it waits; a callback that may outlive the run (the context can go away) keeps the command
// with shared_from_this() rather than `this`. A command whose run has ended (or whose binder is
// gone) may still call Release() or Fail(); nothing happens then.
//
//   class StartSceneCommand : public inject::Command {
//       HF_INJECTABLE(StartSceneCommand, inject::Command);
//   public:
//       HF_INJECT(std::string, sceneName);                // the signal's argument
//       HF_INJECT(std::shared_ptr<GameStateModel>, model);
//       void Execute() override { model->StartScene(sceneName); }
//   };

#include <memory>

namespace inject {

namespace detail {
struct CommandRun;
}

class Command : public std::enable_shared_from_this<Command> {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    virtual void Execute() = 0;

    // Keeps the run waiting on this command after Execute() returns.
    void Retain() { retained_ = true; }
    // Lets the run go on with the next command; called during Execute() it just cancels Retain().
    void Release();
    // Stops the run: no later command of the sequence runs.
    void Fail();

    bool retained() const { return retained_; }
    bool failed() const { return failed_; }

private:
    friend class CommandBinder;
    std::weak_ptr<detail::CommandRun> run_;
    bool retained_ = false;
    bool failed_ = false;
};

} // namespace inject
