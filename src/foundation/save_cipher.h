#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace wuxin {

// Layout of a record file (integers little-endian):
//   "WXSV" | version u8 | kdf id u8 | kdf ops u32 | kdf memory bytes u32 | salt[16] | nonce[24]
//   | XChaCha20-Poly1305 ciphertext of the JSON text, with its 16-byte tag
// The associated data is the header followed by the record's relative path, so a file edited,
// cut short or copied over another record never opens.
struct KdfParams {
  std::uint32_t ops = 0;
  std::uint32_t mem_bytes = 0;
  friend bool operator==(const KdfParams&, const KdfParams&) = default;
};

inline constexpr std::size_t save_salt_bytes = 16;
inline constexpr std::size_t save_key_bytes = 32;
inline constexpr std::size_t save_header_bytes = 4 + 1 + 1 + 4 + 4 + save_salt_bytes + 24;
inline constexpr std::size_t save_tag_bytes = 16;
using SaveSalt = std::array<unsigned char, save_salt_bytes>;

// What new files are written with: argon2id at a cost far below a frame.
inline constexpr KdfParams save_write_params{2, 512u * 1024u};
// The pass phrase is the secret; the salt only separates this format from any other use of it.
inline constexpr SaveSalt save_write_salt{'w', 'u', 'x', 'i', 'n', '.', 's', 'a',
                                          'v', 'e', '.', 's', 'a', 'l', 't', '1'};

// Keys are derived once per (pass phrase, parameters, salt) in the process and kept in locked
// memory; every SaveCipher with the same pass phrase shares them. seal() and open() may be
// called from any thread.
class SaveCipher {
 public:
  explicit SaveCipher(std::string_view pass_phrase);
  SaveCipher(const SaveCipher&) = delete;
  SaveCipher& operator=(const SaveCipher&) = delete;
  ~SaveCipher();

  // A fresh nonce every call, so sealing the same text twice gives different bytes. Other
  // parameters than the writing ones are for tests and for moving to a costlier derivation.
  std::string seal(std::string_view rel, std::string_view plain,
                   const KdfParams& params = save_write_params,
                   const SaveSalt& salt = save_write_salt) const;
  // The plain text, or nothing when the bytes are not a record sealed for rel with this pass
  // phrase. why (if given) receives a short reason that never contains key material.
  std::optional<std::string> open(std::string_view rel, std::string_view sealed,
                                  std::string* why = nullptr) const;

  // Whether sealed starts with the header seal() writes today (format, derivation, salt), so
  // that sealing its text again would change nothing but the nonce.
  static bool sealed_as_written(std::string_view sealed);

  class SecretKey;

 private:
  std::shared_ptr<const SecretKey> key_for(const KdfParams& params, const SaveSalt& salt) const;

  std::shared_ptr<const SecretKey> pass_;
  std::shared_ptr<const SecretKey> write_key_;
};

// The uncached derivation, for measuring its cost. False when libsodium refuses the parameters.
bool derive_save_key(std::string_view pass_phrase, const KdfParams& params, const SaveSalt& salt,
                     unsigned char (&key)[save_key_bytes]);

}  // namespace wuxin
