#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/unit/engine/crypto/RsaTestKey.h"

namespace {

using namespace engine::crypto;

std::string Hex(std::string_view text) {
    return *HexDecode(text);
}

TEST(CryptoTest, Sha256MatchesThePublishedVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) EXPECT_EQ(HexEncode(Sha256(c.input)), c.digest) << c.input.substr(0, 20);
}

TEST(CryptoTest, HmacSha256MatchesTheRfc4231Vectors) {
    struct Case {
        std::string key;
        std::string data;
        const char* mac;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexEncode(HmacSha256(c.key, c.data)), c.mac) << c.data.substr(0, 20);
}

TEST(CryptoTest, Aes256CbcMatchesTheNistVectorAndPadsWithPkcs7) {
    const std::string key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = Hex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string cipher = Aes256CbcEncrypt(plain, key, iv);
    ASSERT_EQ(cipher.size(), 48u) << "two blocks of text and one whole block of padding";
    EXPECT_EQ(HexEncode(cipher.substr(0, 32)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(Aes256CbcDecrypt(cipher, key, iv), plain);
    for (const std::string text : {"", "a", "fifteen bytes!!", "sixteen bytes!!!"}) {
        const std::string c = Aes256CbcEncrypt(text, key, iv);
        EXPECT_EQ(c.size(), (text.size() / 16 + 1) * 16) << text;
        EXPECT_EQ(Aes256CbcDecrypt(c, key, iv), text);
    }
}

TEST(CryptoTest, Aes256CbcRefusesBadKeysAndBrokenCiphertexts) {
    const std::string key(32, 'k');
    const std::string iv(16, '\0');
    EXPECT_THROW(Aes256CbcEncrypt("x", std::string(31, 'k'), iv), CryptoError);
    EXPECT_THROW(Aes256CbcEncrypt("x", key, std::string(8, '\0')), CryptoError);
    std::string cipher = Aes256CbcEncrypt("a message of some length", key, iv);
    EXPECT_FALSE(Aes256CbcDecrypt(cipher.substr(0, cipher.size() - 1), key, iv)) << "not whole blocks";
    EXPECT_FALSE(Aes256CbcDecrypt(cipher, std::string(32, 'j'), iv)) << "wrong key, so bad padding";
}

TEST(CryptoTest, Base64AndHexFollowRfc4648) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\x00\xfe", 3), "/wD+"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes) << text;
    }
    for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9", "Zg=a"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    EXPECT_EQ(HexEncode(std::string("\x01\xab\xff", 3)), "01abff");
    EXPECT_EQ(HexDecode("01ABff"), std::string("\x01\xab\xff", 3));
    for (const char* bad : {"0", "0g", "zz"}) EXPECT_FALSE(HexDecode(bad)) << bad;
}

TEST(CryptoTest, RsaEncryptsForTheHolderOfThePrivateKeyAndVerifiesItsSignatures) {
    const RsaTestKey pair;
    ASSERT_TRUE(pair.Made());
    const std::string pem = pair.PublicPem();
    const std::string a = RsaPkcs1Encrypt(pem, "k3y!?");
    const std::string b = RsaPkcs1Encrypt(pem, "k3y!?");
    EXPECT_EQ(a.size(), 128u);
    EXPECT_NE(a, b) << "PKCS#1 v1.5 padding is random";
    EXPECT_EQ(pair.Decrypt(a), "k3y!?");
    EXPECT_EQ(pair.Decrypt(b), "k3y!?");

    const std::string signature = pair.Sign("the reply");
    EXPECT_TRUE(RsaPkcs1VerifySha256(pem, "the reply", signature));
    EXPECT_FALSE(RsaPkcs1VerifySha256(pem, "the replY", signature));
    std::string flipped = signature;
    flipped[10] = static_cast<char>(flipped[10] ^ 1);
    EXPECT_FALSE(RsaPkcs1VerifySha256(pem, "the reply", flipped));
    EXPECT_FALSE(RsaPkcs1VerifySha256("not a key", "the reply", signature));
}

TEST(CryptoTest, RsaRefusesUnreadableKeysAndTooLongTexts) {
    const RsaTestKey pair;
    const std::string pem = pair.PublicPem();
    std::string broken = pem;
    broken[40] = broken[40] == 'A' ? 'B' : 'A';
    for (const std::string& bad : {std::string(), std::string("null"), broken, pem.substr(0, pem.size() / 2)})
        EXPECT_THROW(RsaPkcs1Encrypt(bad, "k"), CryptoError) << bad;
    EXPECT_THROW(RsaPkcs1Encrypt(pem, std::string(118, 'x')), CryptoError)
        << "at most 117 bytes fit a 1024-bit key";
    EXPECT_NO_THROW(RsaPkcs1Encrypt(pem, std::string(117, 'x')));
}

TEST(CryptoTest, RandomBytesComeInTheAskedNumberAndDiffer) {
    EXPECT_EQ(RandomBytes(0), "");
    const std::string a = RandomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, RandomBytes(32));
}

}  // namespace
