#pragma once
// VexaNotifications: the component provider of the kernel's local notifications. It keeps the
// scheduled notifications in memory through its own NullNotifications and delivers none; the
// game's operating-system notifications are scheduled by the platform services. Owned by the
// engine, as the component of the kernel object it is added to.
#include "framework/kernel/boot/Module.h"
#include "framework/services/NullServices.h"

namespace fw {

class VexaNotifications : public MonoService, public ILocalNotificationServices {
    HF_COMPONENT(VexaNotifications, "fw::VexaNotifications")
public:
    VexaNotifications() = default;
    VexaNotifications(const VexaNotifications&) = default;

    using MonoService::GetInitializer;
    std::shared_ptr<ILocalGameNotifiation> Schedule(const std::string& title, const std::string& body,
                                                    const std::string& image, base::DateTime time) override {
        return _null.Schedule(title, body, image, time);
    }
    std::vector<std::shared_ptr<ILocalGameNotifiation>> Pending() const override { return _null.Pending(); }

private:
    NullNotifications _null;
};

} // namespace fw
