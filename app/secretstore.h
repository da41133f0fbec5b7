#pragma once
// SecretStore: protects short secrets (the passwords of saved accounts) at
// rest. A protected secret is a text that only this system user on this
// machine can turn back into the secret; anyone else (another user, another
// machine, a restored backup) gets nothing back.
//
// KeyFileSecretStore is the implementation: authenticated encryption
// (libsodium's crypto_secretbox, XSalsa20-Poly1305) under a random per-user
// key kept in a key file of mode 0600 next to the settings file. The
// protected text is the standard Base64 (with padding) of nonce + sealed box.
// The key file is made on the first Protect; Unprotect never makes one.
#include <optional>
#include <string>

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The protected text of the secret; nothing when it cannot be protected
    // (the caller must then not store the secret at all).
    virtual std::optional<std::string> Protect(const std::string& secret) = 0;
    // The secret of a protected text; nothing when the text was not made
    // with this store's key or was altered.
    virtual std::optional<std::string> Unprotect(const std::string& protectedText) = 0;
};

class KeyFileSecretStore : public SecretStore {
public:
    explicit KeyFileSecretStore(std::string keyPath);
    ~KeyFileSecretStore() override;

    std::optional<std::string> Protect(const std::string& secret) override;
    std::optional<std::string> Unprotect(const std::string& protectedText) override;

    const std::string& KeyPath() const { return keyPath_; }

private:
    bool LoadKey(bool create);

    std::string keyPath_;
    std::string key_;  // empty until loaded
};
