#pragma once
// The binary messages the peers of a realtime match exchange. A message carries no type tag and no
// length: the receiver knows which message to read from the bytes it gets. Integers are signed
// 32-bit, 4 bytes, least significant first. Messages are plain values owned by whoever sends or
// receives them.

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace fw {

// Raised by Desserialize when the bytes end before the message's fields do.
class EndOfDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BaseDto {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Writes the fields in wire order.
    class Writer {
    public:
        void WriteInt32(std::int32_t value);
        const Bytes& bytes() const { return _bytes; }

    private:
        Bytes _bytes;
    };
    // Reads fields in wire order; never reads past the end of the bytes it was given.
    class Reader {
    public:
        explicit Reader(const Bytes& bytes) : _bytes(bytes) {}
        // Throws EndOfDataError when fewer than 4 bytes are left.
        std::int32_t ReadInt32();

    private:
        const Bytes& _bytes;
        std::size_t _position = 0;
    };

    virtual ~BaseDto() = default;
    Bytes Serialize() const;
    // Overwrites the fields with what the bytes hold; bytes beyond the fields are ignored. Throws
    // EndOfDataError for too few bytes; the fields read before the end stay overwritten.
    void Desserialize(const Bytes& bytes);

protected:
    virtual void DoSerialize(Writer& writer) const { (void)writer; }
    virtual void DoDesserialize(Reader& reader) { (void)reader; }
};

class PingDto : public BaseDto {};

class ReadyDto : public BaseDto {
public:
    std::int32_t level = 0;

protected:
    void DoSerialize(Writer& writer) const override { writer.WriteInt32(level); }
    void DoDesserialize(Reader& reader) override { level = reader.ReadInt32(); }
};

class GameOverDto : public BaseDto {
public:
    std::int32_t score = 0;

protected:
    void DoSerialize(Writer& writer) const override { writer.WriteInt32(score); }
    void DoDesserialize(Reader& reader) override { score = reader.ReadInt32(); }
};

class SyncRealtimeDto : public BaseDto {
public:
    std::int32_t randomSeed = 0;

protected:
    void DoSerialize(Writer& writer) const override { writer.WriteInt32(randomSeed); }
    void DoDesserialize(Reader& reader) override { randomSeed = reader.ReadInt32(); }
};

} // namespace fw
