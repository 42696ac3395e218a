#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Thin wrappers over OpenSSL for the service requests: digests, MACs, the request
// cipher and the key wrap. Binary values travel as std::string of bytes.
namespace engine::crypto {

// Raised when OpenSSL refuses an operation (bad key, bad input); the text says which.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The 32-byte SHA-256 digest of `data`.
std::string Sha256(std::string_view data);
// The 32-byte HMAC-SHA-256 of `data` under `key`.
std::string HmacSha256(std::string_view key, std::string_view data);

// AES-256 in CBC mode with PKCS#7 padding. `key` must be 32 bytes and `iv` 16.
std::string Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Nothing when the padding or the length is wrong.
std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                            std::string_view iv);

// Encrypts `plain` with the RSA public key in PEM form (SubjectPublicKeyInfo)
// with PKCS#1 v1.5 padding. Throws CryptoError when the key
// cannot be read or the text is too long for it.
std::string RsaPkcs1Encrypt(std::string_view publicKeyPem, std::string_view plain);
// Checks an RSA PKCS#1 v1.5 SHA-256 signature of `data` with the PEM public key;
// false for a wrong signature or an unreadable key.
bool RsaPkcs1VerifySha256(std::string_view publicKeyPem, std::string_view data, std::string_view signature);

// `count` bytes from the operating system's cryptographic random source.
std::string RandomBytes(std::size_t count);

std::string Base64Encode(std::string_view bytes);
// Standard alphabet with padding; whitespace is not allowed. Nothing for bad input.
std::optional<std::string> Base64Decode(std::string_view text);
// Lower-case hexadecimal.
std::string HexEncode(std::string_view bytes);
std::optional<std::string> HexDecode(std::string_view text);

}  // namespace engine::crypto
