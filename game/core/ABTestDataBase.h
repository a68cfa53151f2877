#pragma once
// ABTestDataBase: one test of the design-data group holder (ABTestControl). Its state, group and
// sent-event flags live in the preferences under keys made of testKey and a suffix ("_state",
// "_group", "_remove_users", "_send_response"); every write goes to disk at once. The holder owns
// its tests.

#include <string>
#include <vector>

namespace game {

class ABTestDataBase {
public:
    std::string decisionPoint;
    // The test's name and the prefix of its preference keys.
    std::string testKey;
    bool mustReadbyBeforeGameStart = false;
    // The groups the test knows.
    std::vector<std::string> validResponses;

    void InitData(std::string key, std::vector<std::string> groups, bool mustReadBeforeGameStart);

    // Empty when never stored.
    std::string State() const;
    void set_State(const std::string& state);
    std::string Group() const;
    void set_Group(const std::string& group);
    // Stored as 1 for true; anything else reads false.
    bool DidSendRemoveUsers() const;
    void set_DidSendRemoveUsers(bool sent);
    bool DidSendResponseEvent() const;
    void set_DidSendResponseEvent(bool sent);
    // A state was stored.
    bool hasReqed() const { return !State().empty(); }

    // "[ABTestDataBase] TestName:<key> State:<state>, Group:<group>, DidSendRemoveUsers:<True|False>"
    std::string ToDebugString() const;
};

} // namespace game
