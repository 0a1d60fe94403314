/*
 * Computes MD5 digests over text, memory and files, and HMAC-MD5 on top of them. A digest runs
 * through MD5Init, any number of MD5Update calls and one MD5Final; the context carries the
 * chaining state, the bit count and the bytes of an unfinished block between calls. The helpers
 * run that sequence and turn the 16 bytes into hex text. MDFile and hmac_md5 return the same
 * static buffer, so the next call of either replaces the earlier text.
 */
#include "Md5.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AndroidLog.h"

namespace {

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

uint32_t rotate(uint32_t x, int n) {
    // Needs n from 1 to 31, since a shift by 32 is undefined; the shifts in kShift run from 4 to
    // 23.
    return (x << n) | (x >> (32 - n));
}

void transform(uint32_t state[4], const unsigned char block[64]) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
        // Builds the words byte by byte, so the result depends neither on the byte order of the
        // machine nor on the alignment of the block.
        m[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each round visits all 16 words in its own order: here step 16 takes word 1, step 17
            // word 6 and step 18 word 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The four values move round by one place per step; the old d is saved because it becomes
        // a only after a has been used.
        uint32_t next = d;
        d = c;
        c = b;
        b = b + rotate(a + f + kSine[i] + m[g], kShift[i]);
        a = next;
    }
    // Adding to the old state chains the blocks, so their order matters.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void toHex(const unsigned char digest[16], char* out, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out[i * 2] = digits[digest[i] >> 4];
        out[i * 2 + 1] = digits[digest[i] & 15];
    }
    out[32] = '\0';
}

// Holds 32 hex digits and the terminator.
char sharedResult[48];

}  // namespace

void MD5Init(MD5_CTX* context) {
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    context->count = 0;
}

void MD5Update(MD5_CTX* context, const unsigned char* data, size_t length) {
    // The count is in bits, so this gives the bytes already waiting in the buffer; it must be read
    // before the count grows.
    size_t used = (context->count / 8) % 64;
    context->count += uint64_t(length) * 8;
    size_t i = 0;
    if (used) {
        size_t fill = 64 - used;
        // Too little to complete a block: the bytes just join the waiting ones. With 60 waiting, 3
        // more are stored, while 4 or more complete the block.
        if (length < fill) {
            std::memcpy(context->buffer + used, data, length);
            return;
        }
        std::memcpy(context->buffer + used, data, fill);
        transform(context->state, context->buffer);
        i = fill;
    }
    for (; i + 64 <= length; i += 64) transform(context->state, data + i);
    // Keeps the tail of 0 to 63 bytes for the next call or for MD5Final.
    std::memcpy(context->buffer, data + i, length - i);
}

void MD5Final(unsigned char digest[16], MD5_CTX* context) {
    unsigned char bits[8];
    // The length is saved before padding, because MD5Update counts the padding bytes too.
    for (int i = 0; i < 8; ++i) bits[i] = static_cast<unsigned char>(context->count >> (8 * i));
    static const unsigned char padding[64] = {0x80};
    size_t used = (context->count / 8) % 64;
    // Pads to 56 bytes within a block, leaving room for the 8 length bytes. With 3 bytes used it
    // adds 53; with 60 used it adds 60 and runs into a further block. The most it adds is 64, the
    // size of the padding array.
    MD5Update(context, padding, used < 56 ? 56 - used : 120 - used);
    // These 8 bytes complete the block, so the last transform runs inside this call and the state
    // is final.
    MD5Update(context, bits, 8);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) digest[i * 4 + k] = static_cast<unsigned char>(context->state[i] >> (8 * k));
}

char* MD5String2(char* out, const void* data, size_t length, int upper) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, static_cast<const unsigned char*>(data), length);
    unsigned char digest[16];
    MD5Final(digest, &context);
    toHex(digest, out, upper != 0);
    return out;
}

char* MD5String(const char* text) {
    char* out = static_cast<char*>(std::calloc(48, 1));
    // A null text gives the digest of empty input, not null.
    if (out) MD5String2(out, text ? text : "", text ? std::strlen(text) : 0, 0);
    return out;
}

char* MDFile(const char* path) {
    FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        android::logPrint(android::LogPriority::Error, "Md5", "%s can't be opened", path ? path : "");
        return nullptr;
    }
    MD5_CTX context;
    MD5Init(&context);
    unsigned char block[1024];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) MD5Update(&context, block, got);
    std::fclose(file);
    unsigned char digest[16];
    MD5Final(digest, &context);
    toHex(digest, sharedResult, false);
    return sharedResult;
}

char* hmac_md5(const char* text, const char* key) {
    unsigned char block[64] = {};
    size_t keyLength = key ? std::strlen(key) : 0;
    // A key over 64 bytes is replaced by its 16-byte digest; a shorter one is used as it is. The
    // rest of the block stays zero in both cases.
    if (keyLength > 64) {
        MD5_CTX reduce;
        MD5Init(&reduce);
        MD5Update(&reduce, reinterpret_cast<const unsigned char*>(key), keyLength);
        MD5Final(block, &reduce);
    } else if (keyLength) {
        std::memcpy(block, key, keyLength);  // NOLINT(bugprone-not-null-terminated-result): a key block, not text
    }
    unsigned char inner[64], outer[64];
    for (int i = 0; i < 64; ++i) {
        inner[i] = block[i] ^ 0x36;
        outer[i] = block[i] ^ 0x5c;
    }
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, inner, 64);
    MD5Update(&context, reinterpret_cast<const unsigned char*>(text ? text : ""), text ? std::strlen(text) : 0);
    unsigned char digest[16];
    MD5Final(digest, &context);
    // The context is started afresh for the outer pass, which hashes the outer pad followed by the
    // inner digest.
    MD5Init(&context);
    MD5Update(&context, outer, 64);
    MD5Update(&context, digest, 16);
    MD5Final(digest, &context);
    toHex(digest, sharedResult, false);
    return sharedResult;
}
