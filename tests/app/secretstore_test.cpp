// Saved passwords at rest: only the same key opens them, nothing else does,
// and the clear text never appears in the protected form.
#include "app/secretstore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// SetUp and TearDown run around each test, so a key file left by one test can't affect the next.
class SecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the six X characters in place, so the template must be a writable
        // array, not a literal.
        char tmpl[] = "/tmp/tolvenmark-secret-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string dir;
};

TEST_F(SecretStoreTest, RoundTripWithTheSameKey)
{
    KeyFileSecretStore store(dir + "/account.key");
    // The secrets cover separator and percent characters, multi-byte UTF-8 and a text of 300
    // bytes.
    for (const std::string& secret :
         std::vector<std::string>{"s3cret", "p:a;s%s", "wachtwoord \xC3\xA9\xE2\x82\xAC", std::string(300, 'x')}) {
        const auto sealed = store.Protect(secret);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(sealed->find(secret), std::string::npos);
        EXPECT_EQ(sealed->find_first_of(":;"), std::string::npos);
        // A second store reading the same key file opens it too.
        KeyFileSecretStore again(dir + "/account.key");
        EXPECT_EQ(again.Unprotect(*sealed), secret);
    }
}

TEST_F(SecretStoreTest, KeyFileIsPrivate)
{
    KeyFileSecretStore store(dir + "/new/folder/account.key");
    // The first Protect makes the key; without it there would be no folder or file to inspect.
    ASSERT_TRUE(store.Protect("x"));
    struct stat info {};
    ASSERT_EQ(stat((dir + "/new/folder").c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps just the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat((dir + "/new/folder/account.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
}

TEST_F(SecretStoreTest, NothingOpensWithoutTheKey)
{
    KeyFileSecretStore mine(dir + "/mine.key");
    const auto sealed = mine.Protect("s3cret");
    ASSERT_TRUE(sealed);

    KeyFileSecretStore other(dir + "/other.key");
    // Gives this store a valid key first, so the refusal below comes from a wrong key and not from
    // an absent one.
    ASSERT_TRUE(other.Protect("warm-up"));  // makes the other key
    EXPECT_FALSE(other.Unprotect(*sealed));

    KeyFileSecretStore missing(dir + "/missing.key");
    EXPECT_FALSE(missing.Unprotect(*sealed));
    EXPECT_NE(access((dir + "/missing.key").c_str(), F_OK), 0) << "reading must not make a key";

    std::string altered = *sealed;
    // Swaps one character in the middle; the choice between A and B guarantees that the text
    // really changes.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(mine.Unprotect(altered));
    for (const std::string junk : {"", "not base64!", "czNjcmV0", "AAAA"})
        EXPECT_FALSE(mine.Unprotect(junk)) << junk;
}

TEST_F(SecretStoreTest, BrokenKeyFileIsNeitherUsedNorReplaced)
{
    const std::string path = dir + "/account.key";
    // Writes a 5-byte key file where a proper key has 32 bytes. Protect must fail, and the size
    // must still be 5 afterwards.
    FILE* f = fopen(path.c_str(), "w");
    fputs("short", f);
    fclose(f);
    KeyFileSecretStore store(path);
    EXPECT_FALSE(store.Protect("s3cret"));
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_size, 5);
}

}  // namespace
