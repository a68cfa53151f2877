# All libraries come from Debian's packages; `make deps` installs them.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(pugixml REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_path(GLM_INCLUDE_DIR glm/glm.hpp REQUIRED)
find_path(CLI11_INCLUDE_DIR CLI/CLI.hpp REQUIRED)

add_library(hf_deps INTERFACE)
target_include_directories(hf_deps INTERFACE ${GLM_INCLUDE_DIR} ${CLI11_INCLUDE_DIR})
target_compile_definitions(hf_deps INTERFACE GLM_FORCE_SILENT_WARNINGS GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(hf_deps INTERFACE
    Threads::Threads SQLite::SQLite3 SQLiteCpp nlohmann_json::nlohmann_json CURL::libcurl
    Boost::headers pugixml::pugixml PNG::PNG JPEG::JPEG date::date date::date-tz fmt::fmt
    OpenSSL::SSL OpenSSL::Crypto PkgConfig::HTTPLIB)
