/*
 * Verifies a file's detached Ed25519 signature with libsodium. Verify maps the whole file, passes
 * its bytes to the library and drops the mapping on return. A file that cannot be opened or mapped
 * gives false, just as a wrong signature does.
 */
#include "user/signaturecheck.h"

#include <sodium.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Maps a file read-only for the time of one check.
class MappedFile {
public:
    explicit MappedFile(const std::string& path)
    {
        // O_NOFOLLOW fails the open if the path's last component is a symbolic link; links in
        // earlier folders are still followed.
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat status {};
        // mmap refuses a zero length, so an empty file leaves data null, as a directory does.
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
            return;
        size = static_cast<std::size_t>(status.st_size);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED)
            data = static_cast<const unsigned char*>(mapped);
    }
    ~MappedFile()
    {
        // After an early return in the constructor data is null, yet fd may still need closing.
        if (data)
            ::munmap(const_cast<unsigned char*>(data), size);
        if (fd >= 0)
            ::close(fd);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data = nullptr;
    std::size_t size = 0;

private:
    int fd = -1;
};

}  // namespace

bool Ed25519SignatureCheck::Verify(const std::string& path, const std::vector<unsigned char>& signature) const
{
    // The size goes first because libsodium reads a fixed length from the bare pointer.
    // sodium_init returns 1 on repeat calls, so only negatives are failures.
    if (signature.size() != SIGNATURE_BYTES || sodium_init() < 0)
        return false;
    MappedFile file(path);
    if (!file.data)
        return false;
    return crypto_sign_verify_detached(signature.data(), file.data, file.size, key.data()) == 0;
}

const std::array<unsigned char, SignatureCheck::KEY_BYTES>& ReleasePublicKey()
{
    // The release key's public half (its secret half never enters the
    // repository; releases are signed where it is kept).
    static const std::array<unsigned char, SignatureCheck::KEY_BYTES> key = {
        0x00, 0xa5, 0x2c, 0xb9, 0xb1, 0xec, 0x2a, 0xc4, 0x6a, 0xf2, 0x01, 0x8c, 0x1d, 0xa8, 0xee, 0x15,
        0x85, 0x35, 0xc8, 0x36, 0x89, 0x41, 0x86, 0xd0, 0xaf, 0xc0, 0x89, 0x64, 0x68, 0x41, 0x3b, 0x78,
    };
    return key;
}
