#pragma once
// CommandBinder: binds signal types to the commands that run when the signal is dispatched. Each
// context owns one, over its injection binder.
//
//   commandBinder.Bind<StartSignal>().To<LoadCommand>().To<InitCommand>().InSequence().Once();
//   commandBinder.Bind<StartSceneSignal>().To<StartSceneCommand>();
//
// Binding a signal that has no key binding in the context first binds it as a singleton of this
// context (a signal bound per request is refused with a BinderException); the binding listens to the signal
// instance the context resolves at that moment (a cross-context singleton is the same instance for every
// context, so a dispatch from anywhere runs the commands). Each dispatch starts a run: the commands are
// created one after the other as their turn comes (a later command sees what an earlier one bound), injected
// by the context plus the dispatch's arguments bound by their types, and executed. In sequence, a retained
// command holds the run until it releases itself and a failed one ends it; otherwise all commands run at once
// and retained ones are kept until they release. Once: the binding runs for one dispatch only (later
// dispatches, even while its run still waits, run nothing) and is removed when that run ends.
// Without Once, every dispatch runs the commands again. Binding a signal again (same name) replaces
// its binding. Main thread only.

#include "runtime/inject/Command.h"
#include "runtime/inject/InjectionBinder.h"
#include "runtime/inject/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace inject {

class CommandBinder;

namespace detail {

template <class... A> Signal<A...>* SignalOf(Signal<A...>*);

template <class... Ts> struct AllDistinct : std::true_type {};
template <class T, class... Ts>
struct AllDistinct<T, Ts...>
    : std::bool_constant<(!std::is_same_v<T, Ts> && ...) && AllDistinct<Ts...>::value> {};

// Binds one dispatch argument in a run's scope under the key it is injected by.
template <class A> void BindArgument(InjectionBinder& scope, const A& value) {
    using D = std::remove_cvref_t<A>;
    using K = KeyOfT<D>;
    if constexpr (IsSharedPtr<D>::value) {
        scope.Bind<K>().ToValue(value);
    } else if constexpr (IsRef<D>::value) {
        static_assert(IsEngineObject<K>, "a Ref argument must name an engine object type");
        scope.Bind<K>().ToValue(value.get());
    } else if constexpr (std::is_pointer_v<D> && IsEngineObject<std::remove_pointer_t<D>>) {
        scope.Bind<std::remove_cv_t<std::remove_pointer_t<D>>>().ToValue(value);
    } else {
        scope.Bind<K>().ToValue(std::make_shared<K>(value));
    }
}

struct CommandRun;

} // namespace detail

class CommandBinding {
public:
    using Factory = std::shared_ptr<Command> (*)(InjectionBinder& creator);

    CommandBinding(const CommandBinding&) = delete;
    CommandBinding& operator=(const CommandBinding&) = delete;

    // Appends a command; commands run in the order they were added.
    template <class C> CommandBinding& To() {
        static_assert(std::is_base_of_v<Command, C>, "a command derives from inject::Command");
        static_assert(!std::is_abstract_v<C>, "a command must be a concrete class");
        commands_.push_back(
            Entry{typeid(C), [](InjectionBinder& b) -> std::shared_ptr<Command> { return b.Create<C>(); }});
        return *this;
    }
    CommandBinding& InSequence() {
        sequence_ = true;
        return *this;
    }
    CommandBinding& Once() {
        once_ = true;
        return *this;
    }
    // Names the binding, so several bindings of one signal can live side by side and be removed one by
    // one; the dispatched signal is the same.
    CommandBinding& ToName(std::string name);

    std::type_index signal() const { return signal_; }
    const std::string& name() const { return name_; }
    bool isSequence() const { return sequence_; }
    bool isOnce() const { return once_; }
    std::size_t commandCount() const { return commands_.size(); }

    // For the binder.
    CommandBinding(CommandBinder& owner, std::type_index signal) : owner_(&owner), signal_(signal) {}

private:
    friend class CommandBinder;
    struct Entry {
        std::type_index type;
        Factory create;
    };
    CommandBinder* owner_;
    std::type_index signal_;
    std::string name_;
    std::vector<Entry> commands_;
    bool sequence_ = false;
    bool once_ = false;
    bool used_ = false; // a once binding that has started its run
    std::shared_ptr<SignalBase> signalInstance_;
    ListenerId listener_ = 0;
};

class CommandBinder {
public:
    explicit CommandBinder(InjectionBinder& injectionBinder);
    CommandBinder(const CommandBinder&) = delete;
    CommandBinder& operator=(const CommandBinder&) = delete;
    // Stops listening; runs still waiting end without running their later commands.
    ~CommandBinder();

    template <class S> CommandBinding& Bind() {
        static_assert(std::is_base_of_v<SignalBase, S>, "commands are bound to signal classes");
        if (Binding* existing = injection_.GetBinding<S>(); existing == nullptr) {
            injection_.Bind<S>().ToSingleton();
        } else if (existing->kind() == Binding::Kind::PerRequest) {
            throw BinderException(
                "CommandBinder: " + TypeName<S>() +
                " is bound per request, so no dispatcher would share the instance the commands "
                "listen to; bind it ToSingleton() or to a value");
        }
        std::shared_ptr<S> signal = injection_.GetInstance<S>();
        if (!signal) {
            throw InjectionException("CommandBinder: " + TypeName<S>() +
                                     " resolves to nothing; bind it to a signal");
        }
        auto binding = std::make_shared<CommandBinding>(*this, typeid(S));
        binding->signalInstance_ = signal;
        binding->listener_ = Listen(binding, *signal);
        Store(binding);
        return *binding;
    }
    template <class S> CommandBinding* GetBinding(std::string_view name = {}) const {
        return GetBinding(typeid(S), name);
    }
    CommandBinding* GetBinding(std::type_index signal, std::string_view name = {}) const;
    template <class S> bool Unbind(std::string_view name = {}) { return Unbind(typeid(S), name); }
    bool Unbind(std::type_index signal, std::string_view name = {});

    InjectionBinder& injectionBinder() { return injection_; }
    // Runs that wait on a retained command.
    std::size_t pendingRunCount() const { return runs_.size(); }

private:
    friend class CommandBinding;
    friend class Command;

    template <class... A>
    ListenerId Listen(const std::shared_ptr<CommandBinding>& binding, Signal<A...>& signal) {
        static_assert(detail::AllDistinct<detail::KeyOfT<A>...>::value,
                      "a signal whose arguments share a type cannot give them to commands by type");
        std::weak_ptr<CommandBinding> weak = binding;
        return signal.AddListener([this, weak](const A&... args) {
            std::shared_ptr<CommandBinding> b = weak.lock();
            if (!b || !Begin(*b)) {
                return;
            }
            auto scope = InjectionBinder::CreateScope(injection_);
            (detail::BindArgument<A>(*scope, args), ...);
            Start(b, std::move(scope));
        });
    }

    void Store(const std::shared_ptr<CommandBinding>& binding);
    void Rekey(CommandBinding& binding, std::string name);
    void Detach(CommandBinding& binding);
    // False when the binding may not run (a once binding that already ran).
    bool Begin(CommandBinding& binding);
    void Start(const std::shared_ptr<CommandBinding>& binding, std::unique_ptr<InjectionBinder> scope);
    void RunSequence(const std::shared_ptr<detail::CommandRun>& run);
    void RunAll(const std::shared_ptr<detail::CommandRun>& run);
    void Finish(const std::shared_ptr<detail::CommandRun>& run);
    void OnRelease(Command& command);
    void OnFail(Command& command);

    InjectionBinder& injection_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<CommandBinding>> bindings_;
    std::vector<std::shared_ptr<detail::CommandRun>> runs_;
};

} // namespace inject
