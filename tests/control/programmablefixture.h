#pragma once

// The programmable panel on a real project in a temporary application
// folder: users 1 "admin" and 2 "op" in CUser, rows seeded before the panel
// is built, message boxes answered by a script, and the notices the panel
// shows recorded as they appear (they clear themselves after the delay).

#include "modalscript.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgprogrammable.h"
#include "testappfolder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

// Every distinct non-empty text the two notice labels show, in order.
class NoticeRecorder : public QObject
{
public:
    explicit NoticeRecorder(QWidget *panel)
    {
        m_tab = panel->findChild<QLabel *>(QStringLiteral("lblTabNotice"));
        m_button = panel->findChild<QLabel *>(QStringLiteral("lblNotice"));
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { sample(); });
        m_timer.start();
    }
    void sample()
    {
        for (QLabel *label : {m_tab, m_button}) {
            const QString text = label->text();
            QString &last = label == m_tab ? m_lastTab : m_lastButton;
            if (text != last && !text.isEmpty())
                notices << text;
            last = text;
        }
    }
    QStringList notices;

private:
    QLabel *m_tab = nullptr;
    QLabel *m_button = nullptr;
    QString m_lastTab;
    QString m_lastButton;
    QTimer m_timer;
};

class ProgrammableFixture
{
public:
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<CDlgProgrammable> panel;
    static constexpr int kShortDelayMs = 60;

    bool start(const QStringList &seed = {})
    {
        panel.reset();
        folder.reset(new TestAppFolder);
        if (!folder->isValid())
            return false;
        folder->applyToProcess();
        if (!exec(QStringList{"INSERT INTO CUser (user_ID, user_Name) VALUES (1, 'admin')",
                              "INSERT INTO CUser (user_ID, user_Name) VALUES (2, 'op')"}
                  + seed))
            return false;
        rebuild();
        return true;
    }
    // A new panel on the same project: what a reload shows.
    void rebuild()
    {
        panel.reset(new CDlgProgrammable);
        panel->setNoticeDelay(kShortDelayMs);
    }

    static bool exec(const QStringList &statements)
    {
        CDataBaseProject project(currentProjectPath);
        const bool ran = project.runInTransaction([&] {
            for (const QString &statement : statements) {
                if (!project.execBound(statement)) {
                    qWarning() << statement << project.query->lastError().text();
                    return false;
                }
            }
            return true;
        });
        project.close();
        return ran;
    }
    static QStringList rows(const QString &statement)
    {
        QStringList result;
        CDataBaseProject project(currentProjectPath);
        if (project.execBound(statement)) {
            while (project.query->next()) {
                QStringList fields;
                for (int i = 0; i < project.query->record().count(); ++i) {
                    const QVariant value = project.query->value(i);
                    fields << (value.isNull() ? QStringLiteral("NULL") : value.toString());
                }
                result << fields.join(QLatin1Char('|'));
            }
        }
        project.close();
        return result;
    }
    // Tab rows then button rows: "tab|name|code" per stored row, by id.
    static QStringList stored()
    {
        return rows(QStringLiteral("SELECT programmable_FromTab, programmable_ButtonName, programmable_CodeSending "
                                   "FROM CProgrammable ORDER BY programmable_ID"));
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return panel->findChild<T *>(QLatin1String(name));
    }
    QTabWidget *tabs() const { return child<QTabWidget>("tabWidget"); }
    QTableWidget *table() const { return child<QTableWidget>("tblButtonMessage"); }
    QStringList tabNames() const
    {
        QStringList names;
        for (int i = 0; i < tabs()->count(); ++i)
            names << tabs()->tabText(i);
        return names;
    }
    QStringList comboEntries() const
    {
        QStringList entries;
        auto *combo = child<QComboBox>("cmbFromTab");
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }
    // Each table row as "name|code|tab|creator|date".
    QStringList tableRows() const
    {
        QStringList result;
        for (int row = 0; row < table()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table()->columnCount(); ++column)
                cells << (table()->item(row, column) ? table()->item(row, column)->text() : QStringLiteral("?"));
            result << cells.join(QLatin1Char('|'));
        }
        return result;
    }
    // The page buttons of page k (a tab's own page), by text.
    QList<QPushButton *> pageButtons(int k) const
    {
        auto *container = panel->findChild<QWidget *>(QStringLiteral("widTab%1").arg(k));
        return container->findChildren<QPushButton *>();
    }

    // Fills the form and presses "新增".
    void addButton(const QString &name, const QString &code, const QString &tab)
    {
        child<QLineEdit>("edtButtonName")->setText(name);
        child<QLineEdit>("edtCodeSending")->setText(code);
        child<QComboBox>("cmbFromTab")->setCurrentText(tab);
        child<QPushButton>("btnSave")->click();
    }
    // Selects a row of the details table as a click does.
    void clickRow(int row)
    {
        table()->setCurrentCell(row, 0);
        QMetaObject::invokeMethod(panel.get(), "on_tblButtonMessage_clicked",
                                  Q_ARG(QModelIndex, table()->model()->index(row, 0)));
    }
    void clickTab(int index)
    {
        tabs()->setCurrentIndex(index);
        emit tabs()->tabBarClicked(index);
    }
};

// The action for a text-input box: types the text (then the script confirms).
inline ModalScript::Action typeInto(const QString &text)
{
    return [text](QWidget *widget) {
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(widget))
            box->lineEdit->setText(text);
    };
}
