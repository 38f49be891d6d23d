/*
 * Encrypts and decrypts through OpenSSL. The text forms convert to and from Base64 around the byte
 * forms, these add or split off the IV, the `IV` forms fetch the key from the settings, and all
 * end in `RunCipher`. It keeps no state between calls, so data can be read back only while the
 * setting yields the same key.
 */
#include "foundation/prefs/aes_encryptor.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "engine/storage/settings.h"
#include "engine/text/utf8.h"

namespace halvek {
namespace {

enum class CipherDirection { Decrypt, Encrypt };

Bytes RunCipher(CipherDirection direction, ByteView input, ByteView key, ByteView iv) {
    if (key.size() != AesEncryptor::keySize)
        throw std::invalid_argument("The AES key must be 16 bytes long.");
    if (iv.size() != AesEncryptor::IvLength) throw std::invalid_argument("The IV must be 16 bytes long.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes of input become 32
    // in a buffer of 36. The resize below cuts off what was not used.
    Bytes output(input.size() + AesEncryptor::IvLength);
    int body = 0;
    int tail = 0;
    // The order matters: a null context stops the chain at once, and the final step writes behind
    // the `body` bytes of the update. When decrypting, it also checks and strips the padding.
    const bool succeeded =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                          direction == CipherDirection::Encrypt) &&
        EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail);
    if (!succeeded) throw std::runtime_error("The data is damaged or was encrypted with another key.");
    output.resize(body + tail);
    return output;
}

// Decoding and encoding again replaces malformed sequences, so callers get well-formed UTF-8.
std::string ValidUtf8(ByteView bytes) {
    return EncodeUtf8(DecodeUtf8(TextOf(bytes)));
}

} // namespace

std::string AesEncryptor::keyString() {
    // Counts bytes, not characters. A longer text is cut to its first 16 bytes; a shorter one
    // stays short and makes `RunCipher` throw.
    return Settings::GetString("encryption.keyString").substr(0, keySize);
}

Bytes AesEncryptor::GenerateIV() {
    Bytes iv(IvLength);
    if (RAND_bytes(iv.data(), IvLength) != 1) throw std::runtime_error("No random bytes are available.");
    return iv;
}

Bytes AesEncryptor::Encrypt(ByteView buffer) {
    Bytes output = GenerateIV();
    // `output` holds just the IV here and must not grow until the cipher has read it. 20 bytes of
    // input end up as 16 + 32 = 48.
    const Bytes ciphertext = EncryptIV(buffer, output);
    output.insert(output.end(), ciphertext.begin(), ciphertext.end());
    return output;
}

Bytes AesEncryptor::Decrypt(ByteView buffer) {
    // Keeps the split below within the buffer. An IV alone passes but fails in `RunCipher`, since
    // even empty input encrypts to one block of padding.
    if (buffer.size() < IvLength) throw std::runtime_error("The data is too short to hold an IV.");
    return DecryptIV(buffer.subspan(IvLength), buffer.first(IvLength));
}

Bytes AesEncryptor::EncryptIV(ByteView buffer, ByteView IV) {
    return EncryptKeyIV(buffer, BytesOf(keyString()), IV);
}
Bytes AesEncryptor::DecryptIV(ByteView buffer, ByteView IV) {
    return DecryptKeyIV(buffer, BytesOf(keyString()), IV);
}

Bytes AesEncryptor::EncryptKeyIV(ByteView buffer, ByteView key, ByteView IV) {
    return RunCipher(CipherDirection::Encrypt, buffer, key, IV);
}

Bytes AesEncryptor::DecryptKeyIV(ByteView buffer, ByteView key, ByteView IV) {
    return RunCipher(CipherDirection::Decrypt, buffer, key, IV);
}

std::string AesEncryptor::Encrypt(std::string_view unencrypted) {
    return Base64::Encode(Encrypt(BytesOf(unencrypted)));
}
std::string AesEncryptor::DecryptString(const Encrypted& encrypted) {
    return ValidUtf8(Decrypt(encrypted.View()));
}

std::string AesEncryptor::EncryptIV(std::string_view unencrypted, ByteView vector) {
    return Base64::Encode(EncryptIV(BytesOf(unencrypted), vector));
}

std::string AesEncryptor::DecryptIV(std::string_view encrypted, ByteView vector) {
    return ValidUtf8(DecryptIV(Base64::Decode(encrypted), vector));
}

} // namespace halvek
