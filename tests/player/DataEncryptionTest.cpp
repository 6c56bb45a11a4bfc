// The table cipher: the file format it must keep, and what it does with text that is not its own.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "player/DataEncryption.h"

namespace {

// Checks the cipher through its string and byte functions, with no fixture or shared state. A
// known cipher text pins the output, so a change to key, mode or padding shows here before stored
// tables stop being readable. The other cases send text through both directions and then feed in
// input that was not made with this key.
TEST(DataEncryption, KeepsTheFormatOfTheStoredTables) {
    // Made with: openssl enc -aes-256-ecb -K <hex of the pass phrase> | base64
    EXPECT_EQ(DataEncryption::EncryptString(R"([{"option_id":"MAX_LEVEL","option_value":"20"}])"),
              "ZXdS/6e8Hchi+DATcKbDbHZu4vpFlI2SzvnJuVyR7aCkQed3xESzd2wqtuQhYhiU");
    EXPECT_EQ(DataEncryption::key().size(), 32u);
}

TEST(DataEncryption, TextComesBackWhole) {
    // Fifteen bytes are padded by one to fill a 16-byte block, while sixteen need a whole extra
    // block.
    for (const std::string& text : {std::string("{}"), std::string(15, 'a'), std::string(16, 'b'),
                                    std::string("level \xE2\x98\x85 \xEC\x98\xA8 ok"), std::string(5000, 'z')}) {
        const std::string cipher = DataEncryption::EncryptString(text);
        EXPECT_EQ(cipher.find('\n'), std::string::npos);
        EXPECT_EQ(DataEncryption::DecryptString(cipher), text);
        EXPECT_EQ(DataEncryption::DecryptBytes(DataEncryption::EncryptBytes(text)), text);
    }
}

TEST(DataEncryption, TextThatIsNotItsOwnGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(DataEncryption::DecryptString(""), "");
    EXPECT_EQ(DataEncryption::DecryptString("abcde"), std::nullopt);
    EXPECT_TRUE(log.Contains("Convert.FromBase64String length not match"));
    EXPECT_EQ(DataEncryption::DecryptString("ab!d"), std::nullopt);
    // These 17 bytes are valid Base64 but no whole number of 16-byte blocks.
    EXPECT_EQ(DataEncryption::DecryptString(engine::Base64::Encode("not a cipher text")), std::nullopt);
    const std::string otherKey(32, 'k');
    const std::string foreign = engine::Base64::Encode(engine::Aes::EncryptEcb(otherKey, "[1,2,3]"));
    // A wrong key can by chance leave valid padding, so only the original text is ruled out.
    EXPECT_NE(DataEncryption::DecryptString(foreign), std::string("[1,2,3]"));
    EXPECT_GE(log.Count("decrypt failed : ", engine::LogType::Warning), 2);
}

}  // namespace
