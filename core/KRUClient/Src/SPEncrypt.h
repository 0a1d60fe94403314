#pragma once

#include <cstdint>

// Payload scramblers of the framed client.

/// The frame scramble, in place: every whole little-endian 32-bit word XOR `key`, then every byte complemented.
void SPEncrypt2_0_Encrypt(char* data, int length, uint32_t key);
void SPEncrypt2_0_Decode(char* data, int length, uint32_t key);
/// With the frame key of the settings.
void SPEncrypt2_0_Encrypt(char* data, int length);
void SPEncrypt2_0_Decode(char* data, int length);

// Version 1: a random word per message XORs the data padded to whole words, and is appended. The output takes the
// length rounded up to words plus 4.
/// A new buffer (free it with `SPEncrypt1_0_Release`); `outLength` receives its length.
char* SPEncrypt1_0_Encrypt1(const char* data, int length, int* outLength);
/// Into `out` of `capacity` bytes; the output length, or -1 when it does not fit.
int SPEncrypt1_0_Encrypt2(const char* data, int length, char* out, int capacity);
/// In place in `data` of `capacity` bytes; the output length, or -1.
int SPEncrypt1_0_Encrypt3(char* data, int length, int capacity);
/// In place; the length without the key word, or -1 when the length is not a whole number of words.
int SPEncrypt1_0_Decode(char* data, int length);
void SPEncrypt1_0_Release(char* buffer);
