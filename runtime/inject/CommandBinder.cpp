/*
 * Runs the commands bound to a signal, with one CommandRun per dispatch holding the arguments'
 * scope and the progress made. Start records the run and hands it to RunSequence or RunAll; a
 * retained command leaves it waiting, and a later Release() or Fail() finds it through the
 * command's weak pointer and returns by way of OnRelease or OnFail. Finish closes a run and
 * detaches a once binding. A command may destroy the binder while it executes, so after each
 * Execute() the loops work through run->binder, which the destructor sets to null.
 */
#include "runtime/inject/CommandBinder.h"

#include <algorithm>

namespace inject {

namespace detail {

// One dispatch of a command binding, alive while a retained command holds it.
struct CommandRun {
    CommandBinder* binder = nullptr; // null once the binder is gone
    std::shared_ptr<CommandBinding> binding;
    std::unique_ptr<InjectionBinder> scope; // the dispatch's arguments over the context
    // In a sequence, the index of the command to run or the one holding the run; otherwise, how
    // many commands have returned from Execute().
    std::size_t next = 0;
    std::shared_ptr<Command> current; // in sequence: the command executing or holding the run
    // Set only around Execute(), so OnRelease and OnFail can tell a call made inside it from a
    // later one.
    Command* executing = nullptr;
    std::vector<std::shared_ptr<Command>> held; // all at once: the retained commands
    bool finished = false;
};

} // namespace detail

void Command::Release() {
    // A second Release(), or one without Retain(), stops here, so it cannot advance a sequence
    // twice.
    if (!retained_) {
        return;
    }
    retained_ = false;
    std::shared_ptr<detail::CommandRun> run = run_.lock();
    if (run && run->binder != nullptr) {
        run->binder->OnRelease(*this);
    }
}

// Needs no earlier Retain(). Clearing retained_ turns any later Release() into a no-op.
void Command::Fail() {
    failed_ = true;
    retained_ = false;
    std::shared_ptr<detail::CommandRun> run = run_.lock();
    if (run && run->binder != nullptr) {
        run->binder->OnFail(*this);
    }
}

CommandBinding& CommandBinding::ToName(std::string name) {
    owner_->Rekey(*this, std::move(name));
    return *this;
}

CommandBinder::CommandBinder(InjectionBinder& injectionBinder) : injection_(injectionBinder) {}

CommandBinder::~CommandBinder() {
    // A run can outlive the binder, for instance when a command on the stack destroys it. Both
    // marks are set before the list is dropped, so its loop stops and later Release() or Fail()
    // calls do nothing.
    for (auto& run : runs_) {
        run->binder = nullptr;
        run->finished = true;
    }
    runs_.clear();
    for (auto& [key, binding] : bindings_) {
        if (binding->signalInstance_) {
            binding->signalInstance_->RemoveListener(binding->listener_);
        }
    }
}

CommandBinding* CommandBinder::GetBinding(std::type_index signal, std::string_view name) const {
    auto it = bindings_.find(std::make_pair(signal, std::string(name)));
    return it == bindings_.end() ? nullptr : it->second.get();
}

// Runs already started keep their binding through run->binding and carry on; only new dispatches
// stop.
bool CommandBinder::Unbind(std::type_index signal, std::string_view name) {
    auto it = bindings_.find(std::make_pair(signal, std::string(name)));
    if (it == bindings_.end()) {
        return false;
    }
    Detach(*it->second);
    return true;
}

void CommandBinder::Store(const std::shared_ptr<CommandBinding>& binding) {
    auto key = std::make_pair(binding->signal_, binding->name_);
    auto it = bindings_.find(key);
    if (it != bindings_.end()) {
        Detach(*it->second);
    }
    // Looked up afresh, because Detach has erased the entry that the iterator pointed to.
    bindings_[key] = binding;
}

void CommandBinder::Rekey(CommandBinding& binding, std::string name) {
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
        if (it->second.get() == &binding) {
            // Holds the binding across the erase, which may drop the map's only reference. Store
            // then files it under the new name and detaches whatever was bound there.
            std::shared_ptr<CommandBinding> keep = it->second;
            bindings_.erase(it);
            keep->name_ = std::move(name);
            Store(keep);
            return;
        }
    }
    // Not in the map yet, so only the name changes; a later Store builds its key from it.
    binding.name_ = std::move(name);
}

void CommandBinder::Detach(CommandBinding& binding) {
    // The listener goes first, since the erase below may destroy the binding.
    if (binding.signalInstance_) {
        binding.signalInstance_->RemoveListener(binding.listener_);
    }
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it) {
        if (it->second.get() == &binding) {
            bindings_.erase(it);
            return;
        }
    }
}

bool CommandBinder::Begin(CommandBinding& binding) {
    if (binding.once_) {
        if (binding.used_) {
            return false;
        }
        // Marked before any command runs, so a once binding dispatched again by its own commands
        // does not start a second run.
        binding.used_ = true;
    }
    return true;
}

void CommandBinder::Start(const std::shared_ptr<CommandBinding>& binding,
                          std::unique_ptr<InjectionBinder> scope) {
    auto run = std::make_shared<detail::CommandRun>();
    run->binder = this;
    run->binding = binding;
    run->scope = std::move(scope);
    // This list is what keeps a waiting run alive, as its commands refer to it only weakly. It is
    // filled before the first command so that the destructor and Finish can find the run.
    runs_.push_back(run);
    if (binding->sequence_) {
        RunSequence(run);
    } else {
        RunAll(run);
    }
}

// Entered from Start and again from OnRelease, each time carrying on at run->next.
void CommandBinder::RunSequence(const std::shared_ptr<detail::CommandRun>& run) {
    // Works through run->binder only: a command may end the binder's life while it executes.
    while (!run->finished && run->next < run->binding->commandCount()) {
        std::shared_ptr<Command> command;
        try {
            command = run->binding->commands_.at(run->next).create(*run->scope);
            // Set before Execute() so that a Release() or Fail() made inside it can find the run.
            command->run_ = run;
            run->current = command;
            run->executing = command.get();
            command->Execute();
            run->executing = nullptr;
        } catch (...) {
            // An exception ends the run: the remaining commands are skipped and the error goes on
            // to whoever dispatched the signal or called Release().
            run->executing = nullptr;
            if (run->binder != nullptr) {
                run->binder->Finish(run);
            }
            throw;
        }
        if (run->finished || run->binder == nullptr) {
            return;
        }
        if (command->failed_) {
            run->binder->Finish(run);
            return;
        }
        if (command->retained_) {
            // next stays on the holding command. If command 1 of 0, 1, 2 retains itself, next
            // remains 1 until OnRelease raises it to 2 and re-enters this loop.
            return; // Release() goes on
        }
        run->current.reset();
        ++run->next;
    }
    if (!run->finished && run->binder != nullptr) {
        run->binder->Finish(run);
    }
}

// Runs every command without waiting for retained ones. failed_ is not consulted, so one failure
// does not stop the others, whereas an exception does.
void CommandBinder::RunAll(const std::shared_ptr<detail::CommandRun>& run) {
    const std::size_t count = run->binding->commandCount();
    for (std::size_t i = 0; i < count && !run->finished; ++i) {
        std::shared_ptr<Command> command;
        try {
            command = run->binding->commands_.at(i).create(*run->scope);
            command->run_ = run;
            run->executing = command.get();
            command->Execute();
            run->executing = nullptr;
        } catch (...) {
            run->executing = nullptr;
            if (run->binder != nullptr) {
                run->binder->Finish(run);
            }
            throw;
        }
        if (run->binder == nullptr) {
            return;
        }
        if (command->retained_) {
            run->held.push_back(command);
        }
        run->next = i + 1;
    }
    // Otherwise the last held command to be released finishes the run.
    if (!run->finished && run->held.empty() && run->binder != nullptr) {
        run->binder->Finish(run);
    }
}

// Callers pass a shared_ptr of their own, so the run survives being erased from runs_. A once
// binding is detached only here, after its retained commands are done.
void CommandBinder::Finish(const std::shared_ptr<detail::CommandRun>& run) {
    if (run->finished) {
        return;
    }
    run->finished = true;
    run->current.reset();
    run->held.clear();
    runs_.erase(std::remove(runs_.begin(), runs_.end(), run), runs_.end());
    if (run->binding->once_) {
        Detach(*run->binding);
    }
}

void CommandBinder::OnRelease(Command& command) {
    std::shared_ptr<detail::CommandRun> run = command.run_.lock();
    if (!run || run->finished || run->executing == &command) {
        return; // during Execute() the run itself sees the release
    }
    if (run->binding->sequence_) {
        if (run->current.get() != &command) {
            return;
        }
        run->current.reset();
        ++run->next;
        // The rest of the sequence runs inside the caller's Release(), so an exception from a
        // later command surfaces there.
        RunSequence(run);
        return;
    }
    auto& held = run->held;
    held.erase(std::remove_if(held.begin(), held.end(), [&](const auto& c) { return c.get() == &command; }),
               held.end());
    // An empty list alone is not enough: if command 1 of three releases command 0, next is still 1
    // and RunAll has work left, so RunAll finishes the run itself.
    if (held.empty() && run->next >= run->binding->commandCount()) {
        Finish(run);
    }
}

void CommandBinder::OnFail(Command& command) {
    std::shared_ptr<detail::CommandRun> run = command.run_.lock();
    // For a failure during Execute() in a sequence, RunSequence reads failed_ once the call
    // returns.
    if (!run || run->finished || run->executing == &command) {
        return;
    }
    if (run->binding->sequence_) {
        if (run->current.get() == &command) {
            Finish(run);
        }
        return;
    }
    // Outside a sequence a late failure only removes the command from the held ones, just as a
    // release does.
    OnRelease(command);
}

} // namespace inject
