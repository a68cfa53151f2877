#pragma once
// NakamaValue: reads single-value storage objects, a JSON object whose member "data" holds the
// value ({"data":true}, {"data":1200}). A text that is not JSON, has no "data" or holds another
// kind gives the default (false, "", 0).

#include <cstdint>
#include <string>

namespace online {

class NakamaValue {
public:
    static bool GetBool(const std::string& value);
    static std::string GetString(const std::string& value);
    static int GetInt(const std::string& value);
    static float GetFloat(const std::string& value);
    static double GetDouble(const std::string& value);
    static std::int64_t GetLong(const std::string& value);
};

} // namespace online
