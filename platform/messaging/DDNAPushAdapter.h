#pragma once
// DDNAPushAdapter: the game's push adapter. It acts only on pushes the player opened (from the
// background, or the one that launched the game), parses the payload (a JSON object of at most
// kMaxPayloadBytes) and offers it to its receivers in registration order until one takes it: the
// receiver components on its own object (the promotions' receiver) first, then plain receivers. The map sets
// IsReadyForDeliverPromo once it has been up for a moment; promotions wait for it. A process-wide
// component singleton; main thread only.

#include "platform/messaging/DDNAPushReceiver.h"
#include "platform/messaging/IDDNAPushReceiver.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/MonoSingleton.h"

#include <memory>
#include <vector>

namespace platform {

class DDNAPushAdapter : public studio::MonoDefaultSingleton<DDNAPushAdapter>, public IDDNAPushAdapter {
    HF_COMPONENT(DDNAPushAdapter, "platform::DDNAPushAdapter")
public:
    static constexpr const char* TypeName = "DDNAPushAdapter";
    static constexpr std::size_t kMaxPayloadBytes = 8192;

    DDNAPushAdapter() = default;
    DDNAPushAdapter(const DDNAPushAdapter& other)
        : studio::MonoDefaultSingleton<DDNAPushAdapter>(other),
          simulatedNotification(other.simulatedNotification),
          simulatedReceiveType(other.simulatedReceiveType) {}

    // A component that is also an IDDNAPushReceiver, held by reference (one that is not is ignored).
    void RegisterReceiver(engine::MonoBehaviour* receiver);
    void RegisterReceiver(std::shared_ptr<IDDNAPushReceiver> receiver);

    bool ReachedPushRegistrationPoint() const override { return true; }
    void ReceivePush(const std::string& notification, PushReceiveType receiveType) override;
    void SimulateNotification();
    // The map, once it has been up for a moment: promotions may be delivered from then on.
    static void MarkReadyForDeliverPromo();

    bool IsReadyForDeliverPromo = false;
    std::string simulatedNotification;
    PushReceiveType simulatedReceiveType = PushReceiveType::InLaunch;

private:
    // One registered receiver: a component (held by reference) or a plain object.
    struct Entry {
        engine::Ref<engine::MonoBehaviour> component;
        std::shared_ptr<IDDNAPushReceiver> plain;
        IDDNAPushReceiver* Get() const {
            return plain ? plain.get() : dynamic_cast<IDDNAPushReceiver*>(component.get());
        }
    };
    std::vector<Entry> _receivers;
};

} // namespace platform
