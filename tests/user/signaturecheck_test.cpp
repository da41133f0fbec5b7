// The installer's signature check: a detached Ed25519 signature over the
// whole file, against the key the check was given.
#include "user/signaturecheck.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A fresh key pair for each object, so two objects in one test give a key that the check knows and
// one that it does not.
struct KeyPair {
    KeyPair()
    {
        // sodium_init gives 0 the first time and 1 when the library is already set up, so the
        // second pair of a test passes here too; only -1 is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(publicKey.data(), secretKey);
    }
    std::vector<unsigned char> Sign(const std::string& content) const
    {
        std::vector<unsigned char> signature(crypto_sign_BYTES);
        // The length pointer may be null because a detached signature fills exactly
        // crypto_sign_BYTES, the size reserved above.
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(content.data()),
                             content.size(), secretKey);
        return signature;
    }
    std::array<unsigned char, SignatureCheck::KEY_BYTES> publicKey{};
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
};

}  // namespace

TEST(SignatureCheck, OnlyTheSignatureOfTheWholeFileByTheKeyPasses)
{
    char tmpl[] = "/tmp/tolvenmark-signature-XXXXXX";
    const std::string folder = ::mkdtemp(tmpl);
    const std::string file = folder + "/TolvenmarkUpdate";
    // 100008 bytes, so the signature of the first 1000 in the table below covers a real part of
    // the file and not the whole.
    const std::string content = std::string(100000, 'i') + "nstaller";
    std::ofstream(file, std::ios::binary) << content;
    const std::string empty = folder + "/empty";
    // Opening the stream is what creates the file; nothing is written to it.
    std::ofstream(empty, std::ios::binary).flush();
    const std::string link = folder + "/link";
    ASSERT_EQ(0, ::symlink(file.c_str(), link.c_str()));

    const KeyPair release;
    const KeyPair other;
    const Ed25519SignatureCheck check(release.publicKey);
    std::vector<unsigned char> flipped = release.Sign(content);
    // The length stays right, so this case can only be refused by the verification itself.
    flipped[10] ^= 1;
    std::vector<unsigned char> longer = release.Sign(content);
    // The leading bytes are still a valid signature; only the extra byte at the end can make the
    // check refuse it.
    longer.push_back(0);

    struct Case {
        const char* what;
        std::string path;
        std::vector<unsigned char> signature;
        bool passes;
    };
    // The rows for the empty file and the link carry signatures that match the bytes read through
    // those paths, so the refusal has to come from what the path is, not from the signature.
    const Case cases[] = {
        {"signed by the key", file, release.Sign(content), true},
        {"signed by another key", file, other.Sign(content), false},
        {"one bit changed", file, flipped, false},
        {"signature of a part", file, release.Sign(content.substr(0, 1000)), false},
        {"no signature", file, {}, false},
        {"signature with a byte more", file, longer, false},
        {"missing file", folder + "/missing", release.Sign(content), false},
        {"empty file", empty, release.Sign(""), false},
        {"link to the file", link, release.Sign(content), false},
        {"a folder", folder, release.Sign(content), false},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    for (const Case& c : cases)
        EXPECT_EQ(c.passes, check.Verify(c.path, c.signature)) << c.what;
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(SignatureCheck, TheBuiltInKeyIsAValidKey)
{
    ASSERT_GE(sodium_init(), 0);
    unsigned char curve[crypto_scalarmult_curve25519_BYTES];
    // Converting fails for bytes that are no point of the curve.
    EXPECT_EQ(0, crypto_sign_ed25519_pk_to_curve25519(curve, ReleasePublicKey().data()));
}
