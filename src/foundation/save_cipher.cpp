/*
 * Seals a record's text into an authenticated file image and opens it again, with keys derived
 * from a pass phrase. The constructor copies the pass phrase into guarded memory and derives the
 * writing key at once. seal() and open() then ask key_for(), which hands out that key or goes to a
 * process-wide memo behind a mutex. Both build the same associated data, header then path, so the
 * two must change together. open() takes cost and salt from the file itself, so files sealed with
 * other parameters still open while these stay within the bounds.
 */
#include "foundation/save_cipher.h"

#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace wuxin {

namespace {

constexpr char magic[4] = {'W', 'X', 'S', 'V'};
constexpr unsigned char format_version = 1;
constexpr unsigned char kdf_argon2id = 1;
constexpr std::size_t nonce_bytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// Files naming a costlier derivation are refused, so a hostile header cannot stall the game.
constexpr std::uint32_t max_ops = 8;
// 16 MiB, 32 times the 512 KiB new files use. seal() does not check these bounds, so a writing
// cost raised past them would give files that open() refuses.
constexpr std::uint32_t max_mem_bytes = 16u * 1024u * 1024u;
// Keys of foreign (params, salt) pairs past this many are derived each time, not kept.
constexpr std::size_t max_memo_entries = 32;

// 4 + 1 + 1 + 4 + 4 + 16 + 24 = 54 bytes. The class header spells the sizes as plain numbers
// without including libsodium; a mismatch stops the build here.
static_assert(save_header_bytes == 4 + 1 + 1 + 4 + 4 + save_salt_bytes + nonce_bytes);
static_assert(save_tag_bytes == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(save_key_bytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// The static local runs sodium_init() once, even with several threads, and keeps its result, so
// after a failure later calls throw too. Only a negative status is an error: 1 means already
// initialised.
void ensure_sodium() {
  static const int status = sodium_init();
  if (status < 0) throw std::runtime_error("libsodium failed to initialise");
}

// Lowest byte first whatever the machine's own order: 524288 (0x00080000) is stored as 00 00 08
// 00.
void put_u32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The cast comes before the shift because a byte would otherwise be promoted to signed int, where
// a top byte of 0x80 or more shifted by 24 does not fit.
std::uint32_t get_u32(const unsigned char* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}

const unsigned char* bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

// Secret bytes in guarded, locked memory that is wiped when freed and read-only once filled.
class SaveCipher::SecretKey {
 public:
  template <typename Fill>
  SecretKey(std::size_t size, Fill&& fill) : size_(size) {
    // An empty pass phrase still gets one byte of memory, while size_ stays 0.
    data_ = static_cast<unsigned char*>(sodium_malloc(size == 0 ? 1 : size));
    if (!data_) throw std::bad_alloc();
    // A constructor that throws never reaches the destructor, so the memory is freed by hand here.
    if (!fill(data_)) {
      sodium_free(data_);
      throw std::runtime_error("key derivation refused its parameters");
    }
    sodium_mprotect_readonly(data_);
  }
  SecretKey(const SecretKey&) = delete;
  SecretKey& operator=(const SecretKey&) = delete;
  ~SecretKey() { sodium_free(data_); }

  const unsigned char* data() const { return data_; }
  std::size_t size() const { return size_; }
  // The sizes must match first, as sodium_memcmp reads size_ bytes from both; its time does not
  // depend on where they differ.
  bool same_as(const SecretKey& o) const {
    return size_ == o.size_ && (size_ == 0 || sodium_memcmp(data_, o.data_, size_) == 0);
  }

 private:
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
};

namespace {

using SecretKey = SaveCipher::SecretKey;

// A refusal by crypto_pwhash, for bad parameters or too little memory, surfaces as the exception
// SecretKey's constructor throws.
std::shared_ptr<const SecretKey> derive(const SecretKey& pass, const KdfParams& params,
                                        const SaveSalt& salt) {
  return std::make_shared<const SecretKey>(save_key_bytes, [&](unsigned char* out) {
    return crypto_pwhash(out, save_key_bytes, reinterpret_cast<const char*>(pass.data()),
                         pass.size(), salt.data(), params.ops, params.mem_bytes,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
  });
}

// The derivation is a pure function of its inputs, so one memo serves the whole process.
std::shared_ptr<const SecretKey> memo_key(const std::shared_ptr<const SecretKey>& pass,
                                          const KdfParams& params, const SaveSalt& salt) {
  struct Entry {
    std::shared_ptr<const SecretKey> pass;
    KdfParams params;
    SaveSalt salt;
    std::shared_ptr<const SecretKey> key;
  };
  static std::mutex mutex;
  static std::vector<Entry> entries;

  // Held through the derivation too: threads asking for the same new key derive it once, while
  // those asking for another key wait.
  const std::lock_guard lock(mutex);
  for (const Entry& e : entries) {
    if (e.params == params && e.salt == salt && e.pass->same_as(*pass)) return e.key;
  }
  // If this throws, nothing is stored and the lock is released, so a later call tries again.
  auto key = derive(*pass, params, salt);
  if (entries.size() < max_memo_entries) entries.push_back({pass, params, salt, key});
  return key;
}

}  // namespace

bool derive_save_key(std::string_view pass_phrase, const KdfParams& params, const SaveSalt& salt,
                     unsigned char (&key)[save_key_bytes]) {
  ensure_sodium();
  return crypto_pwhash(key, save_key_bytes, pass_phrase.data(), pass_phrase.size(), salt.data(),
                       params.ops, params.mem_bytes, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

SaveCipher::SaveCipher(std::string_view pass_phrase) {
  ensure_sodium();
  pass_ = std::make_shared<const SecretKey>(pass_phrase.size(), [&](unsigned char* out) {
    std::memcpy(out, pass_phrase.data(), pass_phrase.size());
    return true;
  });
  // Derived here so that records with the usual parameters need neither the memo nor its lock
  // later. It needs pass_ to be set first.
  write_key_ = memo_key(pass_, save_write_params, save_write_salt);
}

SaveCipher::~SaveCipher() = default;

std::shared_ptr<const SaveCipher::SecretKey> SaveCipher::key_for(const KdfParams& params,
                                                                 const SaveSalt& salt) const {
  if (params == save_write_params && salt == save_write_salt) return write_key_;
  return memo_key(pass_, params, salt);
}

std::string SaveCipher::seal(std::string_view rel, std::string_view plain, const KdfParams& params,
                             const SaveSalt& salt) const {
  const auto key = key_for(params, salt);
  // Sized for the whole file up front: 100 bytes of text give 54 + 100 + 16 = 170.
  std::string out(save_header_bytes + plain.size() + save_tag_bytes, '\0');
  auto* h = reinterpret_cast<unsigned char*>(out.data());
  std::memcpy(h, magic, 4);
  h[4] = format_version;
  h[5] = kdf_argon2id;
  put_u32(h + 6, params.ops);
  put_u32(h + 10, params.mem_bytes);
  std::memcpy(h + 14, salt.data(), save_salt_bytes);
  unsigned char* nonce = h + 14 + save_salt_bytes;
  randombytes_buf(nonce, nonce_bytes);

  // Copied only once the header is complete, nonce included, since open() authenticates the header
  // as stored.
  std::string ad(out.data(), save_header_bytes);
  ad.append(rel);
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(h + save_header_bytes, &written, bytes(plain),
                                             plain.size(), bytes(ad), ad.size(), nullptr, nonce,
                                             key->data());
  out.resize(save_header_bytes + static_cast<std::size_t>(written));
  return out;
}

bool SaveCipher::sealed_as_written(std::string_view sealed) {
  if (sealed.size() < save_header_bytes) return false;
  // The first 30 header bytes, up to and including the salt. The nonce after them is left out
  // because it differs with each seal.
  unsigned char h[14 + save_salt_bytes];
  std::memcpy(h, magic, 4);
  h[4] = format_version;
  h[5] = kdf_argon2id;
  put_u32(h + 6, save_write_params.ops);
  put_u32(h + 10, save_write_params.mem_bytes);
  std::memcpy(h + 14, save_write_salt.data(), save_salt_bytes);
  return std::memcmp(bytes(sealed), h, sizeof h) == 0;
}

std::optional<std::string> SaveCipher::open(std::string_view rel, std::string_view sealed,
                                            std::string* why) const {
  const auto fail = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // At least 54 + 16 = 70 bytes, the size of a sealed empty text. The header reads and the
  // subtraction that sizes plain below rely on this.
  if (sealed.size() < save_header_bytes + save_tag_bytes) return fail("too short for a record");
  const unsigned char* h = bytes(sealed);
  if (std::memcmp(h, magic, 4) != 0) return fail("not a record file");
  if (h[4] != format_version) return fail("unknown format version");
  if (h[5] != kdf_argon2id) return fail("unknown key derivation");
  const KdfParams params{get_u32(h + 6), get_u32(h + 10)};
  // Checked before deriving, because the header is not authenticated until the decryption, which
  // itself needs the derived key.
  if (params.ops < crypto_pwhash_argon2id_OPSLIMIT_MIN || params.ops > max_ops ||
      params.mem_bytes < crypto_pwhash_argon2id_MEMLIMIT_MIN || params.mem_bytes > max_mem_bytes) {
    return fail("unsupported key derivation cost");
  }
  SaveSalt salt;
  std::memcpy(salt.data(), h + 14, save_salt_bytes);
  const unsigned char* nonce = h + 14 + save_salt_bytes;

  std::shared_ptr<const SecretKey> key;
  try {
    key = key_for(params, salt);
  } catch (const std::exception&) {
    return fail("key derivation failed");
  }

  std::string ad(sealed.substr(0, save_header_bytes));
  ad.append(rel);
  const std::string_view cipher = sealed.substr(save_header_bytes);
  std::string plain(cipher.size() - save_tag_bytes, '\0');
  unsigned long long plain_len = 0;
  // A wrong pass phrase, a changed ciphertext byte and a different path all fail here with the
  // same reason, and the output buffer is dropped.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()),
                                                 &plain_len, nullptr, bytes(cipher), cipher.size(),
                                                 bytes(ad), ad.size(), nonce, key->data()) != 0) {
    return fail("does not authenticate");
  }
  plain.resize(static_cast<std::size_t>(plain_len));
  return plain;
}

}  // namespace wuxin
