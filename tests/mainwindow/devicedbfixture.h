#pragma once

// Small helpers of the main-window tests: a device database file built from
// the fixture SQL, direct reads of a project file, and a catcher that ends
// every notice box as soon as it shows.

#include "cdlginputormessage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <QVariant>

namespace testdb {

// Runs statements on a SQLite file under a connection of its own.
inline bool exec(const QString &path, const QStringList &statements, QString *error = nullptr)
{
    const QString name = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &statement : statements) {
            if (!ok)
                break;
            ok = query.exec(statement);
            if (!ok && error)
                *error = statement + QStringLiteral(": ") + query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// The fixture's statements: one per line, comments left out.
inline QStringList fixtureStatements(const QString &sqlPath)
{
    QFile file(sqlPath);
    QStringList statements;
    if (!file.open(QIODevice::ReadOnly))
        return statements;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        if (!text.isEmpty() && !text.startsWith(QLatin1String("--")))
            statements.append(text);
    }
    return statements;
}

// Rows of a query, each row its columns joined by "|".
inline QStringList rows(const QString &path, const QString &statement)
{
    const QString name = QUuid::createUuid().toString();
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement)) {
                while (query.next()) {
                    QStringList columns;
                    for (int i = 0; i < query.record().count(); ++i)
                        columns.append(query.value(i).toString());
                    result.append(columns.join(QLatin1Char('|')));
                }
            } else {
                result.append(QStringLiteral("ERROR ") + query.lastError().text());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace testdb

// Ends every notice box the code under test shows, keeping "title|text".
class NoticeCatcher : public QObject
{
public:
    NoticeCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<CDlgInputOrMessage *>(widget);
                if (!box || !box->isVisible())
                    continue;
                notices.append(box->titleLabel->text().trimmed() + QLatin1Char('|') + box->textLabel->text());
                box->okButton->click();
            }
        });
        m_timer.start(20);
    }

    QStringList notices;

private:
    QTimer m_timer;
};
