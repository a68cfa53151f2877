#pragma once
// IMirraGlobalRecord: what the main controller needs of the studio's persisted global record: the
// session counter and the minutes of play; every setter saves the record. The record's model
// implements it and is bound in the game context (as IMirraGlobalRecord); the context owns it.

namespace studio {

class IMirraGlobalRecord {
public:
    virtual ~IMirraGlobalRecord() = default;
    virtual int SessionNumber() = 0;
    virtual void set_SessionNumber(int value) = 0;
    virtual int GameDuration() = 0;
    virtual void set_GameDuration(int value) = 0;
};

} // namespace studio
