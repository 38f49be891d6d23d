#pragma once

#include <string>

#include "foundation/data/binary_io.h"
#include "foundation/prefs/base64.h"

namespace halvek {

/// AES-128 in CBC mode with PKCS#7 padding, under the key text of the setting "encryption.keyString".
///
/// `Encrypt` puts a fresh random IV in front of its output; the `IV` forms take the caller's and always
/// give the same output. Bytes encrypt to bytes, texts and numbers to Base64. Damaged input throws.
class AesEncryptor {
public:
    static constexpr std::size_t keySize = 16;
    static constexpr std::size_t IvLength = 16;

    /// Ciphertext, given as bytes or as their Base64 text.
    class Encrypted {
    public:
        Encrypted(ByteView bytes) : _bytes(bytes.begin(), bytes.end()) {}
        Encrypted(Bytes bytes) : _bytes(std::move(bytes)) {}
        template <std::convertible_to<std::string_view> Text>
        Encrypted(const Text& text) : _bytes(Base64::Decode(text)) {}

        ByteView View() const { return _bytes; }

    private:
        Bytes _bytes;
    };

    static Bytes GenerateIV();

    static Bytes Encrypt(ByteView buffer);
    static Bytes Decrypt(ByteView buffer);
    static Bytes EncryptIV(ByteView buffer, ByteView IV);
    static Bytes DecryptIV(ByteView buffer, ByteView IV);
    static Bytes EncryptKeyIV(ByteView buffer, ByteView key, ByteView IV);
    static Bytes DecryptKeyIV(ByteView buffer, ByteView key, ByteView IV);

    /// Decrypted bytes that are not UTF-8 read as U+FFFD.
    static std::string Encrypt(std::string_view unencrypted);
    static std::string Decrypt(std::string_view encrypted) { return DecryptString(encrypted); }
    static std::string DecryptString(const Encrypted& encrypted);
    static std::string EncryptIV(std::string_view unencrypted, ByteView vector);
    static std::string DecryptIV(std::string_view encrypted, ByteView vector);

    template <Arithmetic T>
    static std::string Encrypt(T unencrypted) {
        BinaryWriter writer;
        writer.Write(unencrypted);
        return Base64::Encode(Encrypt(writer.Written()));
    }

    template <Arithmetic T>
    static T DecryptAs(const Encrypted& encrypted) {
        const Bytes plain = Decrypt(encrypted.View());
        return BinaryReader(plain).Read<T>();
    }

    static constexpr auto DecryptBool = DecryptAs<bool>;
    static constexpr auto DecryptChar = DecryptAs<char16_t>;
    static constexpr auto DecryptShort = DecryptAs<std::int16_t>;
    static constexpr auto DecryptUShort = DecryptAs<std::uint16_t>;
    static constexpr auto DecryptInt = DecryptAs<std::int32_t>;
    static constexpr auto DecryptUInt = DecryptAs<std::uint32_t>;
    static constexpr auto DecryptLong = DecryptAs<std::int64_t>;
    static constexpr auto DecryptULong = DecryptAs<std::uint64_t>;
    static constexpr auto DecryptFloat = DecryptAs<float>;
    static constexpr auto DecryptDouble = DecryptAs<double>;

    /// The key text that every call uses, read from the settings each time.
    static std::string keyString();
};

} // namespace halvek
