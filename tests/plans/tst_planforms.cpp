// The forms of the tour dialog and of the schedule time dialog, each set up
// on a bare dialog: the widgets the dialogs rely on by name and kind, the
// table headers, the widgets laid out to no width, and the icon they show.

#include "ui_cdlgpoll.h"
#include "ui_selectdatetimedialog.h"

#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

template <typename T>
T *named(QWidget *form, const char *name)
{
    // Finds a descendant of any depth by object name, as type T, or returns null when there is
    // none.
    return form->findChild<T *>(QLatin1String(name));
}

QStringList headerTexts(QTableWidget *table)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString());
    return texts;
}

} // namespace

class TestPlanForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the compiled resources so that the :/ paths for icons and translations
        // resolve.
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }

    void pollForm()
    {
        QDialog dialog;
        Ui::CDlgPoll ui;
        ui.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("CDlgPoll"));

        // Each pair gives an object name and its exact class name. className must match exactly,
        // so a subclass would fail.
        const QList<QPair<const char *, const char *>> kinds{
            {"win", "QWidget"},           {"frame", "QFrame"},
            {"lblTitle", "QLabel"},       {"btn_expand", "QPushButton"},
            {"btnCloseDialog", "QPushButton"}, {"widget", "QWidget"},
            {"gb_single", "QGroupBox"},   {"tblPoll", "QTableWidget"},
            {"btn_check_all_poll", "QPushButton"}, {"m_pChkBxSlide", "QCheckBox"},
            {"lblPollTime", "QLabel"},    {"m_pSpinSecond", "QSpinBox"},
            {"lblSecond", "QLabel"},      {"m_pBtnBeginOrStop", "QPushButton"},
            {"gb_multi", "QGroupBox"},    {"tbw_schedule", "QTableWidget"},
            {"btn_check_sel", "QPushButton"}, {"btn_add", "QPushButton"},
            {"btn_edit", "QPushButton"},  {"btn_del", "QPushButton"},
            {"btn_multi_on_oiff_2", "QPushButton"}, {"btn_check_all", "QPushButton"},
            {"label_2", "QLabel"},        {"le_notice_schedule", "QLineEdit"}};
        for (const auto &kind : kinds) {
            QWidget *widget = named<QWidget>(&dialog, kind.first);
            // On failure the message names the missing widget.
            QVERIFY2(widget, kind.first);
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QString::fromLatin1(kind.second));
        }
        // Layouts are checked by name only.
        for (const char *layout : {"verticalLayout_4", "verticalLayout_5", "horizontalLayout", "lyt_widget",
                                   "verticalLayout", "gridLayout", "verticalLayout_2", "gridLayout_2"})
            QVERIFY2(dialog.findChild<QLayout *>(QLatin1String(layout)), layout);

        QCOMPARE(headerTexts(ui.tblPoll), (QStringList{"Status", "Plan name", "Planing Delay Time(S)"}));
        QCOMPARE(ui.tblPoll->rowCount(), 0);
        QVERIFY(ui.tblPoll->verticalHeader()->isHidden());
        QCOMPARE(ui.tbw_schedule->columnCount(), 5);
        QCOMPARE(headerTexts(ui.tbw_schedule), QStringList({QString(), QString(), QString(), QString(), QString()}));
        // The checkbox text spans exactly two lines.
        QCOMPARE(ui.m_pChkBxSlide->text().count(QLatin1Char('\n')), 1);
        QVERIFY(ui.le_notice_schedule->isReadOnly());

        // The interval box and its two labels are laid out to no width.
        dialog.show();
        // Widths are real only after the dialog is shown and laid out; waiting for the window to
        // be exposed ensures both.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (QWidget *hidden : {static_cast<QWidget *>(ui.lblPollTime), static_cast<QWidget *>(ui.m_pSpinSecond),
                                static_cast<QWidget *>(ui.lblSecond)})
            QCOMPARE(hidden->width(), 0);
        // The button beside them does get width, so the zero widths are confined to those three
        // widgets.
        QVERIFY(ui.m_pBtnBeginOrStop->width() > 0);
    }

    void scheduleForm()
    {
        QDialog dialog;
        Ui::SelectDateTimeDialog ui;
        ui.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("SelectDateTimeDialog"));
        // Same check for the schedule form: the object name, then the exact class.
        const QList<QPair<const char *, const char *>> kinds{
            {"win", "QWidget"},        {"frame_2", "QFrame"},      {"lb_title", "QLabel"},
            {"btnClose", "QPushButton"}, {"widget", "QWidget"},    {"sub_tblPoll", "QTableWidget"},
            {"win_cb", "QWidget"},     {"cb_once", "QCheckBox"},   {"cb_daily", "QCheckBox"},
            {"cb_weekly", "QCheckBox"}, {"win_0", "QWidget"},      {"dte_start", "QDateTimeEdit"},
            {"dte_end", "QDateTimeEdit"}, {"win_1", "QWidget"},    {"te_start_d", "QTimeEdit"},
            {"te_end_d", "QTimeEdit"}, {"win_2", "QWidget"},       {"cb_sel_all", "QCheckBox"},
            {"lb_notice", "QLabel"},   {"btn_ok", "QPushButton"}};
        for (const auto &kind : kinds) {
            QWidget *widget = named<QWidget>(&dialog, kind.first);
            QVERIFY2(widget, kind.first);
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QString::fromLatin1(kind.second));
        }
        for (const char *layout : {"verticalLayout", "verticalLayout_5", "horizontalLayout", "verticalLayout_2",
                                   "hlyt_cb", "glyt_1", "glyt_2", "gridLayout", "horizontalLayout_2"})
            QVERIFY2(dialog.findChild<QLayout *>(QLatin1String(layout)), layout);

        // Headers carry texts but none is shown.
        QCOMPARE(headerTexts(ui.sub_tblPoll), (QStringList{"Status", "Plan name", "Delay time (s)"}));
        QVERIFY(ui.sub_tblPoll->horizontalHeader()->isHidden());
        QVERIFY(ui.sub_tblPoll->verticalHeader()->isHidden());
        QCOMPARE(ui.sub_tblPoll->rowCount(), 0);

        // Monday first, Sunday last; the edits count Sunday as 0.
        const QStringList days{"cb_mon", "cb_tue", "cb_wed", "cb_thu", "cb_fri", "cb_sat", "cb_sun"};
        const int suffixes[] = {1, 2, 3, 4, 5, 6, 0};
        auto *grid = dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        for (int i = 0; i < days.size(); ++i) {
            const int row = i + 1;
            QCOMPARE(grid->itemAtPosition(row, 0)->widget()->objectName(), days.at(i));
            QCOMPARE(grid->itemAtPosition(row, 2)->widget()->objectName(), QStringLiteral("te_start_w_%1").arg(suffixes[i]));
            QCOMPARE(grid->itemAtPosition(row, 3)->widget()->objectName(), QStringLiteral("te_end_w_%1").arg(suffixes[i]));
        }
    }

    void noticeKeepsItsWord_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << ":/english";
        QTest::newRow("chinese") << ":/chinese";
    }
    void noticeKeepsItsWord()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(language));
        // Installed before setupUi, so the form's translated texts are taken from it.
        QCoreApplication::installTranslator(&translator);
        QDialog dialog;
        Ui::SelectDateTimeDialog ui;
        ui.setupUi(&dialog);
        // The notice label keeps this text in both languages.
        QCOMPARE(ui.lb_notice->text(), QStringLiteral("Notice"));
        // The form's other texts do follow the language.
        if (language == ":/chinese")
            QCOMPARE(ui.cb_mon->text(), QStringLiteral("星期一"));
        // Removed so that the cases after this one run untranslated.
        QCoreApplication::removeTranslator(&translator);
    }

    void tourIconLoads()
    {
        // The tour icon at this path must give a non-null pixmap at 20x20.
        QVERIFY(!QIcon(QStringLiteral(":/images/icon/splice3/planpoll.svg")).pixmap(20, 20).isNull());
    }
};

QTEST_MAIN(TestPlanForms)
#include "tst_planforms.moc"
