/*
 * Turns the XML text of a particle plist into a ParticleConfig. The parser first indexes the
 * dictionary by key, then fills the config from tables that pair key names with fields, then
 * derives the emission rate and unpacks an embedded texture. A key that is absent leaves the
 * field's default in place. A refused file yields no config and a reason, and the first problem
 * found ends the parse.
 */
#include "ui/ParticleConfig.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include <zlib.h>
#include <pugixml.hpp>

namespace engine::ui {
namespace {

// Upper limit for maxParticles, itself allowed; a larger value in the file is refused, not cut
// down.
constexpr int kParticleCap = 10000;

// Pairs a plist key with a pointer to the member it fills, so one loop can read all plain float
// fields. A new float key needs only a row in the table.
struct FloatKey {
    const char* key;
    float ParticleConfig::*field;
};

// Key and field names differ in places: maxRadius fills startRadius and minRadius fills endRadius,
// and finish becomes end.
constexpr FloatKey kFloatKeys[] = {
    {"duration", &ParticleConfig::duration},
    {"emissionRate", &ParticleConfig::emissionRate},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVariance},
    {"particleLifespan", &ParticleConfig::life},
    {"particleLifespanVariance", &ParticleConfig::lifeVariance},
    {"startParticleSize", &ParticleConfig::startSize},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVariance},
    {"finishParticleSize", &ParticleConfig::endSize},
    {"finishParticleSizeVariance", &ParticleConfig::endSizeVariance},
    {"rotationStart", &ParticleConfig::startSpin},
    {"rotationStartVariance", &ParticleConfig::startSpinVariance},
    {"rotationEnd", &ParticleConfig::endSpin},
    {"rotationEndVariance", &ParticleConfig::endSpinVariance},
    {"sourcePositionx", &ParticleConfig::sourceX},
    {"sourcePositiony", &ParticleConfig::sourceY},
    {"sourcePositionVariancex", &ParticleConfig::sourceVarianceX},
    {"sourcePositionVariancey", &ParticleConfig::sourceVarianceY},
    {"gravityx", &ParticleConfig::gravityX},
    {"gravityy", &ParticleConfig::gravityY},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVariance},
    {"radialAcceleration", &ParticleConfig::radialAcceleration},
    {"radialAccelVariance", &ParticleConfig::radialAccelerationVariance},
    {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelerationVariance},
    {"maxRadius", &ParticleConfig::startRadius},
    {"maxRadiusVariance", &ParticleConfig::startRadiusVariance},
    {"minRadius", &ParticleConfig::endRadius},
    {"minRadiusVariance", &ParticleConfig::endRadiusVariance},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVariance},
};

// The prefix is joined with a channel name to make the full key, such as startColor and Red giving
// startColorRed. Four keys fill one ParticleColor.
struct ColorKey {
    const char* prefix;
    ParticleColor ParticleConfig::*field;
};

constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"finishColor", &ParticleConfig::endColor},
    {"finishColorVariance", &ParticleConfig::endColorVariance},
};

// The values of a plist dictionary, as the texts of their elements.
using Entries = std::map<std::string, pugi::xml_node, std::less<>>;

// Booleans count as 1 and 0, and a string element may hold a number. strtod stops at the first
// character that does not fit, so "12px" reads as 12, while text with no leading number, infinity
// and NaN give nothing.
std::optional<double> numberOf(const pugi::xml_node& node) {
    std::string_view kind = node.name();
    if (kind == "true") return 1.0;
    if (kind == "false") return 0.0;
    if (kind != "real" && kind != "integer" && kind != "string") return std::nullopt;
    const char* text = node.child_value();
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

// Collects six bits per character and writes three bytes for each four characters. Line breaks,
// blanks and padding are skipped wherever they stand; another character outside the alphabet fails
// the whole decode.
std::optional<std::vector<uint8_t>> decodeEmbeddedImage(std::string_view base64, size_t limit) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> raw;
    raw.reserve(base64.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (char c : base64) {
        if (c == '=' || c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        size_t v = kAlphabet.find(c);
        if (v == std::string_view::npos) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            raw.push_back(static_cast<uint8_t>(bits >> 16));
            raw.push_back(static_cast<uint8_t>(bits >> 8));
            raw.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover character holds six bits, too few for a byte, so the data is cut short.
    // Two hold 12 bits, one byte and 4 spare bits; three hold 18, two bytes and 2 spare. "TWE="
    // leaves three characters and gives the bytes 77 and 97.
    if (count == 1) return std::nullopt;
    if (count == 2) raw.push_back(static_cast<uint8_t>(bits >> 4));
    if (count == 3) {
        raw.push_back(static_cast<uint8_t>(bits >> 10));
        raw.push_back(static_cast<uint8_t>(bits >> 2));
    }
    if (raw.empty()) return std::nullopt;

    // Either the gzip signature or a zlib header: deflate as the method in the low four bits, and
    // both bytes read as one big-endian number divisible by 31. For 0x78 0x9c that is 30876 = 31 *
    // 996. PNG starts with 0x89 and JPEG with 0xff, whose low bits are not 8, so plain images pass
    // through unchanged.
    bool compressed = (raw.size() >= 2 && raw[0] == 0x1f && raw[1] == 0x8b) ||
                      (raw.size() >= 2 && (raw[0] & 0x0f) == 8 && ((raw[0] << 8) | raw[1]) % 31 == 0);
    if (!compressed) {
        if (raw.size() > limit) return std::nullopt;
        return raw;
    }

    z_stream stream{};
    // 15 + 32: a gzip or a zlib header, whichever the data has.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    int status = Z_OK;
    // Each turn unpacks at most one chunk. Errors leave the loop by break and not by return, so
    // that inflateEnd() below frees the stream on every path.
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so a small input that unpacks to a huge output is stopped at
        // most one chunk past the limit.
        if (out.size() > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        // Free space left in the chunk means inflate had nothing more to give, so with the input
        // used up the stream is incomplete. A full chunk may still have output waiting and gets
        // another turn.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;  // the data ended before the stream did
        }
    }
    inflateEnd(&stream);
    // Only a stream that reached its end mark counts; a partial result is thrown away.
    if (status != Z_STREAM_END || out.empty()) return std::nullopt;
    return out;
}

ParticleParseResult parseParticlePlist(std::string_view xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return {std::nullopt, std::string("not XML: ") + parsed.description()};
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) return {std::nullopt, "no <plist><dict> at the top"};

    // The nodes point into `doc`, so the map must not outlive it. The transparent comparison lets
    // find() take a string_view without building a string.
    Entries entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        pugi::xml_node value = key.next_sibling();
        // A key directly followed by another key, or by nothing, is refused, as every later
        // pairing would be in doubt. When a key occurs twice, the last value wins.
        if (!value || std::string_view(value.name()) == "key") return {std::nullopt, "key without a value"};
        entries[key.child_value()] = value;
    }

    ParticleConfig config;
    auto number = [&](std::string_view key) -> std::optional<double> {
        auto it = entries.find(key);
        if (it == entries.end()) return std::nullopt;
        return numberOf(it->second);
    };
    // Tells a value that is present but unreadable from a key that is absent; number() gives
    // nothing for both.
    auto bad = [&](std::string_view key) {
        auto it = entries.find(key);
        return it != entries.end() && !numberOf(it->second);
    };

    for (const FloatKey& k : kFloatKeys) {
        if (bad(k.key)) return {std::nullopt, std::string(k.key) + " is not a number"};
        if (auto v = number(k.key)) config.*k.field = static_cast<float>(*v);
    }
    for (const ColorKey& k : kColorKeys) {
        static constexpr const char* kParts[] = {"Red", "Green", "Blue", "Alpha"};
        float ParticleColor::*fields[] = {&ParticleColor::r, &ParticleColor::g, &ParticleColor::b, &ParticleColor::a};
        for (int i = 0; i < 4; ++i) {
            std::string key = std::string(k.prefix) + kParts[i];
            if (bad(key)) return {std::nullopt, key + " is not a number"};
            if (auto v = number(key)) (config.*k.field).*fields[i] = static_cast<float>(*v);
        }
    }
    if (auto v = number("maxParticles")) {
        // Tested as a double before the cast, since converting a value that does not fit an int is
        // undefined.
        if (*v < 0 || *v > kParticleCap) return {std::nullopt, "maxParticles is out of range"};
        config.maxParticles = static_cast<int>(*v);
    }
    if (auto v = number("emitterType")) config.mode = *v >= 0.5 ? EmitterMode::Radial : EmitterMode::Gravity;
    if (auto v = number("blendFuncSource")) config.blendSource = static_cast<int>(*v);
    if (auto v = number("blendFuncDestination")) config.blendDestination = static_cast<int>(*v);
    if (config.life < 0) config.life = 0;
    // Spreads the particles over one lifetime: 200 particles living 4 seconds give 50 a second,
    // which holds the count near its maximum. The test on life, clamped just above, also keeps the
    // division from zero.
    if (config.emissionRate <= 0 && config.life > 0) config.emissionRate = config.maxParticles / config.life;

    if (auto it = entries.find("textureFileName"); it != entries.end()) config.textureFile = it->second.child_value();
    if (auto it = entries.find("textureImageData"); it != entries.end()) {
        std::string_view data = it->second.child_value();
        // An empty element counts as no embedded image and is not an error.
        if (!data.empty()) {
            auto image = decodeEmbeddedImage(data);
            if (!image) return {std::nullopt, "textureImageData cannot be decoded"};
            config.embeddedImage = std::move(*image);
        }
    }
    return {std::move(config), {}};
}

}  // namespace engine::ui
