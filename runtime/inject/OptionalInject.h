#pragma once
// HF_INJECT_OPTIONAL(std::shared_ptr<K>, member): an injected member that stays null when nothing
// binds K, for a collaborator that some contexts do not provide (the owner checks it before use).
// Everything else works as HF_INJECT.
//
// HF_INJECT_OPTIONAL_HELD(std::shared_ptr<K>, member): the same for a member the class holds in a
// base beside its settings (as HF_INJECT_HELD), so that a copy of the object starts without it.
#include "runtime/inject/Injectable.h"

#include <memory>

namespace inject::detail {

// M names a member of S or of one of its public bases.
template <class S, class T, auto M> struct OptionalMemberInjector {
    template <class B> static void Inject(void* self, B& binder, const MemberInfo& info) {
        static_cast<S*>(self)->*M = binder.template TryGetInstance<KeyOfT<T>>(info.binding);
    }
};

} // namespace inject::detail

#define HF_INJECT_OPTIONAL(Type, member)                                                                     \
    Type member{};                                                                                           \
    static inline const ::inject::detail::MemberRegistrar hfInjectMember_##member {                          \
        HfInjection(), #member, "",                                                                          \
            &::inject::detail::OptionalMemberInjector<                                                       \
                HfInjectSelf, Type, &HfInjectSelf::member>::template Inject<::inject::InjectionBinder>       \
    }

#define HF_INJECT_OPTIONAL_HELD(Type, member)                                                                \
    static inline const ::inject::detail::MemberRegistrar hfInjectMember_##member {                          \
        HfInjection(), #member, "",                                                                          \
            &::inject::detail::OptionalMemberInjector<                                                       \
                HfInjectSelf, Type, &HfInjectSelf::member>::template Inject<::inject::InjectionBinder>       \
    }
