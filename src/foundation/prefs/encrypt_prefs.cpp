/*
 * Keeps typed values in the preference store under enciphered names. The typed getters and setters
 * only choose a tag and pass on to Get and Set, which share EncryptKey for the name. A write
 * appends the tag to the encrypted text; a read checks and strips the tag, decodes the Base64 and
 * only then decrypts. EncryptKey holds the state shared by all calls: the vector, loaded once, and
 * the names enciphered so far.
 */
#include "foundation/prefs/encrypt_prefs.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/format.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "foundation/prefs/aes_encryptor.h"
#include "foundation/util/debug.h"

namespace halvek {

// Defined here and not in the header, so it can be instantiated only for the types that the
// wrappers below use. A new type needs its own wrapper in this file and its own tag.
template <class T>
T EncryptPrefs::Get(const std::string& key, std::string_view postfix, const T& defaultValue) {
    // The result is a decoded copy, so nothing refers to the stored string after this statement.
    std::optional<Bytes> data = GetEncryptedData(Preferences::GetString(EncryptKey(key)), postfix);
    if (!data) return defaultValue;
    if constexpr (Arithmetic<T>) {
        return AesEncryptor::DecryptAs<T>(std::move(*data));
    } else {
        return AesEncryptor::DecryptString(std::move(*data));
    }
}

// The tag stays outside the cipher text, so a read can tell the type without decrypting. It is not
// part of the name: SetFloat on a name replaces what SetInt wrote there, and GetInt then gives its
// default.
template <class T>
void EncryptPrefs::Set(const std::string& key, std::string_view postfix, const T& value) {
    Preferences::SetString(EncryptKey(key), AesEncryptor::Encrypt(value).append(postfix));
}

int EncryptPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get(key, INT_POSTFIX, defaultValue);
}
float EncryptPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, FLOAT_POSTFIX, defaultValue);
}
double EncryptPrefs::GetDouble(const std::string& key, double defaultValue) {
    return Get(key, DOUBLE_POSTFIX, defaultValue);
}
std::int64_t EncryptPrefs::GetLong(const std::string& key, std::int64_t defaultValue) {
    return Get(key, LONG_POSTFIX, defaultValue);
}
bool EncryptPrefs::GetBool(const std::string& key, bool defaultValue) {
    return Get(key, BOOL_POSTFIX, defaultValue);
}
std::int16_t EncryptPrefs::GetShort(const std::string& key, std::int16_t defaultValue) {
    return Get(key, SHORT_POSTFIX, defaultValue);
}
// The string tag "!S" and the short tag "!s" differ only in case, so tags must be compared
// exactly.
std::string EncryptPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, STRING_POSTFIX, defaultValue);
}

void EncryptPrefs::SetInt(const std::string& key, int value) {
    Set(key, INT_POSTFIX, value);
}
void EncryptPrefs::SetFloat(const std::string& key, float value) {
    Set(key, FLOAT_POSTFIX, value);
}
void EncryptPrefs::SetDouble(const std::string& key, double value) {
    Set(key, DOUBLE_POSTFIX, value);
}
void EncryptPrefs::SetLong(const std::string& key, std::int64_t value) {
    Set(key, LONG_POSTFIX, value);
}
void EncryptPrefs::SetBool(const std::string& key, bool value) {
    Set(key, BOOL_POSTFIX, value);
}
void EncryptPrefs::SetShort(const std::string& key, std::int16_t value) {
    Set(key, SHORT_POSTFIX, value);
}
void EncryptPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, STRING_POSTFIX, value);
}

// Looks at the name alone. It can be true while a getter of another type still returns its
// default.
bool EncryptPrefs::HasKey(const std::string& key) {
    return Preferences::HasKey(EncryptKey(key));
}
void EncryptPrefs::DeleteKey(const std::string& key) {
    Preferences::DeleteKey(EncryptKey(key));
}
void EncryptPrefs::DeleteAll() {
    Preferences::DeleteAll();
}
void EncryptPrefs::Save() {
    Preferences::Save();
}

// Both counts only grow, so their sum moves on whenever either does.
std::uint64_t EncryptPrefs::ChangeCount() {
    return Preferences::ChangeCount() + Settings::ChangeCount();
}

// A name's cipher text depends only on the name, the key and the fixed vector, and the game reads the same
// few names over and over, so each is enciphered once for each key.
std::string EncryptPrefs::EncryptKey(const std::string& key) {
    // Loaded at the first call. If loading throws, the static stays uninitialised and the next
    // call tries again.
    static const Bytes vector = LoadVector();
    struct Known {
        std::string cipherKey;
        std::string encrypted;
    };
    // Looked up by the plain name; each entry remembers the cipher key it was made with.
    static std::unordered_map<std::string, Known> known;

    std::string cipherKey = AesEncryptor::keyString();
    // After a change of key the old entry no longer matches, so the name is enciphered anew.
    if (const auto found = known.find(key); found != known.end() && found->second.cipherKey == cipherKey)
        return found->second.encrypted;
    // Enciphered before anything is kept: a key that fails must fail again the next time.
    std::string encrypted =
        Base64::Encode(AesEncryptor::EncryptKeyIV(BytesOf(key), BytesOf(cipherKey), vector));
    // Replaces an entry made under an earlier key, so the map holds at most one for each name.
    return known.insert_or_assign(key, Known{std::move(cipherKey), std::move(encrypted)})
        .first->second.encrypted;
}

// With the tag "!I", "QUJD!I" becomes "QUJD" and decodes to 3 bytes; with "!F" it gives nothing. A
// bare "!I" gives an empty array, not nothing, and so goes on to decryption.
std::optional<Bytes> EncryptPrefs::GetEncryptedData(std::string_view encrypted, std::string_view postfix) {
    if (!encrypted.ends_with(postfix)) return std::nullopt;
    encrypted.remove_suffix(postfix.size());
    return Base64::TryDecode(encrypted);
}

// Takes the asset's text byte for byte, without trimming or decoding, so even a line break at its
// end would be part of the vector.
Bytes EncryptPrefs::LoadVector() {
    const auto asset = Resources::Load<TextAsset>(std::string(ENCRYPTPREFS_SETTING_FILE));
    if (asset) return Bytes(asset->text.begin(), asset->text.end());

    // Under any other IV every entry would look absent, and the player would start again from nothing.
    const std::string problem = Format("failed load setting file : {0}", ENCRYPTPREFS_SETTING_FILE);
    Debug::LogError(problem);
    throw std::runtime_error(problem);
}

} // namespace halvek
