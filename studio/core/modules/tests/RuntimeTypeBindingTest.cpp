// The root facade's bindings by run-time type name: only implementations registered for the key
// are bound (as singletons, named when asked); anything else is refused with a log line.
#include "runtime/engine/core/GameObject.h"
#include "runtime/inject/Context.h"
#include "runtime/inject/TypeRegistry.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace roottypetest {

// The key type of most cases here. Name() returns a different text per implementation, so a test
// can tell from the resolved object which class was bound.
class IRootStore {
public:
    virtual ~IRootStore() = default;
    virtual std::string Name() const = 0;
};
class RootShopStore : public IRootStore {
public:
    std::string Name() const override { return "shop"; }
};
class RootNullStore : public IRootStore {
public:
    std::string Name() const override { return "null"; }
};
// A second key with its own implementation, so that a name can be registered and still be wrong
// for IRootStore.
class IRootOther {
public:
    virtual ~IRootOther() = default;
};
class RootOther : public IRootOther {};
// Never passed to the registration macro below, which lets a case ask for a key that the registry
// has no entry for.
class IRootUnregistered {
public:
    virtual ~IRootUnregistered() = default;
};

// The last string of each registration is the name the tests hand to BindType. Two names share the
// key "IRootStore", while "RootOther" belongs to "IRootOther" alone.
HF_REGISTER_BINDING_TYPE(IRootStore, RootShopStore, "IRootStore", "RootShopStore");
HF_REGISTER_BINDING_TYPE(IRootStore, RootNullStore, "IRootStore", "RootNullStore");
HF_REGISTER_BINDING_TYPE(IRootOther, RootOther, "IRootOther", "RootOther");

class RootTypeBindingTest : public hftest::EngineFixture {
protected:
    // The base fixture comes up first, then the root object, then the context built on it. Only a
    // finished context is given to MirraRoot, which receives a plain pointer while context_ keeps
    // ownership.
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        root_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(root_);
        studio::MirraRoot::set_Context(context_.get());
    }
    void TearDown() override {
        // MirraRoot must let go of the pointer before context_ destroys the context, otherwise the
        // static facade would keep a dangling address into the next test.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    engine::GameObject* root_ = nullptr;
    std::unique_ptr<inject::Context> context_;
};

TEST_F(RootTypeBindingTest, ARegisteredImplementationIsBoundAsASingleton) {
    ASSERT_NE(studio::MirraRoot::BindType<IRootStore>("RootShopStore"), nullptr);
    auto first = studio::MirraRoot::GetInstance<IRootStore>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "shop");
    // Getting the same pointer twice is what shows a singleton; a fresh object per request would
    // also answer "shop".
    EXPECT_EQ(studio::MirraRoot::GetInstance<IRootStore>(), first);

    ASSERT_NE(studio::MirraRoot::BindType<IRootStore>("RootNullStore", "Null"), nullptr);
    auto named = studio::MirraRoot::GetInstance<IRootStore>("Null");
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->Name(), "null");
    EXPECT_EQ(studio::MirraRoot::GetInstance<IRootStore>()->Name(), "shop") << "the unnamed binding stays";
}

TEST_F(RootTypeBindingTest, NamesThatAreNotRegisteredImplementationsOfTheKeyAreRefused) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below can't capture. Each row needs its own
        // function because the key is a template argument and can't be stored as data.
        inject::Binding* (*bind)();
        const char* log;
    };
    const Case cases[] = {
        {"unknown implementation", [] { return studio::MirraRoot::BindType<IRootStore>("RootGhostStore"); },
         "is not a registered implementation of \"IRootStore\""},
        {"implementation of another key", [] { return studio::MirraRoot::BindType<IRootStore>("RootOther"); },
         "is not a registered implementation of \"IRootStore\""},
        {"empty name", [] { return studio::MirraRoot::BindType<IRootStore>(""); },
         "is not a registered implementation"},
        {"key never registered", [] { return studio::MirraRoot::BindType<IRootUnregistered>("RootOther"); },
         "no bindable type is registered for"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows share expected texts, so without clearing, a line logged by an earlier row could
        // satisfy a later one.
        ClearLog();
        EXPECT_EQ(c.bind(), nullptr);
        ExpectLogContains("MirraRoot->BindType: can NOT bind");
        ExpectLogContains(c.log);
    }
    EXPECT_EQ(context_->injectionBinder().GetBinding<IRootStore>(), nullptr) << "nothing was bound";
    EXPECT_EQ(context_->injectionBinder().GetBinding<IRootUnregistered>(), nullptr);
}

TEST_F(RootTypeBindingTest, StuffBindTypeKeepsAnExistingBinding) {
    inject::Binding* made = studio::MirraRoot::StuffBindType<IRootStore>("RootShopStore");
    ASSERT_NE(made, nullptr);
    // "RootNullStore" is a valid name here, yet the first binding comes back and the instance
    // still answers "shop".
    EXPECT_EQ(studio::MirraRoot::StuffBindType<IRootStore>("RootNullStore"), made);
    EXPECT_EQ(studio::MirraRoot::GetInstance<IRootStore>()->Name(), "shop");
    ClearLog();
    EXPECT_EQ(studio::MirraRoot::StuffBindType<IRootStore>("RootGhostStore"), made)
        << "an existing binding is answered before the name is looked at";
}

} // namespace roottypetest
