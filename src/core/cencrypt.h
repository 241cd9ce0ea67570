#pragma once

#include <QByteArray>
#include <QString>

#include <string>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// AES block cipher for 128-bit blocks and 128-, 192- or 256-bit keys. The
// rounds are libcrypto's; this class only keeps the keyed contexts so that
// callers can work block by block (ECB: every block on its own).
class rijndael
{
public:
    rijndael();
    virtual ~rijndael();

    rijndael(const rijndael &) = delete;
    rijndael &operator=(const rijndael &) = delete;

    // Key bytes in order; `keyBits` 128, 192 or 256. False (and no key) for
    // any other length.
    bool setKey(const unsigned char *key, int keyBits);

    // One 16-byte block. Nothing is written before a key was set.
    bool encryptBlock(const unsigned char *in, unsigned char *out);
    bool decryptBlock(const unsigned char *in, unsigned char *out);

    // `blocks` consecutive 16-byte blocks, each on its own.
    bool encryptBlocks(const unsigned char *in, unsigned char *out, int blocks);
    bool decryptBlocks(const unsigned char *in, unsigned char *out, int blocks);

    static const char *algorithmName() { return "rijndael"; }

    // 4, 6 or 8 once keyed, 0 before.
    int keyLengthWords() const { return m_keyLengthWords; }

private:
    bool run(EVP_CIPHER_CTX *context, const unsigned char *in, unsigned char *out, int blocks);
    void reset();

    int m_keyLengthWords = 0;
    EVP_CIPHER_CTX *m_encrypt = nullptr;
    EVP_CIPHER_CTX *m_decrypt = nullptr;
};

// Protection of files on disk: AES-256 in ECB mode with the plaintext padded
// by spaces to a whole number of blocks, plus a few small transforms (XOR
// with a repeating key, bit rotation, hexadecimal text).
//
// Paths are 8-bit strings in the local encoding (QFile::encodeName).
//
// The file key is a setting ("Security/FileAesKey" in Config.ini) whose
// default is kDefaultFileAesKey; only its first 32 characters are the key.
//
// The plain working copy of a protected file (decryptToTemp) is an
// owner-only file with an unguessable name in the temporary folder; the
// helper remembers which copy belongs to which protected file until
// encryptFromTemp writes it back and deletes it.
class CEncrypt
{
public:
    CEncrypt() = default;
    ~CEncrypt() = default;

    static constexpr int kAesKeyBytes = 32;
    // 60 characters of letters, digits and underscores.
    static const char kDefaultFileAesKey[];
    // 15 letters, the repeating key that scrambles file names.
    static const char kFileNameXorKey[];
    static const char kFileAesKeySetting[];   // "Security/FileAesKey"

    // The configured file key (the default when the setting is absent).
    static std::string fileAesKey();
    // The repeating key of tempFileName.
    static const char *fileNameXorKey() { return kFileNameXorKey; }

    // ---- AES in memory ----
    // Pads with spaces (0x20) up to a multiple of 16 (nothing when already a
    // multiple) and encrypts each block on its own. `ok` is false when the
    // key has fewer than 32 bytes.
    static QByteArray aesEncrypt(const QByteArray &plain, const std::string &key, bool *ok = nullptr);
    // Decrypts each block; the space padding stays (the format cannot tell
    // it from spaces that ended the original). A length that is not a
    // multiple of 16 was not made by aesEncrypt and is refused.
    static QByteArray aesDecrypt(const QByteArray &cipher, const std::string &key, bool *ok = nullptr);

    // ---- files ----
    // Mode 0: AES as above, from file to file. Any other mode: xorFile.
    // False when the input cannot be read, the key is too short or the
    // output cannot be written; the output is replaced only when complete.
    static bool encryptFile(const std::string &inPath, const std::string &key,
                            const std::string &outPath, int mode);
    static bool decryptFile(const std::string &inPath, const std::string &key,
                            const std::string &outPath, int mode);

    // The plain working copy of `path`: decrypted with the file key unless
    // `nameOnly`, in which case an empty copy is reserved for the caller to
    // fill. Returns its path, or an empty string when the protected file
    // could not be decrypted (no copy is left behind then).
    static std::string decryptToTemp(const std::string &path, bool nameOnly);
    // Encrypts the working copy of `path` back over `path` and deletes the
    // copy. False when there is no copy, when the encryption fails (the copy
    // is kept then, so nothing is lost) or when the copy cannot be deleted.
    static bool encryptFromTemp(const std::string &path);

    // The scrambled name of a file: the part after the last backslash (a
    // forward slash is not a separator), XOR-ed with kFileNameXorKey, in
    // lowercase hex plus ".bin", in the temporary folder. It depends only on
    // the name and names the working copies' family; the copies themselves
    // carry a random part as well.
    static std::string tempFileName(const std::string &path);

    // ---- small transforms ----
    // Output byte i = input byte i XOR key byte (i mod key length). False for
    // an empty key or a file that cannot be read or written.
    static bool xorFile(const std::string &inPath, const std::string &key, const std::string &outPath);
    // Writes strlen(text) scrambled bytes to `out` (no terminator) and
    // returns that count; -1 (nothing written) for an empty key.
    static int xorString(const char *text, const char *key, char *out);
    // Every byte rotated by one bit; each undoes the other.
    static bool rotateFileLeft(const std::string &inPath, const std::string &outPath);
    static bool rotateFileRight(const std::string &inPath, const std::string &outPath);

    static int hexDigitValue(char c);
    // Two hex characters per byte; other characters count as 0. An odd
    // length is refused (`ok` false, empty result).
    static QByteArray hexToBytes(const std::string &hex, bool *ok = nullptr);
    static std::string bytesToHex(const unsigned char *bytes, int count);
};
