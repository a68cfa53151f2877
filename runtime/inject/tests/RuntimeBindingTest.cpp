/*
 * Checks that bindings written as JSON text give the same results as bindings made in code, or are
 * rejected as a whole. HF_REGISTER_BINDING_TYPE ties text names to C++ types, ConsumeBindings
 * looks those names up in the TypeRegistry, and the tests then request instances by type. A
 * parameterized test runs a table of texts through one body, with a second binder on the same
 * store to show what crosses contexts. Registration has to come first, since a name that is not
 * registered is an error.
 */
#include "runtime/inject/Injectable.h"
#include "runtime/inject/TypeRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace injecttest {

class IRtBilling {
public:
    virtual ~IRtBilling() = default;
    virtual std::string Name() const = 0;
};
class RtStoreBilling : public IRtBilling {
public:
    std::string Name() const override { return "store"; }
};
class RtNullBilling : public IRtBilling {
public:
    std::string Name() const override { return "null"; }
};
class IRtShare {
public:
    virtual ~IRtShare() = default;
};
class RtShare : public IRtShare {};
class RtSelfBound {};

// Registers a pair: the key type and one implementation, each with its text name. A key may have
// several implementations, as IRtBilling does, but an entry may name only those registered for its
// key; RtShare under IRtBilling is refused.
HF_REGISTER_BINDING_TYPE(IRtBilling, RtStoreBilling, "IRtBilling", "RtStoreBilling");
HF_REGISTER_BINDING_TYPE(IRtBilling, RtNullBilling, "IRtBilling", "RtNullBilling");
HF_REGISTER_BINDING_TYPE(IRtShare, RtShare, "IRtShare", "RtShare");
// Key and implementation are the same class. This pairing is what lets an entry leave out "To";
// IRtBilling has no such pairing, so an entry with "Bind" alone fails for it.
HF_REGISTER_BINDING_TYPE(RtSelfBound, RtSelfBound, "RtSelfBound", "RtSelfBound");

// InjectionError is expected when the text is well formed but a name or pairing cannot be
// resolved, BinderError when the JSON, its shape or an option word is wrong.
enum class Outcome { Bound, InjectionError, BinderError };

struct Case {
    const char* name;
    const char* json;
    Outcome outcome;
    // For bound cases: what the other binder (sharing the cross-context store) and this one see.
    const char* bindingName = "";
    // The defaults describe an unnamed, local, per-request RtStoreBilling, so a bound case spells
    // out just its differences and a rejected case stops after outcome.
    bool singleton = false;
    bool crossContext = false;
    const char* implementation = "store";
};

class RuntimeBinding : public ::testing::TestWithParam<Case> {};

TEST_P(RuntimeBinding, IsMadeOrRejectedWithTheRightKindOfError) {
    const Case& c = GetParam();
    auto shared = std::make_shared<inject::BindingStore>();
    // Only binder reads the text. Whatever other can see must therefore have come through the
    // shared store.
    inject::InjectionBinder binder(shared), other(shared);
    switch (c.outcome) {
    case Outcome::InjectionError:
        EXPECT_THROW(binder.ConsumeBindings(c.json), inject::InjectionException);
        break;
    case Outcome::BinderError:
        EXPECT_THROW(binder.ConsumeBindings(c.json), inject::BinderException);
        break;
    case Outcome::Bound:
        EXPECT_NO_THROW(binder.ConsumeBindings(c.json));
        break;
    }
    if (c.outcome != Outcome::Bound) {
        // Nothing of a rejected text is bound, not even the entries before the bad one.
        EXPECT_EQ(binder.bindings().size(), 0u);
        // Checked apart from the local bindings, because an entry marked CrossContext would leave
        // its trace here instead.
        EXPECT_EQ(shared->size(), 0u);
        return;
    }
    inject::Binding* binding = binder.GetBinding<IRtBilling>(c.bindingName);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->isCrossContext(), c.crossContext);
    EXPECT_EQ(other.GetBinding<IRtBilling>(c.bindingName) != nullptr, c.crossContext);
    auto first = binder.GetInstance<IRtBilling>(c.bindingName);
    EXPECT_EQ(first->Name(), c.implementation);
    // first is still held during the second request, so two separate objects cannot end up at one
    // address and pass for a singleton.
    EXPECT_EQ(first == binder.GetInstance<IRtBilling>(c.bindingName), c.singleton);
}

// In GoodThenBad the IRtShare entry is valid and the next one fails on "Nope"; both stores must
// still end up empty. The name generator needs case names that are unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeBinding,
    ::testing::Values(
        Case{"SingletonAcrossContexts",
             R"([{"Bind":"IRtBilling","To":"RtStoreBilling","Options":["ToSingleton","CrossContext"]}])",
             Outcome::Bound, "", true, true},
        Case{"PerRequestLocal", R"([{"Bind":"IRtBilling","To":"RtNullBilling","Options":[]}])",
             Outcome::Bound, "", false, false, "null"},
        Case{"Named", R"([{"Bind":"IRtBilling","To":"RtStoreBilling","Options":["ToName:vip"]}])",
             Outcome::Bound, "vip"},
        Case{"SingleObjectInsteadOfList", R"({"Bind":"IRtBilling","To":"RtStoreBilling"})", Outcome::Bound},
        Case{"UnknownKeyName", R"([{"Bind":"IMissing","To":"RtStoreBilling","Options":[]}])",
             Outcome::InjectionError},
        Case{"UnknownImplementationName", R"([{"Bind":"IRtBilling","To":"SomeBilling","Options":[]}])",
             Outcome::InjectionError},
        Case{"ImplementationOfAnotherKey", R"([{"Bind":"IRtBilling","To":"RtShare","Options":[]}])",
             Outcome::InjectionError},
        Case{"KeyWithoutSelfRegistration", R"([{"Bind":"IRtBilling"}])", Outcome::InjectionError},
        Case{"UnknownOptionWord", R"([{"Bind":"IRtBilling","To":"RtStoreBilling","Options":["Weakly"]}])",
             Outcome::BinderError},
        Case{"OptionNotAWord", R"([{"Bind":"IRtBilling","To":"RtStoreBilling","Options":[1]}])",
             Outcome::BinderError},
        Case{"MissingBind", R"([{"To":"RtStoreBilling"}])", Outcome::BinderError},
        Case{"NotJson", R"([{"Bind":"IRtBilling",)", Outcome::BinderError},
        Case{"NotAList", R"("IRtBilling")", Outcome::BinderError},
        Case{
            "GoodThenBad",
            R"([{"Bind":"IRtShare","To":"RtShare"},{"Bind":"IRtBilling","To":"Nope","Options":["CrossContext"]}])",
            Outcome::InjectionError}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(RuntimeBindingText, AClassBoundToItselfNeedsNoTo) {
    inject::InjectionBinder binder;
    binder.ConsumeBindings(R"([{"Bind":"RtSelfBound","Options":["ToSingleton"]}])");
    // Both temporaries live until the comparison is done, so equality shows that the "ToSingleton"
    // option took effect.
    EXPECT_EQ(binder.GetInstance<RtSelfBound>(), binder.GetInstance<RtSelfBound>());
}

TEST(RuntimeBindingText, ErrorsNameWhatWasRejected) {
    inject::InjectionBinder binder;
    try {
        binder.ConsumeBindings(R"([{"Bind":"IRtBilling","To":"SomeBilling","Options":[]}])");
        FAIL();
    } catch (const inject::InjectionException& e) {
        EXPECT_NE(std::string(e.what()).find("\"SomeBilling\""), std::string::npos) << e.what();
    }
}

TEST(TypeRegistry, ANameCannotBeTakenByAnotherType) {
    // "IRtBilling" already names another key type, so the call fails even though "RtShare2" is
    // new. The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((inject::TypeRegistry::Register<IRtShare, RtShare>("IRtBilling", "RtShare2")),
                 inject::InjectionException);
    // Here the key name and type agree, but "RtStoreBilling" already stands for a different
    // implementation.
    EXPECT_THROW((inject::TypeRegistry::Register<IRtBilling, RtNullBilling>("IRtBilling", "RtStoreBilling")),
                 inject::InjectionException);
    // The refused calls must leave the first registration as it was.
    EXPECT_EQ(inject::TypeRegistry::KeyType("IRtBilling"),
              std::optional<std::type_index>(typeid(IRtBilling)));
}

} // namespace injecttest
