/*
 * Checks CEncrypt, the file protection. The block cipher is run against known vectors at all three
 * key lengths. File encryption pads to whole 16-byte blocks with spaces and works on the first 32
 * key bytes. The tests also cover refusals of bad keys, data and paths, the working-copy cycle of
 * decryptToTemp then encryptFromTemp, the xor and bit-rotation helpers, temp-name scrambling and
 * hex coding. initTestCase must run first: it points the process's configuration and TMPDIR at a
 * private folder, and every slot shares that folder and m_dir. keyComesFromSetting puts the
 * default key back at its end, so the slots after it still see that key.
 */
#include "cencrypt.h"

#include "apppaths.h"
#include "testappfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The file protection: the cipher must be real AES-256 (a file made here must
// open wherever the same key is known), the padding must be exactly the
// format's, a protected file must never be damaged by a failed write, and
// the plain working copy must not sit at a name anyone can guess.
class tst_CEncrypt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fipsVectors_data();
    void fipsVectors();
    void paddedLengths_data();
    void paddedLengths();
    void fileRoundTripKeepsPaddingSpaces();
    void onlyFirst32KeyBytesCount();
    void equalBlocksGiveEqualCipherBlocks();
    void refusals();

    void workingCopyRoundTrip();
    void workingCopyIsPrivateAndUnpredictable();
    void workingCopyOfLongName();
    void workingCopyFailures();
    void keyComesFromSetting();

    void xorAndRotationUndoThemselves();
    void tempFileName_data();
    void tempFileName();
    void hexCoding();

private:
    // CEncrypt's file functions take paths as std::string in the local 8-bit encoding, so every
    // QString path goes through QFile::encodeName here.
    static std::string p(const QString &path) { return QFile::encodeName(path).toStdString(); }
    // All slots write into this one folder, so each uses its own file names to avoid reading
    // another slot's output.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // A failed QVERIFY or QCOMPARE here returns from this helper only; the slot that called it
    // goes on running and reports its own later checks.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }
    // A missing file reads as the marker "<missing>" rather than as empty, so it never matches an
    // expected content, including an empty one.
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Only files are listed, so the m_dir folder (made under the same TMPDIR) does not show up;
    // workingCopyFailures compares two snapshots of this list to catch leftover working copies.
    QStringList tempEntries() const
    {
        return QDir(m_app->filePath(QStringLiteral("tmp"))).entryList(QDir::Files);
    }

    std::unique_ptr<TestAppFolder> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CEncrypt::initTestCase()
{
    m_app = std::make_unique<TestAppFolder>();
    QVERIFY(m_app->isValid());
    m_app->applyToProcess();
    // Working copies go to the test's own temporary folder.
    qputenv("TMPDIR", QFile::encodeName(m_app->filePath(QStringLiteral("tmp"))));
    // Made after TMPDIR is set, so on Unix QDir::tempPath() and this folder both land inside the
    // app folder's tmp directory.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_CEncrypt::fipsVectors_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("cipherHex");
    // The example vectors of FIPS-197, appendix C: plaintext
    // 00112233445566778899aabbccddeeff, key 000102... of the given length.
    QTest::newRow("AES-128") << 128 << QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a");
    QTest::newRow("AES-192") << 192 << QByteArray("dda97ca4864cdfe06eaf70a0ec0d7191");
    QTest::newRow("AES-256") << 256 << QByteArray("8ea2b7ca516745bfeafc49904b496089");
}

void tst_CEncrypt::fipsVectors()
{
    QFETCH(int, bits);
    QFETCH(QByteArray, cipherHex);

    // The key bytes are 0, 1, ..., 31; setKey reads only the first bits/8 of them (16, 24 or 32).
    unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<unsigned char>(i);
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");

    rijndael aes;
    QVERIFY(aes.setKey(key, bits));
    // Words are 32 bits, so the lengths are 4, 6 or 8 words.
    QCOMPARE(aes.keyLengthWords(), bits / 32);
    unsigned char out[16];
    QVERIFY(aes.encryptBlock(reinterpret_cast<const unsigned char *>(plain.constData()), out));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 16).toHex(), cipherHex);

    unsigned char back[16];
    QVERIFY(aes.decryptBlock(out, back));
    QCOMPARE(QByteArray(reinterpret_cast<char *>(back), 16), plain);

    // The file cipher is the 256-bit one on the first 32 key bytes.
    if (bits == 256) {
        // One exact block gets no padding, so aesEncrypt's output is the bare cipher block and
        // must equal the 256-bit vector.
        const std::string fileKey(reinterpret_cast<const char *>(key), 32);
        QCOMPARE(CEncrypt::aesEncrypt(plain, fileKey).toHex(), cipherHex);
    }
}

void tst_CEncrypt::paddedLengths_data()
{
    QTest::addColumn<int>("plainLength");
    QTest::addColumn<int>("cipherLength");
    // The cipher length is the plain length rounded up to a multiple of 16, with no extra block
    // when it is already whole: 16 stays 16, 17 and 31 become 32.
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("one block") << 16 << 16;
    QTest::newRow("one byte over") << 17 << 32;
    QTest::newRow("one byte short") << 31 << 32;
}

void tst_CEncrypt::paddedLengths()
{
    QFETCH(int, plainLength);
    QFETCH(int, cipherLength);

    QByteArray plain;
    for (int i = 0; i < plainLength; ++i)
        plain.append(char('a' + i % 26));
    writeFile(file("plain.bin"), plain);
    const std::string key = CEncrypt::kDefaultFileAesKey;
    // With the last argument 0, encryptFile gives the padded AES output checked here; with 1 it
    // gives the same-length xor output checked in xorAndRotationUndoThemselves.
    QVERIFY(CEncrypt::encryptFile(p(file("plain.bin")), key, p(file("cipher.bin")), 0));
    const QByteArray cipher = readFile(file("cipher.bin"));
    QCOMPARE(cipher.size(), cipherLength);

    // The padding is spaces, inside the encrypted data.
    bool ok = false;
    const QByteArray decrypted = CEncrypt::aesDecrypt(cipher, key, &ok);
    QVERIFY(ok);
    // For 17 plain bytes this expects 15 trailing spaces; aesDecrypt returns the padding rather
    // than stripping it.
    QCOMPARE(decrypted, plain + QByteArray(cipherLength - plainLength, ' '));
}

void tst_CEncrypt::fileRoundTripKeepsPaddingSpaces()
{
    const QByteArray plain = QByteArray("0123456789abcdef\x01", 17);
    writeFile(file("seventeen"), plain);
    const std::string key = CEncrypt::kDefaultFileAesKey;
    QVERIFY(CEncrypt::encryptFile(p(file("seventeen")), key, p(file("seventeen.enc")), 0));
    // The output must differ from the space-padded plain text, so the file was encrypted and not
    // just padded.
    QVERIFY(readFile(file("seventeen.enc")) != plain.leftJustified(32, ' '));
    QVERIFY(CEncrypt::decryptFile(p(file("seventeen.enc")), key, p(file("seventeen.dec")), 0));
    // decryptFile keeps the padding too: the 17 bytes come back followed by 15 spaces.
    QCOMPARE(readFile(file("seventeen.dec")), plain + QByteArray(15, ' '));

    // A binary file of many blocks comes back byte for byte.
    QByteArray binary;
    // Because 37 is odd, the 4096 bytes run through every byte value 16 times, spaces and zeros
    // included, and fill exactly 256 blocks, so there is no padding to strip and any change shows.
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 37) & 0xFF));
    writeFile(file("binary"), binary);
    QVERIFY(CEncrypt::encryptFile(p(file("binary")), key, p(file("binary.enc")), 0));
    QVERIFY(CEncrypt::decryptFile(p(file("binary.enc")), key, p(file("binary.dec")), 0));
    QCOMPARE(readFile(file("binary.dec")), binary);
}

void tst_CEncrypt::onlyFirst32KeyBytesCount()
{
    const QByteArray plain("the same text in both runs");
    const std::string key = CEncrypt::kDefaultFileAesKey;
    std::string changedTail = key;
    // Setting the byte to 'x', or to 'y' if it already is 'x', changes it whatever it was. This
    // byte is past the first 32 only when the default key is longer than 32 bytes, which the
    // equality below requires.
    changedTail.back() = changedTail.back() == 'x' ? 'y' : 'x';
    std::string changedHead = key;
    changedHead[31] = changedHead[31] == 'x' ? 'y' : 'x';

    QCOMPARE(CEncrypt::aesEncrypt(plain, changedTail), CEncrypt::aesEncrypt(plain, key));
    QVERIFY(CEncrypt::aesEncrypt(plain, changedHead) != CEncrypt::aesEncrypt(plain, key));
}

void tst_CEncrypt::equalBlocksGiveEqualCipherBlocks()
{
    const QByteArray block("ABCDEFGHIJKLMNOP");
    // 33 bytes pad to 48. Each block is encrypted on its own with no chaining, so the two equal
    // blocks give equal cipher blocks, while "x" plus 15 spaces gives a different one.
    const QByteArray cipher = CEncrypt::aesEncrypt(block + block + "x", CEncrypt::kDefaultFileAesKey);
    QCOMPARE(cipher.size(), 48);
    QCOMPARE(cipher.mid(0, 16), cipher.mid(16, 16));
    QVERIFY(cipher.mid(32, 16) != cipher.mid(0, 16));
}

void tst_CEncrypt::refusals()
{
    const std::string key = CEncrypt::kDefaultFileAesKey;
    bool ok = true;

    // A key of fewer than 32 bytes is never read past its end.
    CEncrypt::aesEncrypt("text", std::string(31, 'k'), &ok);
    QVERIFY(!ok);
    // Only 128, 192 and 256 bits are taken, as fipsVectors shows; 100 is refused.
    QVERIFY(!rijndael().setKey(reinterpret_cast<const unsigned char *>("0123456789abcdef"), 100));

    // Data that is not whole blocks was not made by the encryption.
    CEncrypt::aesDecrypt(QByteArray(17, 'x'), key, &ok);
    QVERIFY(!ok);
    writeFile(file("odd.enc"), QByteArray(20, 'x'));
    // 20 bytes is not a multiple of 16, and the failed decryption must not create the output file.
    QVERIFY(!CEncrypt::decryptFile(p(file("odd.enc")), key, p(file("odd.dec")), 0));
    QVERIFY(!QFile::exists(file("odd.dec")));

    // An input that cannot be read makes no output; an empty path does nothing.
    QVERIFY(!CEncrypt::encryptFile(p(file("absent")), key, p(file("absent.enc")), 0));
    QVERIFY(!QFile::exists(file("absent.enc")));
    QVERIFY(!CEncrypt::decryptFile(std::string(), key, p(file("none.dec")), 0));
    QVERIFY(!QFile::exists(file("none.dec")));

    // An output in a folder that does not exist is reported.
    writeFile(file("input"), "abc");
    // An output folder that does not exist is reported as a failure rather than passed over.
    QVERIFY(!CEncrypt::encryptFile(p(file("input")), key, p(file("no/such/dir/out")), 0));
    // An empty xor key is refused before any output is written.
    QVERIFY(!CEncrypt::xorFile(p(file("input")), std::string(), p(file("xor.out"))));
    QVERIFY(!QFile::exists(file("xor.out")));
}

void tst_CEncrypt::workingCopyRoundTrip()
{
    const QString protectedPath = file("project.db");
    // No key setting is configured yet at this point, since keyComesFromSetting runs later, so
    // this is the default key.
    const std::string key = CEncrypt::fileAesKey();
    writeFile(protectedPath, CEncrypt::aesEncrypt("first version", key));

    const std::string copy = CEncrypt::decryptToTemp(p(protectedPath), false);
    QVERIFY(!copy.empty());
    const QString copyPath = QFile::decodeName(copy.c_str());
    // "first version" is 13 bytes, so the copy holds it plus 3 padding spaces.
    QCOMPARE(readFile(copyPath), QByteArray("first version   "));

    // Asking again for the same file names the same copy.
    QCOMPARE(CEncrypt::decryptToTemp(p(protectedPath), true), copy);

    writeFile(copyPath, "second version, longer than one block");
    // Encrypts the copy back over the protected file and deletes the copy. The 37-byte text pads
    // to 48 bytes.
    QVERIFY(CEncrypt::encryptFromTemp(p(protectedPath)));
    QVERIFY(!QFile::exists(copyPath));
    bool ok = false;
    QCOMPARE(CEncrypt::aesDecrypt(readFile(protectedPath), key, &ok),
             QByteArray("second version, longer than one block").leftJustified(48, ' '));
    QVERIFY(ok);

    // The copy is gone and forgotten: a second write-back has nothing to do.
    QVERIFY(!CEncrypt::encryptFromTemp(p(protectedPath)));

    // Name only: an empty copy is reserved for the caller to fill.
    const std::string fresh = CEncrypt::decryptToTemp(p(file("new.db")), true);
    QVERIFY(!fresh.empty());
    QCOMPARE(QFileInfo(QFile::decodeName(fresh.c_str())).size(), qint64(0));
    writeFile(QFile::decodeName(fresh.c_str()), "made from scratch");
    QVERIFY(CEncrypt::encryptFromTemp(p(file("new.db"))));
    // The 17 bytes come back padded to 32.
    QCOMPARE(CEncrypt::aesDecrypt(readFile(file("new.db")), key), QByteArray("made from scratch").leftJustified(32, ' '));
}

void tst_CEncrypt::workingCopyIsPrivateAndUnpredictable()
{
    const QString protectedPath = file("secret.db");
    writeFile(protectedPath, CEncrypt::aesEncrypt("plain secret", CEncrypt::fileAesKey()));

    // Someone who knows the scrambled name plants a file there first.
    const QString predicted = QFile::decodeName(CEncrypt::tempFileName(p(protectedPath)).c_str());
    QCOMPARE(QFileInfo(predicted).absolutePath(), QFileInfo(m_app->filePath(QStringLiteral("tmp"))).absoluteFilePath());
    writeFile(predicted, "planted");

    // The occupied name is not reused: the copy goes elsewhere, and the planted file keeps its
    // content.
    const QString copy = QFile::decodeName(CEncrypt::decryptToTemp(p(protectedPath), false).c_str());
    QVERIFY(!copy.isEmpty());
    QVERIFY(copy != predicted);
    QCOMPARE(readFile(predicted), QByteArray("planted"));
    // The copy must have no read or write bits for group or others.
    QCOMPARE(QFileInfo(copy).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                               | QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(QFileInfo(copy).fileName().endsWith(QStringLiteral(".bin")));

    QVERIFY(CEncrypt::encryptFromTemp(p(protectedPath)));
    QVERIFY(!QFile::exists(copy));
    // Removes the planted file so it is not left in the shared tmp folder.
    QFile::remove(predicted);
}

void tst_CEncrypt::workingCopyOfLongName()
{
    // Names far beyond any fixed buffer.
    const QString name = QString(200, QLatin1Char('n')) + QStringLiteral(".db");
    QDir(m_dir->path()).mkpath(QString(120, QLatin1Char('d')));
    // The protected path is over 320 characters long.
    const QString protectedPath = file(QString(120, QLatin1Char('d')) + QLatin1Char('/') + name);
    writeFile(protectedPath, CEncrypt::aesEncrypt("long", CEncrypt::fileAesKey()));

    const std::string copy = CEncrypt::decryptToTemp(p(protectedPath), false);
    QVERIFY(!copy.empty());
    QCOMPARE(readFile(QFile::decodeName(copy.c_str())), QByteArray("long").leftJustified(16, ' '));
    QVERIFY(CEncrypt::encryptFromTemp(p(protectedPath)));
    // Only the part after the last backslash is scrambled, at two hex characters per name
    // character. The expected length is the tmp path, a separator, 2 × 203 = 406 characters and
    // ".bin", which is 4.
    QCOMPARE(CEncrypt::tempFileName("C:\\x\\" + p(name)).size(),
             QFile::encodeName(QDir::tempPath()).size() + 1 + 2 * name.size() + 4);
}

void tst_CEncrypt::workingCopyFailures()
{
    const QStringList before = tempEntries();

    // Nothing to decrypt: no copy is left behind, nothing is returned.
    QCOMPARE(CEncrypt::decryptToTemp(p(file("missing.db")), false), std::string());
    writeFile(file("broken.db"), QByteArray(21, 'z'));
    // 21 bytes is not whole blocks, so decryption fails and, like the missing file above, leaves
    // nothing in tmp.
    QCOMPARE(CEncrypt::decryptToTemp(p(file("broken.db")), false), std::string());
    QCOMPARE(tempEntries(), before);

    // No copy was ever made: nothing is encrypted, false comes back.
    QVERIFY(!CEncrypt::encryptFromTemp(p(file("never.db"))));
    QVERIFY(!QFile::exists(file("never.db")));

    // The write-back fails: the copy with the user's work stays, and a later
    // try after the cause is gone succeeds.
    const QString target = file("later/work.db");
    // With true only a name is reserved, so it works even though the folder "later" does not exist
    // yet.
    const std::string copy = CEncrypt::decryptToTemp(p(target), true);
    QVERIFY(!copy.empty());
    writeFile(QFile::decodeName(copy.c_str()), "unsaved work");
    // Writing into the missing folder fails; the copy stays and is still remembered, so the retry
    // after mkpath succeeds.
    QVERIFY(!CEncrypt::encryptFromTemp(p(target)));
    QCOMPARE(readFile(QFile::decodeName(copy.c_str())), QByteArray("unsaved work"));
    QDir(m_dir->path()).mkpath(QStringLiteral("later"));
    QVERIFY(CEncrypt::encryptFromTemp(p(target)));
    // 12 bytes plus 4 padding spaces.
    QCOMPARE(CEncrypt::aesDecrypt(readFile(target), CEncrypt::fileAesKey()), QByteArray("unsaved work    "));
}

void tst_CEncrypt::keyComesFromSetting()
{
    QCOMPARE(CEncrypt::fileAesKey(), std::string(CEncrypt::kDefaultFileAesKey));

    // 45 bytes, more than the 32 that count.
    const std::string ownKey = "Site_Key_0123456789abcdefghijklmnopqrstuv";
    m_app->setConfig({{QString::fromLatin1(CEncrypt::kFileAesKeySetting), QString::fromStdString(ownKey)}});
    QCOMPARE(CEncrypt::fileAesKey(), ownKey);

    writeFile(file("site.db"), CEncrypt::aesEncrypt("site data", ownKey));
    const std::string copy = CEncrypt::decryptToTemp(p(file("site.db")), false);
    QCOMPARE(readFile(QFile::decodeName(copy.c_str())), QByteArray("site data       "));
    QVERIFY(CEncrypt::encryptFromTemp(p(file("site.db"))));
    // The same text and key always encrypt to the same bytes, so the write-back can be compared
    // with a fresh encryption.
    QVERIFY(CEncrypt::aesEncrypt("site data", ownKey) == readFile(file("site.db")));

    // A configured key too short for AES-256 is refused, not stretched.
    m_app->setConfig({{QString::fromLatin1(CEncrypt::kFileAesKeySetting), QStringLiteral("short")}});
    // With a 5-byte key no working copy is made and an empty path is returned.
    QCOMPARE(CEncrypt::decryptToTemp(p(file("site.db")), false), std::string());

    // Restores the default key for the slots that run after this one.
    m_app->setConfig({{QString::fromLatin1(CEncrypt::kFileAesKeySetting), QString::fromLatin1(CEncrypt::kDefaultFileAesKey)}});
}

void tst_CEncrypt::xorAndRotationUndoThemselves()
{
    QByteArray input;
    for (int i = 0; i < 300; ++i)
        input.append(char(i * 7));
    writeFile(file("raw"), input);

    // Key "k3y" is applied byte by byte in turn, so byte 1 is xored with '3' and the length stays
    // the same.
    QVERIFY(CEncrypt::encryptFile(p(file("raw")), "k3y", p(file("raw.x1")), 1));
    QCOMPARE(readFile(file("raw.x1")).size(), input.size());
    QCOMPARE(readFile(file("raw.x1")).at(1), char(input.at(1) ^ '3'));
    // Xoring again with the same key undoes it; mode 7 on decryption restores the input.
    QVERIFY(CEncrypt::decryptFile(p(file("raw.x1")), "k3y", p(file("raw.x2")), 7));
    QCOMPARE(readFile(file("raw.x2")), input);

    QVERIFY(CEncrypt::rotateFileLeft(p(file("raw")), p(file("raw.l"))));
    // Rotating left by one moves the top bit to bit 0: 19 × 7 = 133 = 0x85 gives 0x0B.
    QCOMPARE(quint8(readFile(file("raw.l")).at(1)), quint8(0x0E));   // 0x07 -> 0x0E
    QCOMPARE(quint8(readFile(file("raw.l")).at(19)), quint8(0x0B));  // 0x85 -> 0x0B
    QVERIFY(CEncrypt::rotateFileRight(p(file("raw.l")), p(file("raw.r"))));
    QCOMPARE(readFile(file("raw.r")), input);

    char out[8] = {};
    // 'A'^'A' is 0 and 'B'^'A' is 3, with the one-byte key repeated; the return value is the
    // number of bytes written.
    QCOMPARE(CEncrypt::xorString("AB", "A", out), 2);
    QCOMPARE(QByteArray(out, 2), QByteArray("\x00\x03", 2));
    // An empty key gives -1.
    QCOMPARE(CEncrypt::xorString("AB", "", out), -1);
}

void tst_CEncrypt::tempFileName_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    // Only the name after the last backslash counts, so the folders and drive make no difference.
    QTest::newRow("same name, other folders") << "C:\\a\\data.db" << "D:\\b\\c\\data.db" << true;
    QTest::newRow("other names") << "C:\\a\\data.db" << "C:\\a\\date.db" << false;
    // Forward slashes do not separate: the whole path is the name.
    QTest::newRow("forward slashes scrambled whole") << "/a/data.db" << "/b/data.db" << false;
    // Without a backslash the whole string is the name, which is the same name as after "C:\".
    QTest::newRow("no separator at all") << "data.db" << "C:\\data.db" << true;
}

void tst_CEncrypt::tempFileName()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(CEncrypt::tempFileName(p(first)) == CEncrypt::tempFileName(p(second)), same);

    // A name character equal to the key character at its place gives "00";
    // the key is "LumarionWallKey".
    const std::string name = CEncrypt::tempFileName("C:\\dir\\Lu");
    const std::string tail = name.substr(name.size() - 8);
    // Two name characters give four hex digits before ".bin".
    QCOMPARE(QString::fromStdString(tail), QStringLiteral("0000.bin"));
}

void tst_CEncrypt::hexCoding()
{
    bool ok = false;
    QCOMPARE(CEncrypt::hexToBytes("0aFF", &ok), QByteArray("\x0a\xff", 2));
    QVERIFY(ok);
    // Characters that are not hex digits count as 0 and still leave ok true: "zz" gives 0x00 and
    // "1g" gives 0x10.
    QCOMPARE(CEncrypt::hexToBytes("zz1g", &ok), QByteArray("\x00\x10", 2));
    QVERIFY(ok);
    QCOMPARE(CEncrypt::hexToBytes("", &ok), QByteArray());
    QVERIFY(ok);
    // An odd number of digits is refused: the result is empty and ok is false.
    QCOMPARE(CEncrypt::hexToBytes("abc", &ok), QByteArray());
    QVERIFY(!ok);

    const unsigned char bytes[] = {0xAB, 0x01};
    // Output digits are lower case.
    QCOMPARE(CEncrypt::bytesToHex(bytes, 2), std::string("ab01"));
    QCOMPARE(CEncrypt::bytesToHex(bytes, 0), std::string());
    // A zero or negative count gives an empty string.
    QCOMPARE(CEncrypt::bytesToHex(bytes, -3), std::string());
    QCOMPARE(CEncrypt::hexDigitValue('f'), 15);
    QCOMPARE(CEncrypt::hexDigitValue('G'), 0);
}

QTEST_GUILESS_MAIN(tst_CEncrypt)
#include "tst_cencrypt.moc"
