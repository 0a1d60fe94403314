#pragma once

#include <cstdint>
#include <cstddef>

// MD5 digests and HMAC-MD5, as hexadecimal text.

struct MD5_CTX {
    uint32_t state[4];
    uint64_t count;  // bits
    unsigned char buffer[64];
};

void MD5Init(MD5_CTX* context);
void MD5Update(MD5_CTX* context, const unsigned char* data, size_t length);
void MD5Final(unsigned char digest[16], MD5_CTX* context);

/// Lower-case hex digest in a new 48-byte buffer that the caller frees with free().
char* MD5String(const char* text);
/// Lower-case hex digest of a file, in a static buffer shared with `hmac_md5`; null when it cannot be opened.
char* MDFile(const char* path);
/// Lower-case hex HMAC-MD5 of `text` under `key`, in the static buffer.
char* hmac_md5(const char* text, const char* key);
/// Hex digest of `length` bytes into `out` (32 characters and a zero), upper case when `upper` is non-zero.
char* MD5String2(char* out, const void* data, size_t length, int upper);
