/*
 * Seals short secrets with a key held in a file and opens them again. Both Protect and Unprotect
 * first go through LoadKey, which reads the key file once and keeps the key in key_ for the life
 * of the object. Protect may create a missing file, by way of CreateKeyFile; Unprotect may not,
 * since a fresh key could open nothing sealed earlier. An empty keyPath_ makes both return
 * nothing.
 */
#include "app/secretstore.h"

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// `key` is assigned only after a full read of the right length, so a failure leaves it as it was.
// O_NOFOLLOW refuses a path whose last part is a symbolic link.
bool ReadKeyFile(const std::string& path, std::string& key)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // One byte more than a key: a file that is too long fills it and fails the length check below.
    std::string bytes(crypto_secretbox_KEYBYTES + 1, '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got != crypto_secretbox_KEYBYTES)
        return false;  // missing, short or too long: not our key
    bytes.resize(got);
    key = std::move(bytes);
    return true;
}

// Writes a fresh random key to a temporary file and links it into place, so
// the key file appears complete or not at all; a key made at the same time by
// another copy of the program wins and is read back.
bool CreateKeyFile(const std::string& path)
{
    // The folder (and its parents) may not exist yet: made private.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), S_IRWXU);
    // In the same folder as the key file, because a hard link cannot cross file systems.
    std::string temp = path + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_secretbox_keygen(key);
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    size_t done = 0;
    while (ok && done < sizeof key) {
        ssize_t n = ::write(fd, key + done, sizeof key - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += static_cast<size_t>(n);
    }
    sodium_memzero(key, sizeof key);
    // The bytes must be on disk before the link gives them their final name.
    ok = ok && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // Unlike rename, link does not replace an existing file; EEXIST means another key is already
    // there, and the caller reads that one.
    if (ok && ::link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST)
        ok = false;
    ::unlink(temp.c_str());
    return ok;
}

}  // namespace

KeyFileSecretStore::KeyFileSecretStore(std::string keyPath) : keyPath_(std::move(keyPath))
{
    // sodium_init gives 1 when it has already run, so only a negative result is a failure.
    if (sodium_init() < 0)
        keyPath_.clear();  // no usable crypto: nothing can be protected
}

KeyFileSecretStore::~KeyFileSecretStore()
{
    if (!key_.empty())
        sodium_memzero(key_.data(), key_.size());
}

bool KeyFileSecretStore::LoadKey(bool create)
{
    if (!key_.empty())
        return true;
    if (keyPath_.empty())
        return false;
    if (ReadKeyFile(keyPath_, key_))
        return true;
    if (!create || access(keyPath_.c_str(), F_OK) == 0)
        return false;  // never replace an existing (even broken) key file
    // The key is read back rather than taken from CreateKeyFile, since the file may hold another
    // copy's key.
    return CreateKeyFile(keyPath_) && ReadKeyFile(keyPath_, key_);
}

std::optional<std::string> KeyFileSecretStore::Protect(const std::string& secret)
{
    if (!LoadKey(true))
        return std::nullopt;
    // Layout: nonce, then authentication tag and ciphertext. A 10-byte secret takes 24 + 16 + 10 =
    // 50 bytes, which become 68 Base64 characters.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size());
    unsigned char* nonce = sealed.data();
    // A nonce must not repeat under one key; a random one of this size needs no stored counter.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nonce,
                          reinterpret_cast<const unsigned char*>(key_.data()));
    std::string text(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

std::optional<std::string> KeyFileSecretStore::Unprotect(const std::string& protectedText)
{
    if (protectedText.empty() || !LoadKey(false))
        return std::nullopt;
    // Decoded Base64 is shorter than its text, so the text's size is room enough.
    std::vector<unsigned char> sealed(protectedText.size());
    size_t length = 0;
    if (sodium_base642bin(sealed.data(), sealed.size(), protectedText.data(), protectedText.size(), nullptr,
                          &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    // Keeps the two subtractions below from wrapping. Exactly this length is valid: it is a sealed
    // empty secret, returned as an empty string rather than nothing.
    if (length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const unsigned char* nonce = sealed.data();
    const size_t boxLength = length - crypto_secretbox_NONCEBYTES;
    std::string secret(boxLength - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, boxLength, nonce,
                                   reinterpret_cast<const unsigned char*>(key_.data())) != 0)
        return std::nullopt;
    return secret;
}
