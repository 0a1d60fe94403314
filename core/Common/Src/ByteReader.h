#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tovalin::sdk {

/// Reads little-endian fields from a span of bytes. A read past the end fails, yields zero and leaves the reader
/// failed, so a decoder checks `ok()` once at the end.
class ByteReader {
public:
    ByteReader(const void* data, size_t size) : _data(static_cast<const uint8_t*>(data)), _size(size) {}

    uint8_t u8() { return take(1) ? _data[_pos - 1] : 0; }
    int8_t i8() { return static_cast<int8_t>(u8()); }
    uint16_t u16() {
        if (!take(2)) return 0;
        return static_cast<uint16_t>(_data[_pos - 2] | _data[_pos - 1] << 8);
    }
    uint32_t u32() {
        if (!take(4)) return 0;
        const uint8_t* p = _data + _pos - 4;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    float f32() {
        uint32_t bits = u32();
        float value;
        std::memcpy(&value, &bits, 4);
        return value;
    }
    /// A fixed field of `size` bytes holding a zero-terminated text; the text stops at the field's end.
    std::string fixedText(size_t size) {
        if (!take(size)) return {};
        const char* p = reinterpret_cast<const char*>(_data + _pos - size);
        return std::string(p, strnlen(p, size));
    }
    /// A zero-terminated text; fails when no terminator comes before the end.
    std::string cText() {
        if (_failed) return {};
        const void* end = std::memchr(_data + _pos, 0, _size - _pos);
        if (!end) {
            _failed = true;
            _pos = _size;
            return {};
        }
        size_t length = static_cast<const uint8_t*>(end) - (_data + _pos);
        std::string text(reinterpret_cast<const char*>(_data + _pos), length);
        _pos += length + 1;
        return text;
    }
    /// `size` raw bytes.
    const uint8_t* bytes(size_t size) { return take(size) ? _data + _pos - size : nullptr; }
    void skip(size_t size) { take(size); }

    bool ok() const { return !_failed; }
    size_t remaining() const { return _size - _pos; }
    size_t position() const { return _pos; }

private:
    bool take(size_t size) {
        if (_failed || size > _size - _pos) {
            _failed = true;
            _pos = _size;
            return false;
        }
        _pos += size;
        return true;
    }

    const uint8_t* _data;
    size_t _size;
    size_t _pos = 0;
    bool _failed = false;
};

/// Appends little-endian fields to a byte vector.
class ByteWriter {
public:
    void u8(uint8_t v) { _bytes.push_back(v); }
    void u16(uint16_t v) {
        u8(v & 0xff);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) u8((v >> (8 * i)) & 0xff);
    }
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void f32(float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, 4);
        u32(bits);
    }
    /// A zero-padded field of `size` bytes holding at most `size` - 1 bytes of `text`.
    void fixedText(const char* text, size_t size) {
        size_t length = text ? strnlen(text, size - 1) : 0;
        _bytes.insert(_bytes.end(), text, text + length);
        _bytes.insert(_bytes.end(), size - length, 0);
    }
    void bytes(const void* data, size_t size) {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        _bytes.insert(_bytes.end(), p, p + size);
    }
    void zeros(size_t size) { _bytes.insert(_bytes.end(), size, 0); }

    std::vector<uint8_t>& data() { return _bytes; }
    size_t size() const { return _bytes.size(); }

private:
    std::vector<uint8_t> _bytes;
};

}  // namespace tovalin::sdk
