// The cryptography of the encrypted preference store, built only on published standards
// through OpenSSL 3 EVP: MD5 digests, and AES-256-CBC with PKCS#7 padding under a key and
// initialisation vector derived from a password with PBKDF2-HMAC-SHA1 (1000 iterations,
// 48 bytes: key then IV), ciphertext as Base64.
//
// Deriving costs about 2 ms, so every password's cipher is derived once and kept for the
// life of the service (one per encrypted key of the game; never evicted). Not thread-safe:
// the game calls it from the main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/ReadResult.h"
#include "storage/Settings.h"

namespace ww::storage {

class CipherService {
  public:
    static constexpr int PBKDF2_ITERATIONS = 1000;

    explicit CipherService(const Settings::DerivationSalt& derivationSalt);
    ~CipherService();
    CipherService(const CipherService&) = delete;
    CipherService& operator=(const CipherService&) = delete;

    // 32 lowercase hexadecimal digits.
    std::string Md5Hex(std::string_view bytes);
    // Base64 of the ciphertext (never empty: an empty plaintext is one block of padding).
    std::string Encrypt(std::string_view password, std::span<const std::uint8_t> plain);
    // Fails for text that is not Base64, not whole blocks, or fails the padding check
    // (damaged, or written under other salts).
    ReadResult<std::vector<std::uint8_t>> Decrypt(std::string_view password,
                                                  std::string_view base64);

    std::size_t CachedCiphers() const { return rijndaelDict.size(); }

  private:
    struct Cipher;
    Cipher& CipherFor(std::string_view password);

    Settings::DerivationSalt derivationSalt;
    struct Algorithms;
    std::unique_ptr<Algorithms> algorithms;  // fetched once: MD5, SHA-1, AES-256-CBC
    std::map<std::string, std::unique_ptr<Cipher>, std::less<>> rijndaelDict;
};

}  // namespace ww::storage
