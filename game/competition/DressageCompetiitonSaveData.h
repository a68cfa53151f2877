#pragma once
// DressageCompetiitonSaveData: the weekly dressage tournament's save (seasons, ranks, medals),
// kept as the dressage sub-record of the game save. This view reads and writes its members in
// place, so members it does not know stay as they are; it refers to the game save's record and
// lives no longer than one call.

#include "runtime/json/JsonMapper.h"

namespace game {

class DressageCompetiitonSaveData {
public:
    explicit DressageCompetiitonSaveData(json::Tree& record) : _record(record) {}

    // Medals now and before the last change (0 when missing or unreadable).
    int curMedalCount() const;
    int lastMedalCount() const;
    // Remembers the current count as the last one and sets the new count, at least 0.
    void set_DressageRewardCount(int value);

private:
    json::Tree& _record;
};

} // namespace game
