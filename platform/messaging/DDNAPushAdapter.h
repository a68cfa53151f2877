#pragma once
// DDNAPushAdapter: the push adapter between the push service and the game's receivers of push
// payloads (a PromoReceiver component on the adapter's own object and plain receivers). A
// process-wide component singleton; the receivers are kept until the adapter goes.

#include "platform/messaging/DDNAPushReceiver.h"
#include "platform/messaging/PromoReceiver.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <memory>
#include <vector>

namespace platform {

class DDNAPushAdapter : public studio::MonoDefaultSingleton<DDNAPushAdapter> {
    HF_COMPONENT(DDNAPushAdapter, "platform::DDNAPushAdapter")
public:
    static constexpr const char* TypeName = "DDNAPushAdapter";
    DDNAPushAdapter() = default;
    DDNAPushAdapter(const DDNAPushAdapter& other) : studio::MonoDefaultSingleton<DDNAPushAdapter>(other) {}

    void RegisterReceiver(PromoReceiver* receiver);
    void RegisterReceiver(std::shared_ptr<DDNAPushReceiver> receiver);

private:
    std::vector<engine::Ref<PromoReceiver>> _promoReceivers;
    std::vector<std::shared_ptr<DDNAPushReceiver>> _receivers;
};

} // namespace platform
