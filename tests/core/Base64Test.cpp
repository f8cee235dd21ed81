/*
 * Checks Base64 in both directions: fixed pairs, a round trip over all byte values, and broken
 * texts that Decode must refuse with a SaveDataError. The messages matter as much as the refusal,
 * since they say what is wrong and where.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Base64.h"
#include "core/SaveDataError.h"

namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(Base64Test, KnownVectorsBothWays) {
    // The lengths run through all three remainders of 3: "f" needs two '=', "fo" needs one and
    // "foo" none.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), BytesOf(plain)) << encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes;
    // Counting down from 255 puts high bits first, so even the shortest part contains both '+' and
    // '/'.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    // These lengths leave remainders of 2, 0 and 1 when divided by 3.
    for (std::size_t length : {254u, 255u, 256u}) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + length);
        const std::string text = Base64::Encode(part);
        EXPECT_NE(text.find('+'), std::string::npos);
        EXPECT_NE(text.find('/'), std::string::npos);
        EXPECT_EQ(Base64::Decode(text), part);
    }
}

TEST(Base64Test, BadTextIsRejectedWithWhatIsWrong) {
    // Positions are counted in bytes from 0. A byte that can't be shown, such as a line break, is
    // given in hexadecimal.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Zg=", "length 3 is not a multiple of 4"},
        {"Zm9v!A==", "character '!' at position 4"},
        {"Zm9v\nAAA", "character 0x0A at position 4"},
        {"Zm9v\xE3\x81\x82=", "character 0xE3 at position 4"},
        {"Z===", "more than two '='"},
        {"Zg==Zm9v", "'=' at position 2 before the end"},
        {"Zm-_", "character '-' at position 2"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Base64::Decode(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const SaveDataError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
