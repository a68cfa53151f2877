#pragma once
// The back-key service as popups see it, for tests: listeners are asked newest first until one
// takes the key (Press).

#include "framework/services/KernelServices.h"

#include <algorithm>
#include <vector>

namespace fwtest {

class RecordingBackService : public fw::IBackButtonService, public fw::NullService {
public:
    void AddListener(fw::IBackButtonListener* listener) override { listeners.push_back(listener); }
    void RemoveListener(fw::IBackButtonListener* listener) override {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end()) {
            listeners.erase(it);
        }
    }
    void DefaultBackButtonAction() override {}
    bool Press() {
        auto snapshot = listeners;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if ((*it)->HandleBackButtonPress()) {
                return true;
            }
        }
        return false;
    }
    std::vector<fw::IBackButtonListener*> listeners;
};

} // namespace fwtest
