/*
 * Computes MD5 and SHA-1 digests and runs DES through OpenSSL's EVP interface. The digest
 * functions chain a temporary Digest: construct, add, finish. Both DES directions share one
 * function that differs only in a flag, and a failed library call ends in an Error through Check.
 */
#include "engine/base/crypto.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>

#include "engine/base/codec.h"
#include "engine/base/error.h"

namespace engine {

namespace {

constexpr size_t kFileChunk = 64 * 1024;

// The EVP calls checked here return 1 for success.
void Check(int status) {
    if (status != 1) throw Error("the cryptographic library failed");
}

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

/// A digest that is being computed.
class Digest {
public:
    // `context_` has its initializer at its declaration, so it exists before this body runs.
    explicit Digest(const EVP_MD* kind) { Check(EVP_DigestInit_ex(context_.get(), kind, nullptr)); }

    Digest& Add(std::string_view bytes) {
        Check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
        return *this;
    }

    // The last read usually comes up short and fails, yet its bytes count, hence the look at
    // gcount: 100000 bytes arrive as 65536 and 34464.
    Digest& AddFile(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        char chunk[kFileChunk];
        while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) Add({chunk, Narrow<size_t>(stream.gcount())});
        // Only reaching the end of the file is success. A file that did not open never gets there,
        // so it throws instead of giving the digest of nothing.
        if (stream.bad() || !stream.eof()) throw Error("cannot read {0}", file);
        return *this;
    }

    // Call it once, at the end: a finished context takes no more data until it is initialized
    // again.
    std::string Finish() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        Check(EVP_DigestFinal_ex(context_.get(), digest, &size));
        return {digest, digest + size};
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context_{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

// Triple DES under one key three times over is single DES, and needs no legacy provider.
std::string Des(std::string_view blocks, std::string_view key, bool encrypt) {
    // OpenSSL gets the key as a bare pointer and reads 24 bytes, so a shorter key would make it
    // read past the end.
    if (key.size() != kDesBlockSize) throw Error("a DES key has 8 bytes, not {0}", key.size());
    if (blocks.size() % kDesBlockSize != 0) throw Error("{0} bytes are not whole DES blocks", blocks.size());
    std::string tripleKey = std::string(key).append(key).append(key);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Check(EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, Unsigned(tripleKey), nullptr, encrypt));
    // With padding, encryption would add a block and decryption would hold the last one back.
    // Without it, whole blocks come out in full from the one update: 16 bytes in, 16 out, and no
    // final call.
    Check(EVP_CIPHER_CTX_set_padding(context.get(), 0));

    std::string result(blocks.size(), '\0');
    int written = 0;
    Check(EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(result.data()), &written, Unsigned(blocks),
                           Narrow<int>(blocks.size())));
    return result;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5()).Add(bytes).Finish(); }
std::string Md5Hex(std::string_view bytes) { return HexEncode(Md5(bytes)); }
std::string Md5OfFile(const std::filesystem::path& file) { return Digest(EVP_md5()).AddFile(file).Finish(); }

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1()).Add(bytes).Finish(); }
std::string Sha1Hex(std::string_view bytes) { return HexEncode(Sha1(bytes)); }
std::string Sha1OfFile(const std::filesystem::path& file) { return Digest(EVP_sha1()).AddFile(file).Finish(); }

std::string DesEncrypt(std::string_view blocks, std::string_view key) { return Des(blocks, key, true); }
std::string DesDecrypt(std::string_view blocks, std::string_view key) { return Des(blocks, key, false); }

}  // namespace engine
