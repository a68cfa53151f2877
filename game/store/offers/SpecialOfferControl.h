#pragma once
// SpecialOfferControl: the starter pack and special offer sequence. For now it queues the starter
// pack's popup entry on the game's pending-popup queue, which the map drains. Static; main thread.

#include <string>

namespace game {

class SpecialOfferControl {
public:
    // Queues the entry (order 1) for the starter pack popup; the button, shop and button id name the
    // source of the later shop events. Logged and nothing queued without the global data.
    static void ShowStarterPackPopup(const std::string& entry, const std::string& button, const std::string& shop,
                                     const std::string& buttonID);
    // The same for the special offer popup.
    static void ShowSpecialOfferPopup(const std::string& entry, const std::string& button, const std::string& shop,
                                      const std::string& buttonID);
};

} // namespace game
