/*
 * Checks encrypted preferences from the cipher up to the cached entries built on them. An entry's
 * name is enciphered with a fixed IV, so the same name finds the same entry again, while its value
 * gets a new IV that is stored in front of the cipher text. A two-character type tag follows the
 * base64 text in the clear. The `openssl` command serves as an independent reader of that layout,
 * so a change that merely agrees with itself still fails. The fixture loads the settings and the
 * table first, because the key comes from the settings.
 */
#include "foundation/prefs/encrypt_prefs.h"

#include <cstdio>

#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "foundation/data/util_file.h"
#include "foundation/prefs/aes_encryptor.h"
#include "foundation/prefs/prefs_entry.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

// Saved games depend on these two, so they are spelled out here and not read from the content.
constexpr std::string_view SHIPPED_KEY = "plumWagonTirexQb";
constexpr std::string_view SHIPPED_NAME_IV = "q7Lm2VxR9tKc4HwZ";

std::string HexOf(ByteView bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes) hex += FormatValue(byte, "x2");
    return hex;
}

// Takes two digits for each byte, so the text must have an even length and no separators.
Bytes BytesOfHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string OutputOfCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // `c` is an int because EOF lies outside the byte values. In a char, a decrypted byte 0xFF
    // could pass for the end of the output.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

class EncryptPrefsTest : public EngineTest {
protected:
    EncryptPrefsTest() {
        Settings::Load(SourcePath("content/settings.json"));
        Resources::Put("data/encryptprefs",
                       UtilFile::ReadAll(SourcePath("content/tables/encryptprefs.bytes")));
    }
    ~EncryptPrefsTest() override { Preferences::Close(); }

    /// What the `openssl` command makes of the entry: its plain bytes, then its tag.
    static std::string DecryptedByOpenssl(const std::string& key) {
        const std::string cipher = "openssl enc -aes-128-cbc -K " + HexOf(BytesOf(SHIPPED_KEY));
        // Rebuilds the stored name outside the program. `-A` keeps the base64 on one line without
        // a line break, which would otherwise become part of the name looked up. The key goes into
        // the shell command unquoted, so it must be a plain word without spaces or percent signs.
        const std::string stored = Preferences::GetString(OutputOfCommand(
            Format("printf {0} | {1} -iv {2} -a -A", key, cipher, HexOf(BytesOf(SHIPPED_NAME_IV)))));
        const std::string decode =
            Format("printf %s {0} | openssl base64 -d -A", stored.substr(0, stored.size() - 2));
        // The first 16 decoded bytes are the IV of this value. `tail -c +17` counts from one and
        // so hands the rest, starting at byte 17, to the cipher.
        const std::string iv = HexOf(BytesOf(OutputOfCommand(decode).substr(0, 16)));
        return OutputOfCommand(Format("{0} | tail -c +17 | {1} -d -iv {2}", decode, cipher, iv)) +
               stored.substr(stored.size() - 2);
    }
};

TEST(AesEncryptor, MatchesTheVectorOfNistSp800_38a) {
    const Bytes key = BytesOfHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = BytesOfHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = BytesOfHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const Bytes encrypted = AesEncryptor::EncryptKeyIV(plain, key, iv);
    // The plain text fills exactly two blocks, and padding still adds a third. Hence the check of
    // the start alone; decrypting has to take the padding off again.
    EXPECT_THAT(HexOf(encrypted),
                testing::StartsWith("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
    EXPECT_EQ(AesEncryptor::DecryptKeyIV(encrypted, key, iv), plain);
}

TEST(Base64, RefusesAnythingButStrictText) {
    // Covers missing, excessive and inner padding, blanks, a line break and the `-` of the URL
    // alphabet.
    for (const char* text : {"QQ", "QQ=", "Q===", "====", "QQ==QQ==", " QUJD   ", "QUJ\n", "QU-D"}) {
        EXPECT_FALSE(Base64::TryDecode(text)) << text;
    }
    EXPECT_EQ(Base64::Decode("QQ=="), Bytes{'A'});
    EXPECT_EQ(Base64::Decode(""), Bytes{});
}

TEST_F(EncryptPrefsTest, StoredEntriesDecryptWithTheOpensslCommand) {
    using namespace std::string_literals;
    EncryptPrefs::SetInt("INT", -2);
    EncryptPrefs::SetFloat("FLOAT", 1);
    EncryptPrefs::SetLong("LONG", 258);
    EncryptPrefs::SetBool("BOOL", true);
    EncryptPrefs::SetString("TEXT", "불 속성 and more than one block");

    // Numbers are stored with the lowest byte first: 258 is 0x0102 and gives the bytes 2, 1 and
    // six zeros. The `s` suffix keeps the zero bytes, at which a plain literal would end the
    // comparison.
    EXPECT_EQ(DecryptedByOpenssl("INT"), "\xFE\xFF\xFF\xFF!I");
    EXPECT_EQ(DecryptedByOpenssl("FLOAT"), "\0\0\x80\x3F!F"s);
    EXPECT_EQ(DecryptedByOpenssl("LONG"), "\2\1\0\0\0\0\0\0!L"s);
    EXPECT_EQ(DecryptedByOpenssl("BOOL"), "\1!B");
    EXPECT_EQ(DecryptedByOpenssl("TEXT"), "불 속성 and more than one block!S");
}

TEST_F(EncryptPrefsTest, EncryptionIsFreshEachTimeAndFollowsTheKeySetting) {
    EXPECT_NE(AesEncryptor::Encrypt(5), AesEncryptor::Encrypt(5));
    EXPECT_EQ(AesEncryptor::DecryptString(AesEncryptor::Encrypt("a\xFF")), "a\uFFFD");
    // Two bytes were enciphered and an int needs four, so the length gives the mismatch away.
    EXPECT_THROW(AesEncryptor::DecryptInt(AesEncryptor::Encrypt(std::int16_t{1})), std::runtime_error);

    const std::string key = Settings::GetString("encryption.keyString");
    const std::string name = EncryptPrefs::EncryptKey("GOLD");
    Settings::Set("encryption.keyString", std::string("another16ByteKey"));
    EXPECT_NE(EncryptPrefs::EncryptKey("GOLD"), name);
    Settings::Set("encryption.keyString", key);
    EXPECT_EQ(EncryptPrefs::EncryptKey("GOLD"), name);

    // A name that could not be enciphered leaves nothing behind to be given the next time.
    Settings::Set("encryption.keyString", std::string());
    EXPECT_THROW(EncryptPrefs::EncryptKey("GEMS"), std::invalid_argument);
    EXPECT_THROW(EncryptPrefs::EncryptKey("GEMS"), std::invalid_argument);
    Settings::Set("encryption.keyString", key);
}

TEST_F(EncryptPrefsTest, ForeignEntriesGiveTheDefaultAndDamagedOnesThrow) {
    EncryptPrefs::SetShort("KEY", 3);
    EXPECT_EQ(EncryptPrefs::GetShort("KEY"), 3);
    // The tag says short, not string, so the caller's default is returned.
    EXPECT_EQ(EncryptPrefs::GetString("KEY", "default"), "default");
    EncryptPrefs::SetString("KEY", "");
    EXPECT_EQ(EncryptPrefs::GetString("KEY", "default"), "");

    Preferences::SetString(EncryptPrefs::EncryptKey("KEY"), "not base64!I");
    EXPECT_EQ(EncryptPrefs::GetInt("KEY", 7), 7);
    // Valid base64 with the right tag, but after a 16-byte IV only 15 bytes are left, which is no
    // whole block. This counts as damage and throws, while text that is not base64 at all gives
    // the default.
    Preferences::SetString(EncryptPrefs::EncryptKey("KEY"), Base64::Encode(Bytes(31)) + "!I");
    EXPECT_THROW(EncryptPrefs::GetInt("KEY", 7), std::runtime_error);
}

TEST_F(EncryptPrefsTest, AnEntryWritesAndTellsOnlyOfChanges) {
    std::vector<bool> told;
    PrefsBool entry("SWITCH", true);
    entry.Subscribe([&](bool on) { told.push_back(on); });
    entry.SetValue(true);
    // Setting the value the entry already has, here its default, must write nothing.
    EXPECT_FALSE(EncryptPrefs::HasKey("SWITCH"));
    entry.SetValue(false);
    // The switch is stored as an int, which is why 5, written past the entry, reads as true below.
    EXPECT_EQ(EncryptPrefs::GetInt("SWITCH", -1), 0);
    EXPECT_THAT(told, testing::ElementsAre(false));

    EncryptPrefs::SetInt("SWITCH", 5);
    EXPECT_TRUE(entry.Value());
}

TEST_F(EncryptPrefsTest, AnEntryReadsAgainOnceTheStoreOrTheKeyHasChanged) {
    const std::string key = Settings::GetString("encryption.keyString");
    PrefsInt entry("LEVEL", 1);
    EncryptPrefs::SetInt("LEVEL", 4);
    EXPECT_EQ(entry.Value(), 4);

    // Under another key the name enciphers to another entry.
    Settings::Set("encryption.keyString", std::string("another16ByteKey"));
    EncryptPrefs::SetInt("LEVEL", 9);
    EXPECT_EQ(entry.Value(), 9);
    Settings::Set("encryption.keyString", key);
    EXPECT_EQ(entry.Value(), 4);

    // A saved game opened in place of the store, as a restored one is.
    const std::string name = EncryptPrefs::EncryptKey("LEVEL");
    // The disk takes its copy while the level is 4. The 2 written next goes to the old store, so
    // reading 4 after `Open` proves that the entry did not keep its cached value.
    FakeDisk disk{.stored = {{name, Preferences::GetString(name)}}};
    EncryptPrefs::SetInt("LEVEL", 2);
    EXPECT_EQ(entry.Value(), 2);
    Preferences::Open(std::make_unique<FakePreferenceFile>(disk));
    EXPECT_EQ(entry.Value(), 4);
    // Closes the store while `disk` still exists; the fixture's destructor runs after the locals
    // are gone.
    Preferences::Close();
}

TEST_F(EncryptPrefsTest, ADateEntryKeepsTicksAndRefusesImpossibleOnes) {
    PrefsDateTime entry("DATE", DateTime::MinValue);
    entry.SetValue(DateTime(2030, 3, 1));
    EXPECT_EQ(PrefsDateTime("DATE", {}).Value(), DateTime(2030, 3, 1));
    // A negative tick count can be written as a plain long. The refusal comes when the entry reads
    // it.
    EncryptPrefs::SetLong("DATE", -1);
    EXPECT_THROW(entry.Value(), std::out_of_range);
}

} // namespace
} // namespace halvek
