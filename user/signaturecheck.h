#pragma once
// SignatureCheck: whether a downloaded installer comes from the maker. The
// program's check is a detached Ed25519 signature (64 bytes, libsodium's
// crypto_sign_detached over the whole file) verified against the release
// key built into the program; tests give a key of their own.
#include <array>
#include <string>
#include <vector>

class SignatureCheck {
public:
    static constexpr std::size_t KEY_BYTES = 32;
    static constexpr std::size_t SIGNATURE_BYTES = 64;

    virtual ~SignatureCheck() = default;
    // True only when the file at `path` is a non-empty regular file (not a
    // link) whose signature is `signature`.
    virtual bool Verify(const std::string& path, const std::vector<unsigned char>& signature) const = 0;
};

class Ed25519SignatureCheck : public SignatureCheck {
public:
    explicit Ed25519SignatureCheck(const std::array<unsigned char, KEY_BYTES>& publicKey) : key(publicKey) {}
    bool Verify(const std::string& path, const std::vector<unsigned char>& signature) const override;

private:
    std::array<unsigned char, KEY_BYTES> key;
};

// The public half of the release key that signs the program's installers.
const std::array<unsigned char, SignatureCheck::KEY_BYTES>& ReleasePublicKey();
