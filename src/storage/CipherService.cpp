/*
 * Computes MD5 digests and encrypts and decrypts byte strings with AES through OpenSSL. Encrypt
 * and Decrypt both get their contexts from CipherFor, which derives a key and initialisation
 * vector on the first use of a password and keeps them in a map. Contexts are reused between
 * calls, so each operation starts by resetting its context. Bad input to Decrypt comes back as a
 * failure, while an error in the library itself, or a value too large to encrypt, ends the
 * program.
 */
#include "storage/CipherService.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "storage/TextEncoding.h"

namespace ww::storage {

namespace {

// The deleters let unique_ptr release each OpenSSL object with its matching free function.
struct MdDeleter {
    void operator()(EVP_MD* p) const { EVP_MD_free(p); }
};
struct MdCtxDeleter {
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
struct CipherDeleter {
    void operator()(EVP_CIPHER* p) const { EVP_CIPHER_free(p); }
};
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t IV_BYTES = 16;
constexpr std::size_t BLOCK_BYTES = 16;
// EVP lengths are ints; no saved value comes near this.
constexpr std::size_t MAX_BYTES = std::size_t(1) << 30;

// Failures of the library itself (out of memory, a missing default provider) are not
// something the game can play on from: the saved state would be unreadable either way.
[[noreturn]] void Fatal(const char* what) {
    std::fprintf(stderr, "wordwheel: OpenSSL failed: %s\n", what);
    std::abort();
}

// Passes a pointer through or ends the program, so the members initialised with it below are not
// null and need no later checks.
template <class T>
T* Check(T* p, const char* what) {
    if (!p) Fatal(what);
    return p;
}

}  // namespace

// Fetched once per service, because an explicit fetch searches the library's providers and is
// costly to repeat for each operation.
struct CipherService::Algorithms {
    std::unique_ptr<EVP_MD, MdDeleter> md5{Check(EVP_MD_fetch(nullptr, "MD5", nullptr), "MD5")};
    std::unique_ptr<EVP_MD, MdDeleter> sha1{Check(EVP_MD_fetch(nullptr, "SHA1", nullptr), "SHA1")};
    std::unique_ptr<EVP_CIPHER, CipherDeleter> aes{
        Check(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), "AES-256-CBC")};
    // The one digest object, reused for every digest.
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> hash{Check(EVP_MD_CTX_new(), "EVP_MD_CTX_new")};
};

// Contexts with the key schedule in place; each operation only resets the IV.
struct CipherService::Cipher {
    // Kept apart from the contexts because CBC changes the chaining value inside a context as
    // blocks go through; this copy is what each operation starts from.
    std::array<unsigned char, IV_BYTES> iv{};
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> encryptor{
        Check(EVP_CIPHER_CTX_new(), "EVP_CIPHER_CTX_new")};
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter> decryptor{
        Check(EVP_CIPHER_CTX_new(), "EVP_CIPHER_CTX_new")};
};

CipherService::CipherService(const Settings::DerivationSalt& salt)
    : derivationSalt(salt), algorithms(std::make_unique<Algorithms>()) {}

// Defined here, where Cipher and Algorithms are complete types; the unique_ptr members could not
// destroy them from the header.
CipherService::~CipherService() = default;

std::string CipherService::Md5Hex(std::string_view bytes) {
    EVP_MD_CTX* ctx = algorithms->hash.get();
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    // The init call also clears whatever the previous digest left in the shared context, so no
    // separate reset is needed.
    if (EVP_DigestInit_ex2(ctx, algorithms->md5.get(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1)
        Fatal("MD5");
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    // The high half of each byte comes first: 0x3F gives "3f". The 16 bytes of an MD5 digest make
    // 32 digits.
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0xF]);
    }
    return out;
}

// Returns the cached pair of contexts for a password, or derives it. Each Cipher is held by
// pointer in a map without eviction, so the returned reference stays valid while the service
// lives.
CipherService::Cipher& CipherService::CipherFor(std::string_view password) {
    if (auto it = rijndaelDict.find(password); it != rijndaelDict.end()) return *it->second;

    std::array<unsigned char, KEY_BYTES + IV_BYTES> material;
    // One derivation fills all 48 bytes: the first 32 are the AES key and the last 16 the
    // initialisation vector. Changing the order, the lengths or the iteration count would make
    // existing ciphertext unreadable.
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), derivationSalt.data(),
                          int(derivationSalt.size()), PBKDF2_ITERATIONS, algorithms->sha1.get(),
                          int(material.size()), material.data()) != 1)
        Fatal("PBKDF2");
    auto cipher = std::make_unique<Cipher>();
    std::copy(material.begin() + KEY_BYTES, material.end(), cipher->iv.begin());
    if (EVP_EncryptInit_ex2(cipher->encryptor.get(), algorithms->aes.get(), material.data(),
                            cipher->iv.data(), nullptr) != 1 ||
        EVP_DecryptInit_ex2(cipher->decryptor.get(), algorithms->aes.get(), material.data(),
                            cipher->iv.data(), nullptr) != 1)
        Fatal("AES key setup");
    return *rijndaelDict.emplace(std::string(password), std::move(cipher)).first->second;
}

std::string CipherService::Encrypt(std::string_view password, std::span<const std::uint8_t> plain) {
    // EVP takes lengths as int, so the limit has to be checked before the size is converted below.
    if (plain.size() > MAX_BYTES) Fatal("a value too large to encrypt");
    Cipher& cipher = CipherFor(password);
    EVP_CIPHER_CTX* ctx = cipher.encryptor.get();
    // Padding adds 1 to 16 bytes, so one extra block is enough: 10 bytes of plaintext become 16,
    // and 16 become 32.
    std::vector<std::uint8_t> out(plain.size() + BLOCK_BYTES);
    int written = 0, final = 0;
    // Null for the cipher and the key keeps the ones already set and resets only the vector.
    // Without this the first block would be chained to the end of the previous value, and Decrypt
    // could not restore it.
    if (EVP_EncryptInit_ex2(ctx, nullptr, nullptr, cipher.iv.data(), nullptr) != 1 ||
        EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx, out.data() + written, &final) != 1)
        Fatal("AES encryption");
    out.resize(std::size_t(written + final));
    return ToBase64(out);
}

ReadResult<std::vector<std::uint8_t>> CipherService::Decrypt(std::string_view password,
                                                             std::string_view base64) {
    using Result = ReadResult<std::vector<std::uint8_t>>;
    auto bytes = FromBase64(base64);
    if (!bytes) return Result::Failure("not Base64 text");
    // Tested before CipherFor, so malformed text costs no key derivation: 24 bytes are refused, 32
    // go on. The size limit also keeps the conversion to int below in range.
    if (bytes->empty() || bytes->size() % BLOCK_BYTES != 0 || bytes->size() > MAX_BYTES)
        return Result::Failure("the ciphertext is not a whole number of AES blocks");
    Cipher& cipher = CipherFor(password);
    EVP_CIPHER_CTX* ctx = cipher.decryptor.get();
    // EVP may need up to one block more than the input while it decrypts, so the buffer is larger
    // than the final plaintext.
    std::vector<std::uint8_t> out(bytes->size() + BLOCK_BYTES);
    int written = 0, final = 0;
    if (EVP_DecryptInit_ex2(ctx, nullptr, nullptr, cipher.iv.data(), nullptr) != 1 ||
        EVP_DecryptUpdate(ctx, out.data(), &written, bytes->data(), int(bytes->size())) != 1)
        Fatal("AES decryption");
    // The padding can be checked only at the last block, so this is where a wrong key or damaged
    // data usually shows. It is an expected outcome and is reported to the caller instead of going
    // to Fatal.
    if (EVP_DecryptFinal_ex(ctx, out.data() + written, &final) != 1) {
        // The failed call leaves an entry in OpenSSL's error queue for this thread; clearing it
        // keeps later error checks from picking it up.
        ERR_clear_error();
        return Result::Failure("the padding check failed (damaged, or written under other salts)");
    }
    // Drops the padding and the spare room. For 4 bytes of plaintext in one block, the update call
    // holds the block back and writes 0 bytes, and the final call writes 4.
    out.resize(std::size_t(written + final));
    return out;
}

}  // namespace ww::storage
