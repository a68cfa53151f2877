/*
 * Turns messages into bytes and back: the public calls set up a writer or reader and leave the
 * fields to the overrides of each message.
 */
#include "framework/net/BaseDto.h"

namespace fw {

void BaseDto::Writer::WriteInt32(std::int32_t value) {
    // Shifting the unsigned form keeps negative values well defined: -2 is written as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        _bytes.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFFu));
    }
}

std::int32_t BaseDto::Reader::ReadInt32() {
    // _position never passes the size, so the unsigned subtraction cannot wrap.
    if (_bytes.size() - _position < 4) {
        throw EndOfDataError("Unable to read beyond the end of the message (" + std::to_string(_bytes.size()) +
                             " bytes)");
    }
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(_bytes[_position + i]) << (8 * i);
    }
    _position += 4;
    return static_cast<std::int32_t>(bits);
}

BaseDto::Bytes BaseDto::Serialize() const {
    Writer writer;
    DoSerialize(writer);
    return writer.bytes();
}

void BaseDto::Desserialize(const Bytes& bytes) {
    Reader reader(bytes);
    DoDesserialize(reader);
}

} // namespace fw
