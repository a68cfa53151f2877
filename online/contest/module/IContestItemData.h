#pragma once
// IContestItemData: one contest as the module sees it. The game's contest record implements it;
// the module's contest lists carry that record (FashionContestItemData) by value.

#include <string>

namespace online {

class IContestItemData {
public:
    virtual ~IContestItemData() = default;
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string ImageUrl() const = 0;
    // The contest has not yet ended.
    virtual bool IsActive() const = 0;
    virtual bool IsPremium() const = 0;
};

} // namespace online
