#pragma once
// How a class declares what the injector fills in: next to each member, once, with no central list.
//
//   class InitCommand : public GameCommand {
//       HF_INJECTABLE(InitCommand, GameCommand);        // the class and its base (if any)
//   public:
//       HF_INJECT(std::shared_ptr<IGameDB>, gameDB);     // key IGameDB
//       HF_INJECT_NAMED(std::shared_ptr<Foo>, foo, "x"); // key Foo named "x"
//       HF_INJECT(engine::Ref<engine::GameObject>, go);  // an engine object bound as a value
//       HF_INJECT(inject::Handle<IBackButton>, back);    // a plain object or a component
//       HF_INJECT(std::string, sceneName);               // a plain value (e.g. a signal argument)
//       void Init();
//       HF_POST_CONSTRUCT(Init);                         // after the method's declaration
//   };
//
// HF_INJECT_HELD(Type, member) injects a member the class holds in a public base struct (such as
// base::FreshOnCopyFields, so that a copy starts without what the template was given) as its own.
//
// Injection fills the base class's members first, then the class's own, in declaration order, then
// calls the post-construct method of the nearest class that declares one, exactly once (a derived
// override of a virtual post-construct method calls its base itself). HF_INJECTABLE must come
// before the class's HF_INJECT lines; it leaves the access at public. Constructor injection is
// explicit: HF_INJECT_CONSTRUCTOR(std::shared_ptr<GameStateModel>, std::string) makes the injector
// build the class with those arguments, each resolved like a member of that type.
//
// The member lists are static registrations filled before main; injectable classes are declared at
// namespace scope and are not templates.

#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Handle.h"
#include "runtime/inject/InjectionException.h"
#include "runtime/inject/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace inject {

class InjectionBinder;

namespace detail {

// The key a member or argument of type T is resolved by: shared_ptr<K> and Ref<K> by K, a plain
// value by its own type.
template <class T> struct KeyOf { using type = T; };
template <class K> struct KeyOf<std::shared_ptr<K>> { using type = K; };
template <class K> struct KeyOf<engine::Ref<K>> { using type = K; };
template <class K> struct KeyOf<Handle<K>> { using type = K; };
template <class T> using KeyOfT = typename KeyOf<std::remove_cvref_t<T>>::type;

struct MemberInfo;
using MemberInjectFn = void (*)(void* self, InjectionBinder& binder, const MemberInfo& info);

struct MemberInfo {
    const char* member;  // the member's name, for messages
    const char* binding; // binding name, "" for unnamed
    MemberInjectFn inject;
};

struct ClassInjection {
    std::vector<MemberInfo> members;
    void (*postConstruct)(void* self) = nullptr;
};

struct MemberRegistrar {
    MemberRegistrar(ClassInjection& c, const char* member, const char* binding, MemberInjectFn fn) {
        c.members.push_back(MemberInfo{member, binding, fn});
    }
};

struct PostConstructRegistrar {
    PostConstructRegistrar(ClassInjection& c, void (*fn)(void*)) { c.postConstruct = fn; }
};

// M names a member of S or of one of its public bases.
template <class S, class T, auto M> struct MemberInjector {
    template <class B> static void Inject(void* self, B& binder, const MemberInfo& info) {
        try {
            static_cast<S*>(self)->*M = binder.template Resolve<T>(info.binding, info.member);
        } catch (const InjectionException& e) {
            throw InjectionException(std::string(e.what()) + "; while injecting " + TypeName<S>() +
                                     "::" + info.member);
        }
    }
};

template <class S, auto Method> struct PostConstructCaller {
    static void Call(void* self) { (static_cast<S*>(self)->*Method)(); }
};

template <class Self, class... Args> struct Constructor { using Class = Self; };

template <class T>
concept Injectable = requires {
    typename T::HfInjectSelf;
};

template <class T>
concept HasInjectConstructor = requires {
    typename T::HfInjectConstructor;
}
&&std::is_same_v<typename T::HfInjectConstructor::Class, T>;

template <class S, class B> void InjectMembers(S* object, B& binder) {
    static_assert(std::is_same_v<S, typename S::HfInjectSelf>);
    using Base = typename S::HfInjectBase;
    if constexpr (!std::is_void_v<Base>) {
        if constexpr (Injectable<Base>) {
            using P = typename Base::HfInjectSelf;
            InjectMembers<P>(static_cast<P*>(object), binder);
        }
    }
    for (const MemberInfo& m : S::HfInjection().members) {
        m.inject(static_cast<void*>(object), binder, m);
    }
}

template <class S> void CallPostConstruct(S* object) {
    if (auto fn = S::HfInjection().postConstruct) {
        fn(static_cast<void*>(object));
        return;
    }
    using Base = typename S::HfInjectBase;
    if constexpr (!std::is_void_v<Base>) {
        if constexpr (Injectable<Base>) {
            using P = typename Base::HfInjectSelf;
            CallPostConstruct<P>(static_cast<P*>(object));
        }
    }
}

template <class S, class B> void InjectObject(S* object, B& binder) {
    InjectMembers<S>(object, binder);
    CallPostConstruct<S>(object);
}

} // namespace detail
} // namespace inject

#define HF_INJECTABLE(...) HF_INJECT_DETAIL_CLASS(__VA_ARGS__, void, unused)
#define HF_INJECT_DETAIL_CLASS(Self, Base, ...)                                                              \
public:                                                                                                      \
    using HfInjectSelf = Self;                                                                               \
    using HfInjectBase = Base;                                                                               \
    static ::inject::detail::ClassInjection& HfInjection() {                                                 \
        static ::inject::detail::ClassInjection injection;                                                   \
        return injection;                                                                                    \
    }                                                                                                        \
    /* Injects the members of the object's dynamic type, then its post-construct method. */                  \
    virtual void HfInjectInto(::inject::InjectionBinder& binder) {                                           \
        ::inject::detail::InjectObject<Self>(this, binder);                                                  \
    }

#define HF_INJECT(Type, member) HF_INJECT_NAMED(Type, member, "")
#define HF_INJECT_NAMED(Type, member, bindingName)                                                           \
    Type member{};                                                                                           \
    static inline const ::inject::detail::MemberRegistrar hfInjectMember_##member {                          \
        HfInjection(), #member, bindingName,                                                                 \
            &::inject::detail::MemberInjector<HfInjectSelf, Type, &HfInjectSelf::member>::template Inject<   \
                ::inject::InjectionBinder>                                                                   \
    }

#define HF_INJECT_HELD(Type, member)                                                                         \
    static inline const ::inject::detail::MemberRegistrar hfInjectMember_##member {                          \
        HfInjection(), #member, "",                                                                          \
            &::inject::detail::MemberInjector<HfInjectSelf, Type, &HfInjectSelf::member>::template Inject<   \
                ::inject::InjectionBinder>                                                                   \
    }

#define HF_POST_CONSTRUCT(method)                                                                            \
    static inline const ::inject::detail::PostConstructRegistrar hfInjectPostConstruct_ {                    \
        HfInjection(), &::inject::detail::PostConstructCaller<HfInjectSelf, &HfInjectSelf::method>::Call     \
    }

#define HF_INJECT_CONSTRUCTOR(...)                                                                           \
    using HfInjectConstructor = ::inject::detail::Constructor<HfInjectSelf, __VA_ARGS__>

#include "runtime/inject/InjectionBinder.h"
