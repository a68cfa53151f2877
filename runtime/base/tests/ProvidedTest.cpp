#include "runtime/base/Provided.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class IGreeting {
public:
    virtual ~IGreeting() = default;
    virtual std::string Greet() const = 0;
};

struct Hello final : IGreeting {
    std::string Greet() const override { return "hello"; }
};

struct Welcome final : IGreeting {
    std::string Greet() const override { return "welcome"; }
};

TEST(Provided, EmptySlotFilledReplacedAndLeftByItsRegistrars) {
    EXPECT_EQ(base::Provided<IGreeting>::Get(), nullptr);
    Hello hello;
    Welcome welcome;
    {
        const base::Provided<IGreeting>::Registrar first{hello};
        ASSERT_NE(base::Provided<IGreeting>::Get(), nullptr);
        EXPECT_EQ(base::Provided<IGreeting>::Get()->Greet(), "hello");
        {
            const base::Provided<IGreeting>::Registrar second{welcome};
            EXPECT_EQ(base::Provided<IGreeting>::Get()->Greet(), "welcome");
        }
        // The replaced registrar no longer holds the slot; the one that left emptied it.
        EXPECT_EQ(base::Provided<IGreeting>::Get(), nullptr);
        base::Provided<IGreeting>::Set(&hello);
    }
    // A registrar that goes takes its own implementation with it.
    EXPECT_EQ(base::Provided<IGreeting>::Get(), nullptr);
}

} // namespace
