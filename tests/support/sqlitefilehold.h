#pragma once

#include <QString>

// Another program's hold on an SQLite file, as the console meets it on a
// site: a writer's reserved lock (the console's writes wait, then are
// refused), a reader's open transaction (the console's statements run and
// its commit is refused), or a writer's exclusive lock, as while it commits
// (the console can neither read nor write). Released when the object goes,
// or by release().
class SqliteFileHold
{
public:
    enum Kind { Writing, Reading, Excluding };

    SqliteFileHold(const QString &path, Kind kind);
    ~SqliteFileHold();
    SqliteFileHold(const SqliteFileHold &) = delete;
    SqliteFileHold &operator=(const SqliteFileHold &) = delete;

    // False when the hold could not be taken (the test cannot go on).
    bool isHeld() const { return m_held; }
    void release();

private:
    QString m_connection;
    bool m_held = false;
};
