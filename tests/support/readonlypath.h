#pragma once

#include <QString>

// Makes a file refuse writes, or a folder refuse new entries, while the
// object lives: through the mode bits, and for root (who ignores them)
// through the immutable attribute where the file system has it. Tests that
// need it skip when isReadOnly() is false. The owner's rights come back at
// the end.
class ReadOnlyPath
{
public:
    enum Kind { File, Folder };

    ReadOnlyPath(const QString &path, Kind kind);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    bool isReadOnly() const { return m_ok; }

private:
    bool setImmutable(bool on);

    QString m_path;
    Kind m_kind;
    bool m_immutable = false;
    bool m_ok = false;
};
