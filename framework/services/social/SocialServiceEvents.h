#pragma once
// SocialServiceEvents: forwards the first games-service sign-in after start as
// SocialServiceAuthenticateSignal (at once when the player is already signed in). Later sign-ins
// reach only the social service's own listeners. One shared instance, created by the start chain's
// injection.
#include "framework/services/KernelServices.h"
#include "framework/services/social/SocialSignals.h"
#include "runtime/base/Event.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class SocialServiceEvents {
    HF_INJECTABLE(SocialServiceEvents);

public:
    HF_INJECT(std::shared_ptr<SocialServiceAuthenticateSignal>, authenticateSignal);
    HF_INJECT(std::shared_ptr<ISocialService>, socialService);

    virtual ~SocialServiceEvents();
    void OnPostConstruct();
    HF_POST_CONSTRUCT(OnPostConstruct);

private:
    void OnAuthenticate(bool success);

    base::EventToken _listener = 0;
};

} // namespace fw
