/*
 * Parses particle property lists from strings and checks the resulting settings, the embedded
 * image bytes or the refusal. A successful parse gives a config and a bad one gives only an error.
 * The base64 fixtures exercise the unpacking, both through a whole property list and through
 * decodeEmbeddedImage with an explicit size limit.
 */
#include "ui/ParticleConfig.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Wraps the entries in a complete document, so that each case spells out only the keys it is
// about.
std::string plist(const std::string& entries) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

// Fixtures made with gzip and zlib: the bytes of kPng packed three ways, and 4000 bytes of 7 packed with gzip.
const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 1, 2, 3, 4, 5};
constexpr const char* kPngGzip = "H4sIAAAAAAACA+sM8HPn5ZLiYmRiZmEFANFoO28NAAAA";
constexpr const char* kPngZlib = "eJzrDPBz5+WS4mJkYmZhBQASvAG5";
constexpr const char* kPngPlain = "iVBORw0KGgoBAgMEBQ==";
constexpr const char* kSevensGzip = "H4sIAAAAAAACA+3BIQEAAADDILn+jR/jBigAAADgbQBygHagDwAA";
constexpr const char* kSevensCutShort = "H4sIAAAAAAACA+3BIQEAAADDIA==";

TEST(ParticleConfig, ReadsTheEmitterKeysAndDerivesTheRate) {
    auto result = parseParticlePlist(plist(R"(
        <key>maxParticles</key><real>50</real>
        <key>duration</key><real>0.3</real>
        <key>emitterType</key><real>1</real>
        <key>particleLifespan</key><real>0.5</real>
        <key>startColorRed</key><real>0.25</real>
        <key>finishColorAlpha</key><integer>0</integer>
        <key>gravityy</key><string>-300</string>
        <key>maxRadius</key><real>80</real>
        <key>textureFileName</key><string>spark.png</string>)"));
    ASSERT_TRUE(result.config) << result.error;
    const ParticleConfig& c = *result.config;
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_EQ(c.mode, EmitterMode::Radial);
    EXPECT_FLOAT_EQ(c.emissionRate, 100);  // 50 particles over a 0.5 s life
    EXPECT_FLOAT_EQ(c.startColor.r, 0.25f);
    // Green was not given, so it keeps its default of 1, while the red beside it was changed.
    EXPECT_FLOAT_EQ(c.startColor.g, 1);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    // The key is spelled with a double y, and its value arrives in a string element, which is
    // still read as a number.
    EXPECT_FLOAT_EQ(c.gravityY, -300);
    // The file's maxRadius is the radius at which particles start.
    EXPECT_FLOAT_EQ(c.startRadius, 80);
    EXPECT_EQ(c.textureFile, "spark.png");
    EXPECT_TRUE(c.embeddedImage.empty());
}

TEST(ParticleConfig, UnpacksAnEmbeddedImageWhetherCompressedOrNot) {
    for (const char* packed : {kPngGzip, kPngZlib, kPngPlain}) {
        auto result =
            parseParticlePlist(plist(std::string("<key>textureImageData</key><string>") + packed + "</string>"));
        ASSERT_TRUE(result.config) << result.error;
        // All three packings give the same bytes under the same key, so the kind of compression
        // has to be recognised from the data itself.
        EXPECT_EQ(result.config->embeddedImage, kPng) << packed;
    }
}

TEST(ParticleConfig, RefusesDamagedFiles) {
    // Besides broken XML, this covers numbers that are words, not finite or far too large, a key
    // without a value, and image data that is not base64 or stops early. Part of an image is no
    // result.
    const std::string cases[] = {
        "",
        "<plist><array/></plist>",
        plist("<key>speed</key><real>fast</real>"),
        plist("<key>angle</key><real>nan</real>"),
        plist("<key>maxParticles</key><real>1e9</real>"),
        plist("<key>speed</key>"),
        plist("<key>textureImageData</key><string>@@@@</string>"),
        plist(std::string("<key>textureImageData</key><string>") + kSevensCutShort + "</string>"),
    };
    for (const std::string& xml : cases) {
        auto result = parseParticlePlist(xml);
        EXPECT_FALSE(result.config) << xml;
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(ParticleConfig, AnEmbeddedImageMayNotInflatePastItsLimit) {
    auto whole = decodeEmbeddedImage(kSevensGzip, 4000);
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, std::vector<uint8_t>(4000, 7));
    // The limit is inclusive: 4000 bytes pass at 4000. One less gives nothing at all, not the
    // first 3999 bytes.
    EXPECT_FALSE(decodeEmbeddedImage(kSevensGzip, 3999));
}

}  // namespace
}  // namespace engine::ui
