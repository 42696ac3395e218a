#pragma once
// An RSA key pair made for a test (1024 bits, quick to make); the code under test sees only
// the public half, the test decrypts and signs with the private one.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>
#include <optional>
#include <string>

class RsaTestKey {
public:
    RsaTestKey() : key_(EVP_RSA_gen(1024), &EVP_PKEY_free) {}

    bool Made() const { return key_ != nullptr; }

    std::string PublicPem() const {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key_.get());
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        std::string pem(data, static_cast<std::size_t>(size));
        BIO_free(bio);
        return pem;
    }

    // Nothing when the text was not made with the public half (PKCS#1 v1.5 padding).
    std::optional<std::string> Decrypt(const std::string& cipher) const {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key_.get(), nullptr);
        EVP_PKEY_decrypt_init(ctx);
        EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
        std::string out(256, '\0');
        std::size_t size = out.size();
        const bool ok =
            EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(out.data()), &size,
                             reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size()) == 1;
        EVP_PKEY_CTX_free(ctx);
        if (!ok)
            return std::nullopt;
        return out.substr(0, size);
    }

    // A SHA-256 signature of `data`.
    std::string Sign(const std::string& data) const {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key_.get());
        std::size_t size = 0;
        EVP_DigestSign(ctx, nullptr, &size, reinterpret_cast<const unsigned char*>(data.data()), data.size());
        std::string out(size, '\0');
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(out.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.data()), data.size());
        EVP_MD_CTX_free(ctx);
        return out.substr(0, size);
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
};
