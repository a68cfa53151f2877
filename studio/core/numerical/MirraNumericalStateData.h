#pragma once
// MirraNumericalStateData: the generic persisted record of studio counters, a map from key to a
// counter of kind T (MirraNumericalData or a kind derived from it). Self is the concrete record,
// which names its state row. Cloning clones every counter, bounds included, so a copy of the
// record answers every increase and decrease as the record does. Owned by its state model.

#include "framework/data/IStateData.h"
#include "runtime/base/Format.h"

#include <map>
#include <string>

namespace studio {

template <class Self, class T> class MirraNumericalStateData : public fw::IStateData {
public:
    std::map<std::string, T> dataDic;

    std::string ToLogString() const override {
        return base::Format("{0}: data cout [{1}]", this->GetStateName(), static_cast<int>(dataDic.size()));
    }
    // A new empty record of the same kind.
    Self Create() const { return Self{}; }
    Self Clone() const {
        Self copy = Create();
        for (const auto& [key, value] : dataDic) {
            T entry;
            entry.CloneContent(value);
            copy.dataDic.emplace(key, std::move(entry));
        }
        return copy;
    }
};

} // namespace studio
