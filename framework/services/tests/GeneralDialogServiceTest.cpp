#include "framework/services/GeneralDialogService.h"
#include "framework/services/NullServices.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

class RecordingModalityManager : public NullModalityManager {
public:
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle) override {
        added.push_back(handle);
        return handle;
    }
    std::vector<std::shared_ptr<IModalHandle>> added;
};

class ScoreSignal : public inject::Signal<int, std::string> {};

TEST(GeneralDialogServiceTest, ShowHandsTheModalityManagerAHandleWithTheDialog) {
    auto manager = std::make_shared<RecordingModalityManager>();
    GeneralDialogService service;
    service.set_modalityManager(manager);
    GeneralDialogData data;
    data.title = "";
    data.buttons.push_back(std::make_shared<BasicDialogButtonData>("Later"));
    auto handle = std::dynamic_pointer_cast<GeneralDialogHandle>(service.Show(data, true, true, false));
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(manager->added.size(), 1u);
    EXPECT_EQ(handle->templatePath, "GamePopups/GenericDialog");
    EXPECT_EQ(handle->maskType, IModalMaskType::CloseOnOutSideTap);
    EXPECT_TRUE(handle->isOverriding);
    EXPECT_EQ(handle->data.buttons.at(0)->caption, "Later");
    auto plain = std::dynamic_pointer_cast<GeneralDialogHandle>(service.Show("No internet", "Try again"));
    EXPECT_EQ(plain->maskType, IModalMaskType::Masked);
    EXPECT_EQ(plain->data.message, "Try again");
}

TEST(GeneralDialogServiceTest, ButtonsRunTheirActions) {
    int pressed = 0;
    DialogButtonData action("OK", [&] { ++pressed; });
    action.Dispatch();
    EXPECT_EQ(pressed, 1);
    auto signal = std::make_shared<ScoreSignal>();
    std::string got;
    signal->AddListener([&](const int& n, const std::string& s) { got = s + std::to_string(n); });
    SignalDialogButtonData button("Send", signal, 7, std::string("score "));
    button.Dispatch();
    EXPECT_EQ(got, "score 7");
    BasicDialogButtonData().Dispatch();
    EXPECT_EQ(GeneralDialogService().Show("t", "m"), nullptr) << "no modality manager: nothing shown";
}

} // namespace
} // namespace fw
