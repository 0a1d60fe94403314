#pragma once

#include <string>

unsigned char toHex(unsigned char x);
unsigned char fromHex(unsigned char c);
/// Appends `in` percent-encoded: letters, digits and "-.*_" stay, a space becomes '+', every other byte %XX.
void encodeUrl(const std::string& in, std::string& out);
void encodeUrl(const char* in, std::string& out);
/// Replaces `out` with the decoded text. Characters outside the encoded alphabet are dropped, and so is a '%'
/// without two hex digits behind it.
void decodeUrl(const std::string& in, std::string& out);
void decodeUrl(const char* in, std::string& out);
