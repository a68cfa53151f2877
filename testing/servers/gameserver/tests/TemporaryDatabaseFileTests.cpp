#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/TemporaryDatabaseFile.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

TEST(TemporaryDatabaseFileTest, AFileItMadeIsGoneAfterTheServerUsedIt) {
    std::string path;
    {
        TemporaryDatabaseFile file("");
        path = file.path();
        EXPECT_TRUE(file.made());
        EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::temp_directory_path());
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("hf_gameserver_", 0), 0u);
        LocalGameServerOptions options(kServerKey);
        options.databasePath = path;
        auto server = LocalGameServer::Start(options);
        Api api{server->Port()};
        api.Device("device-temporary-db");
        server->Stop();
        server.reset();
        EXPECT_TRUE(std::filesystem::exists(path)) << "the server wrote its state there";
        std::ofstream(path + "-journal") << "left by a killed writer";
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(TemporaryDatabaseFileTest, AGivenFileStays) {
    const auto given = std::filesystem::temp_directory_path() / "hf_gameserver_given_test.db";
    std::ofstream(given) << "the user's file";
    {
        TemporaryDatabaseFile file(given.string());
        EXPECT_FALSE(file.made());
        EXPECT_EQ(file.path(), given.string());
    }
    EXPECT_TRUE(std::filesystem::exists(given));
    std::filesystem::remove(given);
}

} // namespace
} // namespace gameserver::local::testing
