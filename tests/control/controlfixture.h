#pragma once

// The central-control dialog against the fake device: a project in a
// temporary application folder, the gateway linked and counted as
// connected, the dialog's add/edit questions and message boxes answered by
// a script, and what the device received read back as whole commands.

#include "wirefixture.h"
#include "modalscript.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgadditemandedit.h"
#include "cdlgcentercontrolsetting.h"
#include "citemtabwidgetoperate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

#include <memory>

struct ControlRow
{
    int id;
    int type;
    QString name;
    QString command;
};

class ControlFixture
{
public:
    WireFixture wire;
    std::unique_ptr<CDlgCenterControlSetting> dialog;
    std::unique_ptr<QSignalSpy> changes;

    ~ControlFixture()
    {
        dialog.reset();
        wire.host->connected = false;
    }

    // A fresh folder whose project holds `rows`, the link up and connected,
    // then the dialog (which loads the project when it is built).
    bool start(const QList<ControlRow> &rows = {}, bool connected = true, FormTiming timing = FormTiming::Now)
    {
        dialog.reset();
        if (!wire.prepareFolder() || !storeRows(rows) || !wire.linkUp())
            return false;
        wire.host->connected = connected;
        dialog.reset(new CDlgCenterControlSetting(nullptr, timing));
        changes.reset(new QSignalSpy(dialog.get(), &CDlgCenterControlSetting::si_deviceDataChanged));
        return true;
    }

    static bool storeRows(const QList<ControlRow> &rows)
    {
        CDataBaseProject project(currentProjectPath);
        const bool stored = project.runInTransaction([&] {
            for (const ControlRow &row : rows) {
                if (!project.execBound(QStringLiteral("INSERT INTO CCentralControlData (ID, Type, Name, Cmd) "
                                                      "VALUES (?, ?, ?, ?)"),
                                       {row.id, row.type, row.name, row.command}))
                    return false;
            }
            return true;
        });
        project.close();
        return stored;
    }

    static QStringList projectRows(const QString &statement)
    {
        QStringList rows;
        CDataBaseProject project(currentProjectPath);
        if (project.execBound(statement)) {
            while (project.query->next()) {
                QStringList fields;
                for (int i = 0; i < project.query->record().count(); ++i)
                    fields << project.query->value(i).toString();
                rows << fields.join(QLatin1Char('|'));
            }
        }
        project.close();
        return rows;
    }

    // Everything the device received since the last call, as whole
    // commands. A marker written after the action closes the stream: bytes
    // on one connection arrive in order, so nothing the action wrote can
    // still be on its way.
    QList<QByteArray> sentCommands()
    {
        const QByteArray marker("<#TestMarker>");
        const bool linked = wire.host->link != nullptr;
        if (linked)
            wire.host->writeBytes(marker);
        if (!linked || !wire.device->waitForReceived(marker)) {
            QTest::qFail("marker not received", __FILE__, __LINE__);
            return {};
        }
        const QByteArray received = wire.device->received();
        wire.device->clearReceived();
        return frames(received.left(received.lastIndexOf(marker)));
    }

    // Commands start at "<#" or "<^"; a name's or command's own "<" (not
    // followed by those) stays inside its command.
    static QList<QByteArray> frames(const QByteArray &bytes)
    {
        QList<QByteArray> commands;
        int start = 0;
        for (int i = 1; i <= bytes.size(); ++i) {
            const bool boundary = i == bytes.size()
                                  || (bytes.at(i) == '<' && i + 1 < bytes.size()
                                      && (bytes.at(i + 1) == '#' || bytes.at(i + 1) == '^'));
            if (boundary && i > start) {
                commands << bytes.mid(start, i - start);
                start = i;
            }
        }
        return commands;
    }

    QTableWidget *table() const { return dialog->commandTable(); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }

    // The row showing `id`, -1 when none.
    int rowOf(int id) const
    {
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (table()->item(row, 0)->text().toInt() == id)
                return row;
        }
        return -1;
    }
    CItemTabWidgetoperate *recordOf(int id) const
    {
        const int row = rowOf(id);
        return row < 0 ? nullptr
                       : qobject_cast<CItemTabWidgetoperate *>(table()->cellWidget(row, CDlgCenterControlSetting::ColumnOperate));
    }

    // "number|name|command|hex" as the row shows it, and the same from its
    // record (the row widget in column 4).
    QString shown(int row) const
    {
        QTableWidget *t = table();
        return QStringLiteral("%1|%2|%3|%4")
            .arg(t->item(row, 0)->text(), t->item(row, 1)->text(), t->item(row, 2)->text(),
                 t->item(row, 3)->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    static QString recorded(const CItemTabWidgetoperate *record)
    {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(QString::number(record->m_nID), record->m_strName, record->m_strCmd,
                 record->m_nType ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QStringList listOrder() const
    {
        QStringList records;
        for (const CItemTabWidgetoperate *record : dialog->m_listRowWidgets)
            records << recorded(record);
        return records;
    }
};

// Types a name and a command into the add/edit dialog, sets its box and
// presses OK (a refused OK leaves it open; the script then rejects it).
inline ModalScript::Action fillAddDialog(const QString &name, const QString &command, bool hex)
{
    return [=](QWidget *widget) {
        auto *dialog = qobject_cast<CDlgAddItemAndEdit *>(widget);
        if (!dialog)
            return;
        dialog->findChild<QLineEdit *>(QStringLiteral("TextName"))->setText(name);
        dialog->findChild<QLineEdit *>(QStringLiteral("TextCmd"))->setText(command);
        dialog->findChild<QCheckBox *>(QStringLiteral("CheckHex"))->setChecked(hex);
        dialog->findChild<QPushButton *>(QStringLiteral("BtnOK"))->click();
    };
}

// Confirms the next message box that opens, also inside another dialog's
// own modal run (where a script's timer cannot fire again), and records it
// as "title|text".
inline void confirmNextBox(QStringList *seen, int tries = 500)
{
    QTimer::singleShot(10, [=] {
        auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (tries > 0)
                confirmNextBox(seen, tries - 1);
            return;
        }
        seen->append(box->titleLabel->text().trimmed() + QLatin1Char('|') + box->textLabel->text());
        box->okButton->click();
    });
}

inline QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}
