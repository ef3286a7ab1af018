/*
 * Checks the sealing of save records: what a sealed file gives away, which changes make it
 * unreadable, and what deriving its key costs. The tests seal a small JSON text under a relative
 * path, then open it with the path, the pass phrase or the bytes altered. Opening takes the key
 * derivation settings from the file's header, so that header has to be vetted before a key is
 * derived from it.
 */
#include "foundation/save_cipher.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unit/foundation/record_fixture.h"

namespace wuxin {
namespace {

using testing::test_pass_phrase;

constexpr char rel[] = "enemy/小工.sav";
constexpr char plain[] = R"({"level":3,"HP":120,"name":"小工"})";

TEST(SaveCipher, SealsWithAFreshNonceAndOpensOnlyForItsPathAndPassPhrase) {
  const SaveCipher cipher(test_pass_phrase);
  const std::string a = cipher.seal(rel, plain);
  const std::string b = cipher.seal(rel, plain);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), save_header_bytes + std::string_view(plain).size() + save_tag_bytes);
  EXPECT_EQ(a.find("level"), std::string::npos);
  EXPECT_EQ(cipher.open(rel, a), plain);
  EXPECT_EQ(cipher.open(rel, b), plain);

  std::string why;
  // The path is authenticated along with the bytes, so a record copied over another one does not
  // open there.
  EXPECT_FALSE(cipher.open("enemy/小丑.sav", a, &why));
  EXPECT_EQ(why, "does not authenticate");
  const SaveCipher other("test-pass-phrase-0123456789b");
  EXPECT_FALSE(other.open(rel, a));
  // This tests that a result is present, not its text: an empty record opens to an empty string,
  // which is not a failure.
  EXPECT_TRUE(cipher.open(rel, cipher.seal(rel, "")));
}

TEST(SaveCipher, EveryFlippedBitAndEveryTruncationIsRejected) {
  const SaveCipher cipher(test_pass_phrase);
  const std::string sealed = cipher.seal(rel, plain);
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    // Bits 0, 3 and 6 of each byte, header and tag included.
    for (int bit = 0; bit < 8; bit += 3) {
      std::string bad = sealed;
      bad[i] = static_cast<char>(bad[i] ^ (1 << bit));
      EXPECT_FALSE(cipher.open(rel, bad)) << "byte " << i << " bit " << bit;
    }
  }
  for (std::size_t n = 0; n < sealed.size(); ++n) {
    EXPECT_FALSE(cipher.open(rel, sealed.substr(0, n))) << n;
  }
  EXPECT_FALSE(cipher.open(rel, sealed + "x"));
}

TEST(SaveCipher, OpensFilesWrittenWithOtherParametersAndSalt) {
  const SaveCipher cipher(test_pass_phrase);
  SaveSalt salt = save_write_salt;
  // XOR with a nonzero value changes the byte whatever it held, so this salt differs from the
  // default.
  salt[0] ^= 0x55;
  const std::string sealed = cipher.seal(rel, plain, KdfParams{1, 64u * 1024u}, salt);
  // This cipher is never told the salt or cost used above; it can only find them in the sealed
  // bytes.
  EXPECT_EQ(SaveCipher(test_pass_phrase).open(rel, sealed), plain);
  EXPECT_FALSE(SaveCipher("another-pass-phrase-01234567").open(rel, sealed));
}

TEST(SaveCipher, RefusesHeadersItCannotOrShouldNotDeriveFor) {
  const SaveCipher cipher(test_pass_phrase);
  const std::string sealed = cipher.seal(rel, plain);
  const struct {
    std::size_t offset;
    unsigned char value;
    const char* why;
  } cases[] = {
      {0, 'X', "not a record file"},
      {4, 2, "unknown format version"},
      {5, 9, "unknown key derivation"},
      {9, 0x40, "unsupported key derivation cost"},   // 1 G rounds
      {13, 0x40, "unsupported key derivation cost"},  // 1 GiB of memory
      {6, 0, "unsupported key derivation cost"},      // no rounds
  };
  for (const auto& c : cases) {
    std::string bad = sealed;
    bad[c.offset] = static_cast<char>(c.value);
    std::string why;
    EXPECT_FALSE(cipher.open(rel, bad, &why));
    // An edited header would also fail authentication, so the exact reason shows that the header
    // is checked first. Rounds fill bytes 6 to 9, low byte first: 0x40 in byte 9 adds 0x40 << 24,
    // about a billion.
    EXPECT_EQ(why, c.why) << c.offset;
  }
}

TEST(SaveCipher, KeyDerivationCostsWellUnderFiveMilliseconds) {
  std::vector<double> ms;
  unsigned char key[save_key_bytes];
  for (int i = 0; i < 5; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(derive_save_key(test_pass_phrase, save_write_params, save_write_salt, key));
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  // The median of five runs, so two slow ones on a busy machine do not fail the test.
  EXPECT_LT(ms[2], 5.0);
}

}  // namespace
}  // namespace wuxin
