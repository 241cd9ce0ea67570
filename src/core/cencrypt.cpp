/*
 * Encrypts and decrypts files with AES-256 in ECB mode through libcrypto, which is loaded at run
 * time, and offers XOR, bit rotation and hex helpers. rijndael keeps one encrypt and one decrypt
 * context, both keyed by setKey. aesEncrypt and aesDecrypt key a fresh rijndael on every call. The
 * file functions read a whole file, transform it in memory and replace the output only once it is
 * complete. decryptToTemp and encryptFromTemp share g_copies under g_copiesMutex, so
 * encryptFromTemp succeeds only after decryptToTemp has registered a copy for the same path.
 */
#include "cencrypt.h"

#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtDebug>

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <cstring>
#include <functional>
#include <memory>

// ---------------------------------------------------------------- libcrypto

namespace {

// libcrypto, loaded when a cipher is first keyed. Linked, it was loaded and
// relocated at every start for files most runs never protect.
struct Crypto
{
    // Each pointer takes its type from the OpenSSL declaration, so calls through it are checked
    // against the header even though they are resolved by name at run time.
    decltype(&EVP_aes_128_ecb) aes128;
    decltype(&EVP_aes_192_ecb) aes192;
    decltype(&EVP_aes_256_ecb) aes256;
    decltype(&EVP_CIPHER_CTX_new) newContext;
    decltype(&EVP_CIPHER_CTX_free) freeContext;
    decltype(&EVP_EncryptInit_ex) encryptInit;
    decltype(&EVP_DecryptInit_ex) decryptInit;
    decltype(&EVP_CIPHER_CTX_set_padding) setPadding;
    decltype(&EVP_CipherUpdate) update;
};

template <typename Function>
bool resolve(QLibrary &library, const char *symbol, Function &function)
{
    // QLibrary::resolve gives null for a symbol the library lacks, and that null becomes the
    // function's failure result.
    function = reinterpret_cast<Function>(library.resolve(symbol));
    if (!function)
        qWarning() << "CEncrypt: missing" << symbol << "in" << library.fileName();
    return function != nullptr;
}

// The functions, or null when the library (of the major version the
// console was built against) or one of them is missing; the reason is
// logged once. Callable from any thread.
const Crypto *crypto()
{
    // A function-local static is initialized once even under concurrent first calls. The lambda
    // therefore runs at most once, logs its failure once, and every later call returns the same
    // pointer, or the same null.
    static const std::unique_ptr<Crypto> loaded = [] {
        // Kept loaded for the rest of the run: the functions point into it.
        static QLibrary library(QStringLiteral("crypto"), OPENSSL_SHLIB_VERSION);
        auto functions = std::make_unique<Crypto>();
        if (!library.load()) {
            qWarning() << "CEncrypt: libcrypto does not load:" << library.errorString();
            return std::unique_ptr<Crypto>();
        }
        // Each later line calls resolve before testing ok, so resolving goes on after a failure
        // and every missing symbol is logged, not only the first.
        bool ok = resolve(library, "EVP_aes_128_ecb", functions->aes128);
        ok = resolve(library, "EVP_aes_192_ecb", functions->aes192) && ok;
        ok = resolve(library, "EVP_aes_256_ecb", functions->aes256) && ok;
        ok = resolve(library, "EVP_CIPHER_CTX_new", functions->newContext) && ok;
        ok = resolve(library, "EVP_CIPHER_CTX_free", functions->freeContext) && ok;
        ok = resolve(library, "EVP_EncryptInit_ex", functions->encryptInit) && ok;
        ok = resolve(library, "EVP_DecryptInit_ex", functions->decryptInit) && ok;
        ok = resolve(library, "EVP_CIPHER_CTX_set_padding", functions->setPadding) && ok;
        ok = resolve(library, "EVP_CipherUpdate", functions->update) && ok;
        // A partly resolved set is dropped, so callers see either every function or null.
        return ok ? std::move(functions) : std::unique_ptr<Crypto>();
    }();
    return loaded.get();
}

} // namespace

// ---------------------------------------------------------------- rijndael

rijndael::rijndael() = default;

rijndael::~rijndael()
{
    reset();
}

void rijndael::reset()
{
    // Contexts exist only once the library has loaded.
    if (m_encrypt || m_decrypt) {
        // A context exists only if crypto() returned non-null in setKey, so this dereference has
        // the library behind it. One of the two may still be null when the second newContext
        // failed, and EVP_CIPHER_CTX_free ignores null.
        crypto()->freeContext(m_encrypt);
        crypto()->freeContext(m_decrypt);
    }
    m_encrypt = nullptr;
    m_decrypt = nullptr;
    m_keyLengthWords = 0;
}

bool rijndael::setKey(const unsigned char *key, int keyBits)
{
    // Resetting first means any false return below leaves the object unkeyed, with keyLengthWords
    // 0, instead of keeping an older key.
    reset();
    if (keyBits != 128 && keyBits != 192 && keyBits != 256)
        return false;
    const Crypto *evp = crypto();
    if (!key || !evp)
        return false;
    // The ternary picks 128 or 192 explicitly, so any other value reaching this line means 256.
    const EVP_CIPHER *cipher = keyBits == 128 ? evp->aes128() : keyBits == 192 ? evp->aes192() : evp->aes256();

    m_encrypt = evp->newContext();
    m_decrypt = evp->newContext();
    // The && chain stops at the first failure, so a context is only initialised after both were
    // created.
    const bool ready = m_encrypt && m_decrypt
        && evp->encryptInit(m_encrypt, cipher, nullptr, key, nullptr) == 1
        && evp->decryptInit(m_decrypt, cipher, nullptr, key, nullptr) == 1
        // Blocks are handled one by one; the file format pads by itself.
        && evp->setPadding(m_encrypt, 0) == 1
        && evp->setPadding(m_decrypt, 0) == 1;
    if (!ready) {
        reset();
        return false;
    }
    // 128 gives 4 words, 192 gives 6 and 256 gives 8.
    m_keyLengthWords = (keyBits + 31) / 32;
    return true;
}

bool rijndael::run(EVP_CIPHER_CTX *context, const unsigned char *in, unsigned char *out, int blocks)
{
    if (!context || blocks < 0)
        return false;
    // ECB without padding keeps no state between calls, so one update over
    // many blocks equals the blocks one at a time.
    int written = 0;
    // An unkeyed object has null contexts and fails above before crypto() is touched. Zero blocks
    // skip the call and succeed with nothing written.
    if (blocks > 0 && crypto()->update(context, out, &written, in, blocks * 16) != 1)
        return false;
    // With padding off, one update writes exactly as many bytes as it reads. Any other count is
    // treated as failure.
    return written == blocks * 16;
}

bool rijndael::encryptBlock(const unsigned char *in, unsigned char *out)
{
    return run(m_encrypt, in, out, 1);
}

bool rijndael::decryptBlock(const unsigned char *in, unsigned char *out)
{
    return run(m_decrypt, in, out, 1);
}

bool rijndael::encryptBlocks(const unsigned char *in, unsigned char *out, int blocks)
{
    return run(m_encrypt, in, out, blocks);
}

bool rijndael::decryptBlocks(const unsigned char *in, unsigned char *out, int blocks)
{
    return run(m_decrypt, in, out, blocks);
}

// ---------------------------------------------------------------- CEncrypt

const char CEncrypt::kDefaultFileAesKey[] = "Lm4MK_JycpXhi_f6Ni4Dd0Tc2Ip5Yt_Rq4Ql6Ak1Uv6Wx4Nq3Gz5Wn_Gy696";
const char CEncrypt::kFileNameXorKey[] = "LumarionWallKey";
const char CEncrypt::kFileAesKeySetting[] = "Security/FileAesKey";

// sizeof counts the terminating NUL, so 61 means 60 characters. The assertions keep the header's
// description of both keys true.
static_assert(sizeof(CEncrypt::kDefaultFileAesKey) == 61, "the file key text has 60 characters");
static_assert(sizeof(CEncrypt::kFileNameXorKey) == 16, "the name key has 15 letters");

namespace {

QString toQPath(const std::string &path)
{
    // decodeName turns the 8-bit path in the local encoding into a QString; toStdPath does the
    // reverse.
    return QFile::decodeName(QByteArray(path.data(), int(path.size())));
}

std::string toStdPath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

bool readWhole(const std::string &path, QByteArray &bytes)
{
    if (path.empty())
        return false;
    QFile file(toQPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // An existing empty file gives true with no bytes; only a read error after opening gives
    // false.
    return file.error() == QFileDevice::NoError;
}

// The output replaces the old file only once it is complete, so a failed
// write never leaves a protected file half overwritten.
bool writeWhole(const std::string &path, const QByteArray &bytes)
{
    if (path.empty())
        return false;
    QSaveFile file(toQPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // After cancelWriting, commit would discard the data, so the target file keeps its old
    // content.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool keyUsable(const std::string &key)
{
    // Only the first 32 bytes reach setKey. Longer keys are accepted, so the 60-character default
    // is cut to its first 32 characters.
    if (key.size() >= size_t(CEncrypt::kAesKeyBytes))
        return true;
    qWarning() << "CEncrypt: the file key is shorter than" << CEncrypt::kAesKeyBytes << "bytes";
    return false;
}

bool keyed(rijndael &cipher, const std::string &key)
{
    // The key length is always 32 bytes × 8 = 256 bits, so every file cipher is AES-256.
    return keyUsable(key)
        && cipher.setKey(reinterpret_cast<const unsigned char *>(key.data()), CEncrypt::kAesKeyBytes * 8);
}

// The name part as the scrambled name takes it: after the last backslash.
std::string namePart(const std::string &path)
{
    // "C:\dir\a.txt" gives "a.txt", while "dir/a.txt" is returned whole.
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string scrambledHex(const std::string &name)
{
    // The buffer is sized to the name, which is as many bytes as xorString writes; the hex then
    // doubles the length, so a 10-byte name gives 20 digits.
    QByteArray scrambled(int(name.size()), '\0');
    CEncrypt::xorString(name.c_str(), CEncrypt::fileNameXorKey(), scrambled.data());
    return CEncrypt::bytesToHex(reinterpret_cast<const unsigned char *>(scrambled.constData()),
                                scrambled.size());
}

// Working copies of protected files: protected path -> copy's path.
QMutex g_copiesMutex;
// Protected file's absolute path -> working copy's path. It is read and changed only while
// g_copiesMutex is held.
QHash<QString, QString> g_copies;

QString copyKey(const std::string &path)
{
    // Different spellings of one file, relative or absolute, resolve to the same entry.
    return QFileInfo(toQPath(path)).absoluteFilePath();
}

// A new owner-only file with a random part in its name, created here so
// that nobody can have placed a file or link under that name beforehand.
QString reserveCopy(const std::string &path)
{
    // Bounded so that long names still give a valid file name.
    const QString stem = QString::fromLatin1(scrambledHex(namePart(path)).c_str()).left(64);
    // QTemporaryFile replaces XXXXXX with random characters and creates the file exclusively. The
    // 64-character cap keeps at most 32 bytes of the scrambled name.
    QTemporaryFile file(QDir(QDir::tempPath()).filePath(stem + QStringLiteral(".XXXXXX.bin")));
    // Without this, the copy would be deleted when file goes out of scope at return.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    // Permissions are narrowed only after open has created the file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.fileName();
}

bool writeCopy(const QString &copy, const QByteArray &plain)
{
    QFile file(copy);
    // Truncate stops a shorter plaintext from leaving the tail of an earlier one in a reused copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(plain) == plain.size() && file.flush();
}

bool transformFile(const std::string &inPath, const std::string &outPath,
                   const std::function<char(char, int)> &transform)
{
    QByteArray bytes;
    if (!readWhole(inPath, bytes))
        return false;
    // The index lets position-dependent transforms such as xorFile choose a key byte per position.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = transform(bytes.at(i), i);
    return writeWhole(outPath, bytes);
}

} // namespace

std::string CEncrypt::fileAesKey()
{
    auto settings = openSettings();
    // toUtf8 means a non-ASCII character counts several bytes toward the 32 that keyUsable
    // demands.
    return settings->value(QLatin1String(kFileAesKeySetting), QLatin1String(kDefaultFileAesKey))
        .toString().toUtf8().toStdString();
}

QByteArray CEncrypt::aesEncrypt(const QByteArray &plain, const std::string &key, bool *ok)
{
    if (ok)
        *ok = false;
    rijndael cipher;
    if (!keyed(cipher, key))
        return QByteArray();
    QByteArray padded = plain;
    // A 20-byte input leaves remainder 4, gets 12 spaces and becomes 2 blocks. An empty input
    // stays empty, and the call succeeds with an empty result.
    const int remainder = padded.size() % 16;
    if (remainder)
        padded.append(16 - remainder, ' ');
    QByteArray out(padded.size(), '\0');
    if (!cipher.encryptBlocks(reinterpret_cast<const unsigned char *>(padded.constData()),
                              reinterpret_cast<unsigned char *>(out.data()), padded.size() / 16))
        return QByteArray();
    if (ok)
        *ok = true;
    return out;
}

QByteArray CEncrypt::aesDecrypt(const QByteArray &cipherText, const std::string &key, bool *ok)
{
    if (ok)
        *ok = false;
    // Refused before any key or library work, so an odd-length file never produces a partial
    // plaintext.
    if (cipherText.size() % 16) {
        qWarning() << "CEncrypt: encrypted data of" << cipherText.size()
                   << "bytes is not whole blocks; refused";
        return QByteArray();
    }
    rijndael cipher;
    if (!keyed(cipher, key))
        return QByteArray();
    QByteArray out(cipherText.size(), '\0');
    if (!cipher.decryptBlocks(reinterpret_cast<const unsigned char *>(cipherText.constData()),
                              reinterpret_cast<unsigned char *>(out.data()), cipherText.size() / 16))
        return QByteArray();
    if (ok)
        *ok = true;
    return out;
}

bool CEncrypt::encryptFile(const std::string &inPath, const std::string &key,
                           const std::string &outPath, int mode)
{
    // Any non-zero mode uses the key as a repeating XOR key, which only has to be non-empty, not
    // 32 bytes long.
    if (mode != 0)
        return xorFile(inPath, key, outPath);
    QByteArray plain;
    if (!readWhole(inPath, plain))
        return false;
    bool ok = false;
    const QByteArray out = aesEncrypt(plain, key, &ok);
    return ok && writeWhole(outPath, out);
}

bool CEncrypt::decryptFile(const std::string &inPath, const std::string &key,
                           const std::string &outPath, int mode)
{
    // XOR with the same key undoes itself, so decrypting is the same call as encrypting.
    if (mode != 0)
        return xorFile(inPath, key, outPath);
    QByteArray cipherText;
    if (!readWhole(inPath, cipherText))
        return false;
    bool ok = false;
    const QByteArray out = aesDecrypt(cipherText, key, &ok);
    return ok && writeWhole(outPath, out);
}

std::string CEncrypt::decryptToTemp(const std::string &path, bool nameOnly)
{
    QByteArray plain;
    // Reading and decrypting happen before the lock, so slow file work does not block other
    // threads' copies.
    if (!nameOnly) {
        QByteArray cipherText;
        bool ok = readWhole(path, cipherText);
        if (ok)
            plain = aesDecrypt(cipherText, fileAesKey(), &ok);
        if (!ok)
            return std::string();
    }

    QMutexLocker lock(&g_copiesMutex);
    const QString key = copyKey(path);
    QString copy = g_copies.value(key);
    // A registered copy is reused while it still exists. One deleted from outside is replaced by a
    // new reservation and a new mapping.
    if (copy.isEmpty() || !QFileInfo::exists(copy)) {
        copy = reserveCopy(path);
        if (copy.isEmpty())
            return std::string();
        g_copies.insert(key, copy);
    }
    // With nameOnly the copy is not written, so a reused copy keeps whatever it held before.
    if (!nameOnly && !writeCopy(copy, plain)) {
        // A failed write deletes the copy and forgets it, so no partial plaintext is left behind.
        QFile::remove(copy);
        g_copies.remove(key);
        return std::string();
    }
    return toStdPath(copy);
}

bool CEncrypt::encryptFromTemp(const std::string &path)
{
    QMutexLocker lock(&g_copiesMutex);
    const QString key = copyKey(path);
    const QString copy = g_copies.value(key);
    if (copy.isEmpty())
        return false;
    // The encrypted file is written back over the protected path, and that path is replaced only
    // when complete.
    if (!encryptFile(toStdPath(copy), fileAesKey(), path, 0))
        return false;   // the plain copy stays so the caller's work is not lost
    // The mapping is removed before deleting, so if the removal fails the copy is no longer
    // tracked and a later decryptToTemp reserves a new one.
    g_copies.remove(key);
    return QFile::remove(copy);
}

std::string CEncrypt::tempFileName(const std::string &path)
{
    // There is no random part and no 64-character cap here, so the same name always gives the same
    // path.
    const QString name = QString::fromLatin1(scrambledHex(namePart(path)).c_str()) + QStringLiteral(".bin");
    return toStdPath(QDir(QDir::tempPath()).filePath(name));
}

bool CEncrypt::xorFile(const std::string &inPath, const std::string &key, const std::string &outPath)
{
    if (key.empty())
        return false;
    return transformFile(inPath, outPath, [&key](char byte, int i) {
        // With key "ab", bytes 0, 1 and 2 are XOR-ed with 'a', 'b' and 'a'.
        return char(byte ^ key[size_t(i) % key.size()]);
    });
}

int CEncrypt::xorString(const char *text, const char *key, char *out)
{
    // Null arguments or an empty key return -1 before anything is written.
    if (!text || !key || !*key || !out)
        return -1;
    const size_t keyLength = std::strlen(key);
    const size_t length = std::strlen(text);
    for (size_t i = 0; i < length; ++i)
        out[i] = char(text[i] ^ key[i % keyLength]);
    return int(length);
}

bool CEncrypt::rotateFileLeft(const std::string &inPath, const std::string &outPath)
{
    return transformFile(inPath, outPath, [](char byte, int) {
        const auto b = static_cast<unsigned char>(byte);
        // 0x81 becomes 0x03: the top bit wraps to the bottom. rotateFileRight turns 0x03 back into
        // 0x81.
        return char(static_cast<unsigned char>((b << 1) | (b >> 7)));
    });
}

bool CEncrypt::rotateFileRight(const std::string &inPath, const std::string &outPath)
{
    return transformFile(inPath, outPath, [](char byte, int) {
        const auto b = static_cast<unsigned char>(byte);
        return char(static_cast<unsigned char>((b >> 1) | (b << 7)));
    });
}

int CEncrypt::hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Any non-hex character counts as 0, so "zz" decodes to 0x00 with ok still true.
    return 0;
}

QByteArray CEncrypt::hexToBytes(const std::string &hex, bool *ok)
{
    if (ok)
        *ok = false;
    if (hex.size() % 2)
        return QByteArray();
    QByteArray out(int(hex.size() / 2), '\0');
    for (int k = 0; k < out.size(); ++k)
        out[k] = char(hexDigitValue(hex[size_t(2 * k)]) * 16 + hexDigitValue(hex[size_t(2 * k + 1)]));
    if (ok)
        *ok = true;
    return out;
}

std::string CEncrypt::bytesToHex(const unsigned char *bytes, int count)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    if (!bytes || count <= 0)
        return out;
    out.reserve(size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        // High nibble first, in lowercase: 0xAB gives "ab".
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0F]);
    }
    return out;
}
