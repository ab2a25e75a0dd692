/*
 * Tests the cipher beneath the preference layer on raw bytes: a service holds one derivation salt,
 * derives a cipher from it and a password, and keeps that cipher for later calls.
 */
#include "storage/CipherService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ww::storage {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

const Settings::DerivationSalt SALT = *Settings::ParseDerivationSalt("a3d682f680499553dbca76e8d0");

TEST(CipherService, DerivesOneCipherPerPasswordAndReusesIt) {
    CipherService service(SALT);
    std::string first = service.Encrypt("password-a", Bytes("value"));
    for (int i = 0; i < 5; ++i) {
        // Equal text on every round shows that no chaining state carries over from one call to the
        // next. With the first call, eleven calls share one cached cipher.
        EXPECT_EQ(service.Encrypt("password-a", Bytes("value")), first);
        EXPECT_EQ(service.Decrypt("password-a", first).value(), Bytes("value"));
    }
    EXPECT_EQ(service.CachedCiphers(), 1u);
    EXPECT_NE(service.Encrypt("password-b", Bytes("value")), first);
    EXPECT_EQ(service.CachedCiphers(), 2u);
}

// A failed padding check must leave the cached cipher as good as new.
TEST(CipherService, FailedDecryptionDoesNotSpoilTheCachedCipher) {
    CipherService service(SALT);
    // Nineteen bytes span two blocks, so leftover state from the failed calls below would show.
    std::string good = service.Encrypt("p", Bytes("0123456789abcdefXYZ"));
    EXPECT_FALSE(service.Decrypt("p", "AAAAAAAAAAAAAAAAAAAAAA==").ok());
    // Three decoded bytes are no whole block, a different failure from the padding one above.
    EXPECT_FALSE(service.Decrypt("p", "AAAA").ok());
    EXPECT_EQ(service.Decrypt("p", good).value(), Bytes("0123456789abcdefXYZ"));
    EXPECT_EQ(service.Encrypt("p", Bytes("0123456789abcdefXYZ")), good);
}

TEST(CipherService, TextFromAnotherDerivationSaltDoesNotDecrypt) {
    CipherService ours(SALT);
    // Differs from SALT in the last digit alone.
    CipherService theirs(*Settings::ParseDerivationSalt("a3d682f680499553dbca76e8d1"));
    int decrypted = 0;
    for (int i = 0; i < 20; ++i) {
        std::string text = theirs.Encrypt("p", Bytes("value " + std::to_string(i)));
        auto read = ours.Decrypt("p", text);
        // Decryption with the wrong key can pass the padding check by chance, so a success counts
        // only if the bytes match too.
        decrypted += read.ok() && read.value() == Bytes("value " + std::to_string(i));
    }
    EXPECT_EQ(decrypted, 0);
}

TEST(CipherService, Md5MatchesTheStandardVectors) {
    CipherService service(SALT);
    EXPECT_EQ(service.Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(service.Md5Hex(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");
}

}  // namespace
}  // namespace ww::storage
