/*
 * Scrambles message buffers in two reversible ways built on xorWords. Version 2.0 keeps the length
 * and takes its key from the caller or the settings, so both ends need the same key. Version 1.0
 * draws a key for each message and appends it, so its output is longer and the decoder needs
 * nothing else.
 */
#include "SPEncrypt.h"

#include <cstring>

#include "HostSettings.h"
#include "RandomSource.h"

namespace {

void xorWords(char* data, int length, uint32_t key) {
    unsigned char k[4] = {static_cast<unsigned char>(key), static_cast<unsigned char>(key >> 8),
                          static_cast<unsigned char>(key >> 16), static_cast<unsigned char>(key >> 24)};
    // For 10 bytes only the first 8 are XORed; the last two are left as they are.
    int whole = length / 4 * 4;
    for (int i = 0; i < whole; ++i) data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^ k[i % 4]);
}

void complement(char* data, int length) {
    for (int i = 0; i < length; ++i) data[i] = static_cast<char>(~static_cast<unsigned char>(data[i]));
}

tovalin::sdk::RandomSource& wordSource() {
    static tovalin::sdk::RandomSource source;
    return source;
}

uint32_t randomWord() {
    // The shift binds tighter than the XOR, so one draw is moved up a bit and then mixed with the
    // other.
    return wordSource().draw() << 1 ^ wordSource().draw();
}

int roundedLength(int length) {
    // Room for the padded data and the key word: 5 bytes need 8 + 4 = 12, and 0 bytes need 4.
    return (length + 3) / 4 * 4 + 4;
}

// Pads `data` (already in `out`) to whole words, XORs it with a new word and appends the word.
int scrambleV1(char* out, int length) {
    int padded = (length + 3) / 4 * 4;
    std::memset(out + length, 0, static_cast<size_t>(padded - length));
    uint32_t key = randomWord();
    xorWords(out, padded, key);
    // The key goes in low byte first, the order in which SPEncrypt1_0_Decode puts it together.
    for (int i = 0; i < 4; ++i) out[padded + i] = static_cast<char>(key >> (8 * i));
    return padded + 4;
}

}  // namespace

void SPEncrypt2_0_Encrypt(char* data, int length, uint32_t key) {
    if (!data || length <= 0) return;
    xorWords(data, length, key);
    complement(data, length);
}

void SPEncrypt2_0_Decode(char* data, int length, uint32_t key) {
    if (!data || length <= 0) return;
    // Undoes the steps in reverse. With key byte 0x01, 0x41 is sent as 0xBF; the complement gives
    // 0x40 and the XOR 0x41 again.
    complement(data, length);
    xorWords(data, length, key);
}

void SPEncrypt2_0_Encrypt(char* data, int length) {
    SPEncrypt2_0_Encrypt(data, length, host::HostSettings::instance().frameKey());
}

void SPEncrypt2_0_Decode(char* data, int length) {
    SPEncrypt2_0_Decode(data, length, host::HostSettings::instance().frameKey());
}

char* SPEncrypt1_0_Encrypt1(const char* data, int length, int* outLength) {
    if (!data || length < 0) return nullptr;
    char* out = new char[static_cast<size_t>(roundedLength(length))];
    std::memcpy(out, data, static_cast<size_t>(length));
    int n = scrambleV1(out, length);
    if (outLength) *outLength = n;
    return out;
}

int SPEncrypt1_0_Encrypt2(const char* data, int length, char* out, int capacity) {
    // Checked before the copy, so `out` is untouched when -1 is returned.
    if (!data || !out || length < 0 || capacity < roundedLength(length)) return -1;
    std::memcpy(out, data, static_cast<size_t>(length));
    return scrambleV1(out, length);
}

int SPEncrypt1_0_Encrypt3(char* data, int length, int capacity) {
    if (!data || length < 0 || capacity < roundedLength(length)) return -1;
    return scrambleV1(data, length);
}

int SPEncrypt1_0_Decode(char* data, int length) {
    if (!data || length < 4 || length % 4 != 0) return -1;
    uint32_t key = 0;
    for (int i = 0; i < 4; ++i) key |= uint32_t(static_cast<unsigned char>(data[length - 4 + i])) << (8 * i);
    xorWords(data, length - 4, key);
    std::memset(data + length - 4, 0, 4);
    // The padding is still counted, since the original length isn't stored: a 5-byte message comes
    // back as 8 bytes with three zeros at the end.
    return length - 4;
}

void SPEncrypt1_0_Release(char* buffer) {
    delete[] buffer;
}
