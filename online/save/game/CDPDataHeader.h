#pragma once
// CDPDataHeader and CDPData: one copy of the player's progress as the cross-device store keeps it:
// a header naming the commit (a new id each time, the local time, the committer's note) and the
// progress text itself, opaque here. A record without an id is no record. Value records.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>

namespace online {

struct CDPDataHeader {
    // The commit's GUID (36 characters, lower-case hex with hyphens); empty or absent: no record.
    std::optional<std::string> Id;
    // The device's local time of the commit, "MM/dd/yyyy HH:mm:ss".
    std::optional<std::string> Timestamp;
    // The committer's note (the game gives the device's name and model).
    std::optional<std::string> CustomInfo;

    HF_JSON_FIELDS(CDPDataHeader, Id, Timestamp, CustomInfo)

    // The two ids are equal (two absent ids are equal too).
    static bool IsMatched(const CDPDataHeader& header1, const CDPDataHeader& header2) {
        return header1.Id == header2.Id;
    }
    std::string ToString() const {
        return "[CDPDataHeader] Id: " + Id.value_or("") + ", Timestamp: " + Timestamp.value_or("") +
               ", CustomInfo: " + CustomInfo.value_or("");
    }
};

struct CDPData {
    CDPDataHeader Header;
    std::string Content;

    HF_JSON_FIELDS(CDPData, Header, Content)

    // The content is a whole save, which never goes to a log: its size stands in for it.
    std::string ToString() const {
        return "[CDPData] Header: " + Header.ToString() + ", Content: <" + std::to_string(Content.size()) + " bytes>";
    }
    // Both present with equal header ids, or both absent; one absent is no match.
    static bool IsHeaderMatched(const std::optional<CDPData>& data1, const std::optional<CDPData>& data2) {
        if (!data1 || !data2) {
            return !data1 && !data2;
        }
        return CDPDataHeader::IsMatched(data1->Header, data2->Header);
    }
    // Present, with a header id that is not empty.
    static bool IsValid(const std::optional<CDPData>& data) {
        return data.has_value() && data->Header.Id.has_value() && !data->Header.Id->empty();
    }
};

} // namespace online
