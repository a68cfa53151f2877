#pragma once
// The click rule shared by the buttons that open a games-service screen (leaderboards,
// achievements): the general button sound; without a connection the no-connection dialog; while
// the player is not signed in a sign-in (on the iPhone also the "games service not connected"
// dialog) and no screen on this click; otherwise the screen opens. Static helpers; main thread.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/sound/SoundManager.h"

#include <functional>
#include <string>

namespace fw {

struct SocialScreenButton {
    // Calls onClick on each click of the view's button while the view lives; once per view.
    static void Hook(MainView& view, bool& hooked, std::function<void(MainView&)> onClick);
    // logName prefixes the click's log line; with logSteps the connection check and the signed-in
    // answer are logged too. open shows the screen.
    static void Click(const std::string& logName, bool logSteps, NetworkCheck* networkCheck,
                      ISocialService* socialService, SoundManager* soundManager,
                      const std::function<void()>& open);
};

} // namespace fw
