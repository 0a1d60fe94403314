#pragma once

#include <string>
#include <type_traits>
#include <vector>

// Parsing and formatting helpers. Unless said otherwise they return 0 on success and -1 on failure.

/// An optional leading '-' and decimal digits only. Fails on null, empty text, any other character and on a value
/// outside int; `out` is untouched on failure. A lone "-" gives 0.
int PUB_atoi(const char* text, int* out);
/// An optional '-', digits, at most one '.' that is not the last character.
int PUB_atof(const char* text, float* out);
/// "true" or "false"; anything else fails with `out` untouched.
int PUB_atob(const char* text, bool* out);
/// "%d" and "%f"; the caller's buffer must hold the text. Always 0.
int PUB_itoa(int& value, char* out);
int PUB_ftoa(float& value, char* out);
/// Writes nothing; returns 0.
int PUB_btoa(float& value, char* out);

/// printf-style formatting into a string of any length.
std::string PUB_strformat(const char* format, ...) __attribute__((format(printf, 1, 2)));
template <class Text, class... Args>
    requires std::is_same_v<Text, std::string>
std::string PUB_strformat(const Text& format, Args... args) {
    return PUB_strformat(format.c_str(), args...);
}
/// Clears `out`, then appends the pieces of `text` between separators (an empty separator gives the whole text).
int PUB_Split(const char* text, const char* separator, std::vector<std::string>& out);
/// Every element followed by the separator, with the very last character removed.
std::string PUB_vecto2str(std::vector<std::string>& parts, const char* separator);
/// Replaces the first occurrence of `pattern`.
std::string PUB_strreplace(std::string text, std::string pattern, std::string replacement);
/// The bytes that the first `maxCharacters` UTF-8 characters of `text` take (all when 0 or less); a broken sequence
/// ends the count. Null gives 0.
int PUB_getUTF8Length(const char* text, int maxCharacters);
/// GBK to UTF-8 into a zeroed buffer, at most `outSize` - 1 bytes. 0, or -1 when the conversion fails.
int PUB_GBKToUTF8(const char* gbk, char* out, int outSize);
std::string PUB_GBKToUTF8(const char* gbk);

// Floating-point comparisons within 0.04.
bool PUB_FloatEqual(float a, float b);
bool PUB_FloatLessOrEqual(float a, float b);
bool PUB_FloatGreaterOrEqual(float a, float b);
/// Halves away from zero.
double PUB_round(double x);

/// XORs every byte in place with `key`.
void encrypt_xor(void* buffer, int length, unsigned char key);
void decrypt_xor(void* buffer, int length, unsigned char key);
/// Prints every byte with "%3c", then a newline.
void debug_xor(const void* buffer, int length);

/// No device address on this platform: writes nothing, returns 1.
int PUB_getMacAddress(char* out);
/// A new GUID from the host; empty when the host has none.
std::string PUB_createGUID();
