/*
 * Checks how singletons are created, found, replaced and released, and how the instance container
 * binds types. AudioHub's callbacks append words to the one list behind Events(), so a test can
 * compare the exact order in which creation, awakening, destruction and quitting were reported.
 * The fixture starts the engine and then empties that list, because it is static and outlives each
 * test. The other classes each serve one case, such as a provider that yields nothing or an asset
 * that is not stored.
 */
#include "studio/core/singleton/GeneralSingleton.h"
#include "studio/core/singleton/InstanceContainer.h"
#include "studio/core/singleton/MonoSingleton.h"
#include "studio/core/singleton/ScriptableSingleton.h"
#include "testing/engine/EngineFixture.h"

#include "runtime/engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace studiotest {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class AudioHub : public studio::MonoDefaultSingleton<AudioHub>,
                 public studio::ISingletonCreateHandler,
                 public studio::IMonoSingletonAwakeHandler,
                 public studio::IMonoSingletonDestroyHandler,
                 public studio::IMonoSingletonQuitHandler {
    HF_COMPONENT(AudioHub, "studiotest::AudioHub")
public:
    void OnSingletonCreated() override { Events().push_back("created"); }
    void OnSingletonAwake() override { Events().push_back("awake"); }
    void OnSingletonDestroy() override { Events().push_back("destroy"); }
    void OnSingletonQuit() override { Events().push_back("quit"); }
};

class NeverMade : public studio::MonoDefaultSingleton<NeverMade> {
    HF_COMPONENT(NeverMade, "studiotest::NeverMade")
};

class Counter : public studio::GeneralDefaultSingleton<Counter>, public studio::ISingletonCreateHandler {
public:
    void OnSingletonCreated() override { ++created; }
    int created = 0;
};

// Yields null every time, so Unmakeable can never be created and each read takes the failure path.
template <class T> class NullProvider : public studio::ISingletonProvider<T> {
public:
    T* ProvideSingleton() override { return nullptr; }
};
class Unmakeable : public studio::GeneralSingleton<Unmakeable, NullProvider<Unmakeable>> {};

class TuningAsset : public studio::ScriptableResourceDefaultSingleton<TuningAsset> {
public:
    std::string GetTypeName() const override { return "studiotest::TuningAsset"; }
};

struct IService {
    virtual ~IService() = default;
};
struct ServiceA : IService {};
struct ServiceB : IService {};

} // namespace studiotest

using namespace studiotest;

class SingletonTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
    }
};

TEST_F(SingletonTest, FirstReadCreatesPersistentObjectAwakeBeforeCreated) {
    AudioHub* hub = AudioHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->gameObject()->name(), "_Singleton_AudioHub");
    EXPECT_EQ(hub->gameObject()->GetComponents<AudioHub>().size(), 1u);
    // A read that goes through the provider reports awake before created; adding the component by
    // hand, as in the next test, gives the reverse order.
    EXPECT_EQ(Events(), (std::vector<std::string>{"awake", "created"}));
    EXPECT_EQ(AudioHub::Instance(), hub);
    EXPECT_TRUE(AudioHub::IsCreatedByProvider());
    EXPECT_EQ(studio::InstanceContainer::Get<AudioHub>(), hub);
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(SingletonTest, PlacedComponentBecomesInstanceAndDuplicateDestroysItsObject) {
    auto* first = engine::GameObject::Create("Placed")->AddComponent<AudioHub>();
    EXPECT_EQ(Events(), (std::vector<std::string>{"created", "awake"}));
    EXPECT_EQ(AudioHub::Instance(), first);

    // A Ref is kept instead of a raw pointer so that IsAlive can be asked after the object is
    // gone.
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Later");
    second->AddComponent<AudioHub>();
    ExpectLogContains(
        "AudioHub->DestroyDuplicate: destroy self [Later] because instance [Placed] ALREADY exists.");
    StepFrames(1);
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(AudioHub::Instance(), first);
    // The rejected component added neither created, awake nor destroy, so the log speaks only of
    // the first one.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(SingletonTest, DestroyedInstanceReadsNoneUntilAnotherAwakens) {
    AudioHub* hub = AudioHub::Instance();
    engine::Object::Destroy(hub->gameObject());
    StepFrames(1);
    // After destruction a read gives null and makes no replacement; the flag clears once another
    // component awakens, here on Next.
    EXPECT_TRUE(AudioHub::IsOnDestroying());
    EXPECT_FALSE(AudioHub::IsCreatedByProvider());
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("_Singleton_AudioHub"), nullptr);
    EXPECT_EQ(studio::InstanceContainer::Get<AudioHub>(), nullptr);

    auto* next = engine::GameObject::Create("Next")->AddComponent<AudioHub>();
    EXPECT_FALSE(AudioHub::IsOnDestroying());
    EXPECT_EQ(AudioHub::Instance(), next);
    EXPECT_EQ(Events(), (std::vector<std::string>{"awake", "created", "destroy", "created", "awake"}));
}

TEST_F(SingletonTest, QuitTellsInstanceAndLaterReadsCreateNothing) {
    AudioHub::Instance();
    engine().Quit();
    EXPECT_EQ(Events().back(), "quit");
    EXPECT_EQ(AudioHub::Instance(), nullptr);
    // NeverMade was not read before the quit, so null here shows that quitting also blocks a first
    // creation, not just access to an existing instance.
    EXPECT_EQ(NeverMade::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("_Singleton_NeverMade"), nullptr);
}

TEST_F(SingletonTest, EachEngineStartsWithoutInstances) {
    AudioHub::Instance();
    ShutdownEngine();
    // Calls the base SetUp to start a second engine, then clears the log by hand, since the first
    // engine's entries would otherwise precede the expected two.
    EngineFixture::SetUp();
    Events().clear();
    AudioHub* hub = AudioHub::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"awake", "created"}));
}

TEST_F(SingletonTest, GeneralSingletonIsMadeOnceAndFailedProviderRetries) {
    Counter* counter = Counter::Instance();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(Counter::Instance(), counter);
    EXPECT_EQ(counter->created, 1);

    EXPECT_EQ(Unmakeable::Instance(), nullptr);
    EXPECT_EQ(Unmakeable::Instance(), nullptr);
    // A failed creation is not remembered: two reads ask the provider twice and log two errors.
    EXPECT_EQ(LogMessages(engine::LogType::Error).size(), 2u);
    ExpectLogContains("SingletonUtil->Create: can NOT create singleton [Unmakeable] by provider "
                      "[NullProvider<studiotest::Unmakeable>]");
}

TEST_F(SingletonTest, ScriptableResourceSingletonFallsBackToEmptyAsset) {
    TuningAsset* asset = TuningAsset::Instance();
    ASSERT_NE(asset, nullptr);
    ExpectLogContains(
        "ScriptableResourceSingletonProvider<studiotest::TuningAsset>->ProvideSingleton: can NOT "
        "load from resource path singleton/TuningAsset, provide default.");
    // The fallback is kept as the instance, so the second read returns the same pointer.
    EXPECT_EQ(TuningAsset::Instance(), asset);
}

TEST_F(SingletonTest, ContainerRefusesSecondBindingAndRebindMovesIt) {
    ServiceA a;
    ServiceB b;
    studio::InstanceContainer::BindAs<IService>(&a);
    // IService already points to a, so this bind is refused with a log and the first binding
    // stays.
    studio::InstanceContainer::BindAs<IService>(&b);
    ExpectLogContains(
        "InstanceContainer->Bind: can NOT bind type [IService] to instance [ServiceB], because type "
        "ALREADY bind to other instance [ServiceA]");
    EXPECT_EQ(studio::InstanceContainer::Get<IService>(), &a);

    // Now a is bound as both ServiceA and IService; the rebind takes IService away from it,
    // leaving ServiceA alone in TypesOf.
    studio::InstanceContainer::Bind(&a);
    studio::InstanceContainer::RebindAs<IService>(&b);
    EXPECT_EQ(studio::InstanceContainer::Get<IService>(), &b);
    EXPECT_EQ(studio::InstanceContainer::TypesOf(&a), (std::vector<std::type_index>{typeid(ServiceA)}));

    studio::InstanceContainer::UnbindAll(&a);
    EXPECT_EQ(studio::InstanceContainer::Get<ServiceA>(), nullptr);
    EXPECT_TRUE(studio::InstanceContainer::TypesOf(&a).empty());
    // UnbindAll(&a) does not touch b, so b goes separately; both services are locals, and the
    // container must not keep their addresses past this test.
    studio::InstanceContainer::UnbindAs<IService>(&b);
    EXPECT_EQ(studio::InstanceContainer::Get<IService>(), nullptr);
}

TEST(SingletonUtilTest, DefaultResourcePathUsesShortClassName) {
    // The namespace is dropped, so studiotest::AudioHub gives AudioHub. No engine is needed, hence
    // the plain TEST.
    EXPECT_EQ(studio::SingletonUtil::DefaultResourcePath<studiotest::AudioHub>(), "singleton/AudioHub");
}
