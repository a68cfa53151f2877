/*
 * Drives the event views in a view context against the same services and local server that the
 * service tests use. Each test writes its event rows, builds the context, creates views, and then
 * steps frames so that they can react. What a view did is judged from outside: requests counted by
 * the server, stored names and states, files in the image cache, and log lines. Creating the
 * context builds the event service, so rows have to be in place before it.
 */
#include "framework/services/events/EventAvailableView.h"
#include "framework/services/events/EventCurentView.h"
#include "framework/services/events/EventExtendedView.h"
#include "framework/services/events/EventPlayerNameView.h"
#include "framework/services/events/tests/EventTestSupport.h"
#include "framework/services/modality/tests/ModalTestSupport.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/render/Texture.h"
#include "runtime/engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fw::testdata {
namespace {

// Supplies the views with their injected services and the child components they need.
class EventViewsTest : public EventTest {
protected:
    // Passes on the instances from the test's own binder instead of binding new ones, so that a
    // state stored by a view is visible to the test's checks. Call it after writing the event rows
    // and before creating a view.
    void MakeViewContext() {
        auto service = Service();
        modaltest::MakeContext([this, service](inject::InjectionBinder& b) {
            b.Bind<EventSystemService>().ToValue(service);
            b.Bind<EventConfigModel>().ToValue(Get<EventConfigModel>());
            b.Bind<RemoteImageService>().ToValue(Get<RemoteImageService>());
            b.Bind<NetworkCheck>().ToValue(Get<NetworkCheck>());
            b.Bind<PlayerInfoService>().ToValue(Get<PlayerInfoService>());
        });
    }
    // Names the object after the view's type and returns the component; the object itself is
    // reached through it.
    template <class V> V* MakeView() {
        auto* go = engine::GameObject::Create(inject::ShortTypeName(typeid(V)));
        return go->AddComponent<V>();
    }
    // The input field is attached before the frame is stepped, so whatever the view does in that
    // frame already finds it.
    EventPlayerNameView* MakeNameView() {
        auto* view = MakeView<EventPlayerNameView>();
        view->nameTextInput =
            engine::GameObject::Create("Name", view->gameObject()->transform())->AddComponent<engine::InputField>();
        StepFrames(1);
        return view;
    }
    engine::RawImage* Image(engine::Component* view) {
        return engine::GameObject::Create("Image", view->gameObject()->transform())->AddComponent<engine::RawImage>();
    }
    // Counts only registrations of player 42 for "e1", so other traffic does not disturb the
    // comparisons.
    std::size_t Registrations() const {
        return server->http().RequestCount(hftest::FrameworkServer::RegistrationPath("e1", "42"));
    }
    // A few frames of play, for a click that should send nothing.
    void Play() {
        // The short sleeps give a request sent by mistake real time to reach the server, which
        // stepping frames alone might not.
        for (int i = 0; i < 10; ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

// Each case starts from the name "before" and no stored state, clicks once, and expects either one
// registration with the new name or no change at all.
TEST_F(EventViewsTest, ANameRegistersWhenItIsShorterThanAHundredCharactersAndOnline) {
    Event("e1", -1, 1);
    MakeViewContext();
    const struct {
        const char* label;
        std::string name;
        bool online;
        bool registers;
    } cases[] = {
        {"99 characters", std::string(99, 'a'), true, true},
        {"99 characters, two bytes each", [] {
             // Each pass adds one character of two UTF-8 bytes, giving 99 characters in 198 bytes.
             // The case passes only if the limit counts characters, not bytes.
             std::string name;
             for (int i = 0; i < 99; ++i) {
                 name += "\xC3\xA9";
             }
             return name;
         }(), true, true},
        {"100 characters", std::string(100, 'b'), true, false},
        {"empty", "", true, false},
        {"one blank", " ", true, false},
        {"offline", "Ann", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                               : engine::NetworkReachability::NotReachable);
        // Set to a known value so that a refused name can be told from one that was saved without
        // being sent.
        ASSERT_TRUE(Get<PlayerInfoService>()->SetPlayerName("before"));
        EventPlayerNameView* view = MakeNameView();
        const std::size_t before = Registrations();
        view->nameTextInput->set_text(c.name);
        view->OnClick();
        if (c.registers) {
            // Waits for the stored state rather than the request, because the state appears only
            // once the reply has been handled.
            ASSERT_TRUE(StepUntil([&] { return Get<EventStateModel>()->GetEvent("e1").has_value(); }));
            EXPECT_EQ(Registrations(), before + 1);
            EXPECT_EQ(Get<PlayerInfoService>()->GetPlayerName(), c.name);
            EXPECT_EQ(Get<EventStateModel>()->GetEvent("e1")->playerName, c.name);
        } else {
            Play();
            EXPECT_EQ(Registrations(), before);
            EXPECT_EQ(Get<PlayerInfoService>()->GetPlayerName(), "before");
        }
        engine::Object::Destroy(view->gameObject());
        // The row is deleted behind the model's back, so the model must load again to forget it.
        // Otherwise the next case would find "e1" at once and not wait for its own registration.
        Exec(dbFile, "DELETE FROM event_state");
        Get<EventStateModel>()->Load();
    }
}

TEST_F(EventViewsTest, WithoutAnEventTheViewsShowNothingAndSendNothing) {
    MakeViewContext();
    auto* available = MakeView<EventAvailableView>();
    available->bannerImage = Image(available);
    auto* current = MakeView<EventCurentView>();
    current->bannerImage = Image(current);
    EventPlayerNameView* name = MakeNameView();
    // The name is valid and the connection is up, so the missing event is the only thing that can
    // hold the registration back.
    name->nameTextInput->set_text("Ann");
    name->OnClick();
    Play();
    EXPECT_FALSE(available->eventData);
    EXPECT_FALSE(current->availableEvent);
    EXPECT_FALSE(name->availableEvent);
    EXPECT_FALSE(available->bannerImage->texture());
    // Counts requests to every path, so image downloads are ruled out along with registrations.
    EXPECT_EQ(server->http().RequestCount(), 0u);
}

TEST_F(EventViewsTest, TheAvailableEventsImagesAreDownloadedOnceThenReadFromTheCache) {
    server->http().Get("/img/.*", [](const httplib::Request&, httplib::Response& res) {
        // The length is given explicitly and matches the 15 bytes of the text. It is not a
        // decodable picture; the test looks at the download and the cached file only.
        res.set_content(std::string("\x89PNG not really", 15), "image/png");
    });
    // The query is part of the address that the cache path is derived from, while the server
    // counts requests by path alone.
    const std::string banner = server->http().Url("/img/banner.png?size=2");
    Event("e1", -1, 1,
          R"(,"assets":[{"id":"banner","assetType":0,"value":")" + banner + R"("},)"
          R"({"id":"prize","assetType":0,"value":")" + server->http().Url("/img/prize.png") + R"("}])");
    MakeViewContext();

    auto* first = MakeView<EventAvailableView>();
    first->bannerImage = Image(first);
    first->prizeImage = Image(first);
    StepFrames(1);
    ASSERT_TRUE(first->eventData);
    const std::string cached = RemoteImageService::CachePath(banner);
    // The second view can use the cache only after the file exists, so the test must wait here
    // before going on.
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(cached); }));
    EXPECT_EQ(std::filesystem::path(cached).parent_path(), std::filesystem::path(engine::Application::persistentDataPath()));
    // Only lowercase hex digits are allowed, so none of the address's slashes or its question mark
    // ends up in the file name.
    EXPECT_EQ(std::filesystem::path(cached).filename().string().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(StepUntil([&] { return server->http().RequestCount("/img/prize.png") == 1; }));

    // The current-event view of a registered player takes the banner from the cache.
    ASSERT_EQ(Service()->RegisterToEvent("e1").CurState(), async::PromiseState::Pending);
    // The current-event view is created only after the registration has been stored, so that it
    // finds an event to show.
    ASSERT_TRUE(StepUntil([&] { return Service()->HaveCurrentEvents(); }));
    auto* current = MakeView<EventCurentView>();
    current->bannerImage = Image(current);
    StepFrames(2);
    ASSERT_TRUE(current->currentEvent);
    ExpectLogContains("RemoteImageService - TRYING FROM CACHE " + banner);
    // Still one request after two views have shown the banner, so the second did not download it.
    EXPECT_EQ(server->http().RequestCount("/img/banner.png"), 1u);
}

TEST_F(EventViewsTest, TheProbeLogsWhatAnEventScreenWouldShow) {
    MakeViewContext();
    auto* probe = MakeView<EventExtendedView>();
    // Called directly, without stepping frames, and judged by the log. The second call still has
    // no events, so the missing connection must win over them.
    probe->CheckEvents();
    ExpectLogContains("EventExtendedView No Events Available");
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    probe->CheckEvents();
    ExpectLogContains("EventExtendedView No Internet Available");
}

} // namespace
} // namespace fw::testdata
