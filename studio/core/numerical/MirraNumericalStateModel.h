#pragma once
// MirraNumericalStateModel: the state model of a record of studio counters by key. A key first met
// gets an empty counter (value and bounds 0, so it refuses increases until Init gives it a range);
// increases and decreases save the whole record, also when they were refused. Hands out copies of
// the counters. A singleton of whichever context binds it; main thread only.

#include "framework/data/StateModel.h"

#include <cstdint>
#include <string>

namespace studio {

template <class TData, class T> class MirraNumericalStateModel : public fw::StateModel<TData> {
public:
    // Loading the record (after injection).
    using fw::StateModel<TData>::Init;

    // A copy of the entry; a missing key is added empty (not saved).
    T GetData(const std::string& key) {
        T copy;
        copy.CloneContent(Entry(key));
        return copy;
    }
    std::int32_t GetValue(const std::string& key) { return Entry(key).Value(); }
    bool IsInfinity(const std::string& key) { return Entry(key).IsInfinity(); }
    bool SetInfinity(const std::string& key, bool infinity) {
        Entry(key).set_IsInfinity(infinity);
        return this->Save();
    }
    // Not saved: the range is set up before the first change, which saves.
    void Init(const std::string& key, std::int32_t amount, std::int32_t min, std::int32_t max) {
        Entry(key).Init(amount, min, max);
    }
    bool IsSufficient(const std::string& key, std::int32_t amount) { return Entry(key).IsSufficient(amount); }
    // The operation's answer; the record is saved either way.
    bool Increase(const std::string& key, std::int32_t amount) {
        const bool done = Entry(key).Increase(amount);
        this->Save();
        return done;
    }
    bool Decrease(const std::string& key, std::int32_t amount) {
        const bool done = Entry(key).Decrease(amount);
        this->Save();
        return done;
    }

protected:
    T& Entry(const std::string& key) { return this->Data().dataDic[key]; }
};

} // namespace studio
