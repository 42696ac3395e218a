/*
 * Wraps OpenSSL for hashing, AES, RSA and random bytes, and does Base64 and hex by hand, with
 * binary data held in strings. Both AES directions run through Cipher, and both RSA functions get
 * their key from ReadPublicKey. Failures take two paths: Fail throws when an operation cannot be
 * carried out, while decryption, verification and decoding report bad data as nothing or false. No
 * state is kept here between calls, and OpenSSL's error queue is emptied on failure so that a
 * later call does not meet old entries.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/Hex.h"

namespace engine::crypto {
namespace {

// Free is a template argument, so the deleter holds no data, and the owning pointers below release
// their object on early returns and throws alike.
template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, Deleter<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>>;
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX, EVP_MD_CTX_free>>;

// BIO_free returns an int, which does not match the void signature Deleter asks for, so this drops
// the result.
void BioFree(BIO* b) {
    BIO_free(b);
}
using Bio = std::unique_ptr<BIO, Deleter<BIO, BioFree>>;

// The bytes are not copied or null-terminated, so callers pass the size separately and keep the
// view alive.
const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

[[noreturn]] void Fail(const char* what) {
    ERR_clear_error();
    throw CryptoError(what);
}

// Returns null for a key that is missing, oversized, unparsable or not RSA; the callers decide
// whether that throws or counts as false.
PKey ReadPublicKey(std::string_view pem) {
    // The upper bound also keeps the size within int for the cast below.
    if (pem.empty() || pem.size() > 64 * 1024)
        return nullptr;
    // This BIO reads the caller's memory in place, so the view must stay valid until the parse is
    // done.
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio)
        return nullptr;
    PKey key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    ERR_clear_error();
    // PEM can hold other key types, such as EC, on which the callers' RSA padding calls would
    // fail.
    if (key && EVP_PKEY_base_id(key.get()) != EVP_PKEY_RSA)
        return nullptr;
    return key;
}

// Success goes through `ok` because an empty result can be valid: one block of pure padding
// decrypts to an empty string.
std::string Cipher(bool encrypt, std::string_view in, std::string_view key, std::string_view iv, bool* ok) {
    // OpenSSL takes these two as bare pointers and reads 32 and 16 bytes, so a shorter view would
    // be read past its end.
    if (key.size() != 32 || iv.size() != 16)
        Fail("AES-256-CBC needs a 32-byte key and a 16-byte IV");
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        Fail("AES-256-CBC could not start");
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 32 become
    // 48.
    std::string out(in.size() + 16, '\0');
    int written = 0;
    int last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The final step writes after the bytes already produced; when decrypting, it also checks the
    // padding and rejects a partial block. On failure the partial output is dropped.
    if (EVP_CipherUpdate(ctx.get(), o, &written, Bytes(in), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), o + written, &last) != 1) {
        ERR_clear_error();
        *ok = false;
        return {};
    }
    *ok = true;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::string Sha256(std::string_view data) {
    std::string out(32, '\0');
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(out.data()), &size,
                   EVP_sha256(), nullptr) != 1)
        Fail("SHA-256 failed");
    return out;
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    std::string out(32, '\0');
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(data), data.size(),
              reinterpret_cast<unsigned char*>(out.data()), &size))
        Fail("HMAC-SHA-256 failed");
    return out;
}

std::string Aes256CbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    bool ok = false;
    std::string out = Cipher(true, plain, key, iv, &ok);
    if (!ok)
        Fail("AES-256-CBC encryption failed");
    return out;
}

std::optional<std::string> Aes256CbcDecrypt(std::string_view cipher, std::string_view key,
                                            std::string_view iv) {
    bool ok = false;
    std::string out = Cipher(false, cipher, key, iv, &ok);
    if (!ok)
        return std::nullopt;
    return out;
}

std::string RsaPkcs1Encrypt(std::string_view publicKeyPem, std::string_view plain) {
    PKey key = ReadPublicKey(publicKeyPem);
    if (!key)
        Fail("the RSA public key cannot be read");
    PKeyCtx ctx(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::size_t size = 0;
    // With a null output this call only reports the room needed, for example 256 bytes for a
    // 2048-bit key.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &size, Bytes(plain), plain.size()) != 1)
        Fail("RSA encryption failed");
    std::string out(size, '\0');
    if (EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &size, Bytes(plain),
                         plain.size()) != 1)
        Fail("RSA encryption failed");
    // The second call stores the length really written in `size`, which may be below the first
    // estimate.
    out.resize(size);
    return out;
}

bool RsaPkcs1VerifySha256(std::string_view publicKeyPem, std::string_view data, std::string_view signature) {
    PKey key = ReadPublicKey(publicKeyPem);
    if (!key)
        return false;
    MdCtx ctx(EVP_MD_CTX_new());
    // Belongs to the digest context, so it must not be freed separately.
    EVP_PKEY_CTX* pctx = nullptr;
    // The order matters: `pctx` is set by the init call. Only 1 means a match, since errors can
    // come back as negative numbers, which would count as true.
    const bool ok =
        ctx && EVP_DigestVerifyInit(ctx.get(), &pctx, EVP_sha256(), nullptr, key.get()) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) == 1 &&
        EVP_DigestVerify(ctx.get(), Bytes(signature), signature.size(), Bytes(data), data.size()) == 1;
    ERR_clear_error();
    return ok;
}

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    // A zero count skips OpenSSL and gives an empty string.
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        Fail("the random source failed");
    return out;
}

std::string Base64Encode(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs under two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // The unsigned casts stop bytes above 127 from spreading sign bits over their neighbours.
        // "Man" packs to 0x4D616E and comes out as "TWFu".
        const uint32_t v = (uint32_t{static_cast<unsigned char>(bytes[i])} << 16) |
                           (uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left gives two characters and "==" ("M" is "TQ=="); two give three and "=" ("Ma" is
    // "TWE=").
    if (rest > 0) {
        uint32_t v = uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
        if (rest == 2)
            v |= uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    // Empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool lastGroup = i + 4 == text.size();
        int pad = 0;
        uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding counts only in the last two places of the final group; elsewhere '=' fails
            // as an unknown character. The shift keeps the earlier digits in position.
            if (c == '=' && lastGroup && j >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            const int d = value(c);
            if (d < 0 || pad > 0)
                return std::nullopt;
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // "TQ==" gives v = 0x4D0000 with two pads, so only the first byte, "M", is written.
        out += static_cast<char>((v >> 16) & 0xFF);
        if (pad < 2)
            out += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1)
            out += static_cast<char>(v & 0xFF);
    }
    return out;
}

std::string HexEncode(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be negative, and b >> 4 would then index before the table.
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<std::string> HexDecode(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigitValue(text[i]);
        const int lo = HexDigitValue(text[i + 1]);
        // One bad digit rejects the whole text. For "4d", 4 * 16 + 13 gives 77, the letter "M".
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

}  // namespace engine::crypto
