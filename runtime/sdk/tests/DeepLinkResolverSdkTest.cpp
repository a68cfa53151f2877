// The deep-link stand-in's demo coupon: a plain code from its setting, the shipped code otherwise.
#include "runtime/sdk/DeepLinkResolverSdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace sdktest {
namespace {

TEST(DeepLinkResolverSdkTest, TheDemoCouponIsThePlainCodeOfItsSettingOrTheShippedOne) {
    struct Case {
        const char* setting; // nullptr: not set
        std::string coupon;
    };
    // Letters, digits, a hyphen and an underscore pass unchanged. An unset or empty setting, a
    // quote, an ampersand, an equals sign or bytes outside ASCII give the shipped code instead.
    const Case cases[] = {
        {nullptr, "SPRINGGIFT"},       {"", "SPRINGGIFT"},      {"Planted-Code_42", "Planted-Code_42"},
        {"with\"quote", "SPRINGGIFT"}, {"a&b=c", "SPRINGGIFT"}, {"caf\xC3\xA9", "SPRINGGIFT"},
    };
    // One character over the longest accepted code: 65 are refused, and substr(1) leaves 64, which
    // are accepted.
    const std::string tooLong(65, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting == nullptr ? "not set" : c.setting);
        if (c.setting == nullptr) {
            ::unsetenv(sdk::DeepLinkResolverSdk::DemoCouponSetting);
        } else {
            ::setenv(sdk::DeepLinkResolverSdk::DemoCouponSetting, c.setting, 1);
        }
        // The setting changes between calls within one process, so the coupon must follow its
        // present value and not one remembered from the first call.
        EXPECT_EQ(sdk::DeepLinkResolverSdk::DemoCoupon(), c.coupon);
    }
    ::setenv(sdk::DeepLinkResolverSdk::DemoCouponSetting, tooLong.c_str(), 1);
    EXPECT_EQ(sdk::DeepLinkResolverSdk::DemoCoupon(), "SPRINGGIFT");
    ::setenv(sdk::DeepLinkResolverSdk::DemoCouponSetting, tooLong.substr(1).c_str(), 1);
    EXPECT_EQ(sdk::DeepLinkResolverSdk::DemoCoupon(), tooLong.substr(1));
    ::unsetenv(sdk::DeepLinkResolverSdk::DemoCouponSetting);
}

} // namespace
} // namespace sdktest
