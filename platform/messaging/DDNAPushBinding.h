#pragma once
// DDNAPushBinding: asks the studio's native push plug-in whether the player allows notifications.
// Static; main thread.

namespace platform {

class DDNAPushBinding {
public:
    // True off Android; on Android the plug-in's answer, false when it cannot be reached.
    static bool IsNotificationEnabled();
};

} // namespace platform
