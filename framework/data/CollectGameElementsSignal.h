#pragma once
// Everything granted (a purchase, a reward, a mystery box) arrives as one list of game elements on
// this signal; CollectGameElementsCommand puts each where it belongs. A cross-context singleton.
//
// Dispatch grants element by element (each saved as it is added). DispatchGrant makes the list one
// all-or-nothing grant (GameElementsGrant): the command adds every element before anything is
// written and then writes each record once; an element that cannot be granted (an item the item
// table lacks, a change a model refuses), a failed write or an exception thrown by any listener
// undoes all of it. A grant dispatched while another is open joins the open one, whose outcome
// decides for both.

#include "framework/data/GameElementData.h"
#include "framework/data/GameElementsGrant.h"
#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace fw {

class CollectGameElementsSignal : public inject::Signal<std::vector<GameElementData>> {
public:
    struct GrantResult {
        GameElementsGrant::Outcome outcome = GameElementsGrant::Outcome::NothingGranted;
        std::string failure; // why the grant failed; empty when it was granted
        bool Granted() const { return outcome == GameElementsGrant::Outcome::Granted; }
    };

    GrantResult DispatchGrant(const std::vector<GameElementData>& elements);

    // The grant being dispatched, for the listeners that add its elements; null outside one.
    GameElementsGrant* OpenGrant() const { return openGrant_; }

private:
    GameElementsGrant* openGrant_ = nullptr;
};

} // namespace fw
