/*
 * Edits the scrolling marquee: direction, speed, text, font and style, text and background
 * colours, and whether the time follows the text. The text format lives in m_pTextFormat, which
 * the dialog owns, and the two colours live in members. Every format control and both colour
 * pickers end in on_m_pFmtCbxFontType_currentIndexChanged, which rebuilds the format from the
 * controls, merges it over the whole text and repaints the preview in the marquee's colours.
 * setSettings and setTextAndFormat preset the dialog and the getters read it back; OK stores
 * everything in CTitleMarquee before accepting.
 */
#include "cdlglablescollsetting.h"
#include "ui_cdlglablescollsetting.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgcolorboard.h"
#include "cdlginputormessage.h"
#include "paneldrag.h"

#include <QDebug>
#include <QIcon>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCursor>

CDlgLableScollSetting::CDlgLableScollSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgLableScollSetting)
    , m_pTextFormat(new QTextCharFormat)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    ui->m_pChkBxTime->setCheckable(true);
    // The item order is the direction value (0 horizontal, 1 vertical, 2 stop): direction()
    // returns this index and setSettings sets it.
    ui->m_pCbxDirector->addItem(tr("Horizontal"));
    ui->m_pCbxDirector->addItem(tr("Vertical"));
    ui->m_pCbxDirector->addItem(tr("Stop"));
    ui->m_pCbxDirector->setCurrentIndex(0);
    // The first size becomes current as it is added and runs the format
    // update, while both colours are still unset.
    for (int size = 6; size <= 73; ++size)
        ui->m_pCbxFontSize->addItem(QString::number(size));

    // The bold, italic and underline buttons get their icons from the resources and start as
    // unchecked toggles; their checked states are what the format update reads.
    const struct
    {
        QToolButton *button;
        const char *icon;
    } styles[] = {{ui->m_pBtnBold, ":/images/font/textbold.png"},
                  {ui->m_pBtnItalic, ":/images/font/textitalic.png"},
                  {ui->m_pBtnUnderline, ":/images/font/textunder.png"}};
    for (const auto &style : styles) {
        style.button->setIcon(QIcon(QLatin1String(style.icon)));
        style.button->setCheckable(true);
        style.button->setChecked(false);
    }
}

CDlgLableScollSetting::~CDlgLableScollSetting()
{
    // The constructor allocated both the form and the format, and both belong to the dialog.
    delete ui;
    delete m_pTextFormat;
}

void CDlgLableScollSetting::setColorButton(QWidget *button, const QColor &color)
{
    // Paints a colour swatch by style sheet; the colour's alpha is not used.
    button->setStyleSheet(tr("background-color: rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue()));
}

void CDlgLableScollSetting::setSettings(int direction, const QColor &fontColor, const QColor &backgroundColor,
                                        int speed, bool showTime)
{
    // The colours are stored and their swatches painted; the text preview takes them at the next
    // format update.
    ui->m_pCbxDirector->setCurrentIndex(direction);
    // QSpinBox keeps the speed within its own range.
    ui->m_pSpinBoxSpeed->setValue(speed);
    m_fontColor = fontColor;
    m_backgroundColor = backgroundColor;
    setColorButton(ui->m_pBtnSetColor, m_fontColor);
    setColorButton(ui->m_pBtnSetColorBackground, m_backgroundColor);
    ui->m_pChkBxTime->setChecked(showTime);
}

void CDlgLableScollSetting::setTextAndFormat(QTextCharFormat format, const QString &text)
{
    // As plain text: a stored "<b>" is the marquee's text, not markup.
    ui->m_pTextEdit->setPlainText(text);
    // Everything is selected so that a later merge covers the whole text.
    ui->m_pTextEdit->selectAll();

    // The format is rebuilt property by property rather than copied whole.
    m_pTextFormat->setFont(format.font());
    m_pTextFormat->setFontPointSize(format.fontPointSize());
    // A format with no weight set counts as normal weight.
    const int weight = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : int(QFont::Normal);
    m_pTextFormat->setFontWeight(weight);
    m_pTextFormat->setFontItalic(format.fontItalic());
    m_pTextFormat->setFontUnderline(format.fontUnderline());

    // The point size is looked up as whole-number text: 12.5 becomes "12", found at index 6
    // because the list starts at 6. A size outside 6 to 73 gives -1, which leaves the combo with
    // no size chosen.
    const int sizeIndex = ui->m_pCbxFontSize->findText(QString::number(int(m_pTextFormat->fontPointSize())),
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A bold marquee opens with bold on, so OK without a change keeps it bold.
    ui->m_pBtnBold->setChecked(weight >= QFont::Bold);
    ui->m_pBtnItalic->setChecked(format.fontItalic());
    ui->m_pBtnUnderline->setChecked(format.fontUnderline());
    ui->m_pTextEdit->setFont(m_pTextFormat->font());
    ui->m_pTextEdit->setFocus();
    ui->m_pFmtCbxFontType->setCurrentFont(m_pTextFormat->font());
    // This is set last: when the index changes, the combo's change signal runs the format update,
    // which merges the preset format into the text and repaints the preview.
    ui->m_pCbxFontSize->setCurrentIndex(sizeIndex);
}

QString CDlgLableScollSetting::text() const
{
    return ui->m_pTextEdit->toPlainText();
}

bool CDlgLableScollSetting::isShowTime() const
{
    return ui->m_pChkBxTime->isChecked();
}

int CDlgLableScollSetting::direction() const
{
    return ui->m_pCbxDirector->currentIndex();
}

int CDlgLableScollSetting::speed() const
{
    return ui->m_pSpinBoxSpeed->value();
}

// ---- format ----

void CDlgLableScollSetting::on_m_pFmtCbxFontType_currentIndexChanged(const QString &)
{
    m_pTextFormat->setFont(ui->m_pFmtCbxFontType->currentFont());
    // With no size chosen (a preset outside the list) the preset size stays:
    // a size of 0 is no font size.
    const int size = ui->m_pCbxFontSize->currentText().toInt();
    if (size > 0)
        m_pTextFormat->setFontPointSize(size);
    // The style comes from the buttons' checked states, not from the previous format.
    m_pTextFormat->setFontWeight(ui->m_pBtnBold->isChecked() ? QFont::Bold : QFont::Normal);
    m_pTextFormat->setFontItalic(ui->m_pBtnItalic->isChecked());
    m_pTextFormat->setFontUnderline(ui->m_pBtnUnderline->isChecked());

    // Selecting all first makes the merge apply to every character, not only to a selection or the
    // cursor's next input.
    ui->m_pTextEdit->selectAll();
    ui->m_pTextEdit->mergeCurrentCharFormat(*m_pTextFormat);
    ui->m_pTextEdit->setFont(m_pTextFormat->font());
    ui->m_pTextEdit->setFocus();
    // The preview in the marquee's colours (the template has no %4).
    ui->m_pTextEdit->setStyleSheet(tr("QTextEdit{color: rgb(%1,%2,%3);background-color: rgb(%5,%6,%7);}")
                                       .arg(m_fontColor.red())
                                       .arg(m_fontColor.green())
                                       .arg(m_fontColor.blue())
                                       .arg(m_backgroundColor.red())
                                       .arg(m_backgroundColor.green())
                                       .arg(m_backgroundColor.blue()));
}

void CDlgLableScollSetting::on_m_pCbxFontSize_currentIndexChanged(const QString &)
{
    // Size, bold, italic and underline all run the same format update; its text argument is not
    // used.
    on_m_pFmtCbxFontType_currentIndexChanged(QString());
}

void CDlgLableScollSetting::on_m_pBtnBold_clicked()
{
    on_m_pFmtCbxFontType_currentIndexChanged(QString());
}

void CDlgLableScollSetting::on_m_pBtnItalic_clicked()
{
    on_m_pFmtCbxFontType_currentIndexChanged(QString());
}

void CDlgLableScollSetting::on_m_pBtnUnderline_clicked()
{
    on_m_pFmtCbxFontType_currentIndexChanged(QString());
}

// A direction change needs no work here; direction() reads the combo when asked.
void CDlgLableScollSetting::on_m_pCbxDirector_currentIndexChanged(int)
{
}

// ---- colours ----

void CDlgLableScollSetting::on_m_pBtnSetColor_clicked()
{
    // Opens on the current text colour. A cancel leaves the colour, swatch and preview unchanged;
    // an accepted colour is kept, painted and shown in the preview.
    CDlgColorBoard board(this);
    board.setColor(m_fontColor);
    if (board.exec() != QDialog::Accepted)
        return;
    m_fontColor = board.getColor();
    setColorButton(ui->m_pBtnSetColor, m_fontColor);
    on_m_pFmtCbxFontType_currentIndexChanged(QString());
}

void CDlgLableScollSetting::on_m_pBtnSetColorBackground_clicked()
{
    // The same steps, for the background colour.
    CDlgColorBoard board(this);
    board.setColor(m_backgroundColor);
    if (board.exec() != QDialog::Accepted)
        return;
    m_backgroundColor = board.getColor();
    setColorButton(ui->m_pBtnSetColorBackground, m_backgroundColor);
    on_m_pFmtCbxFontType_currentIndexChanged(QString());
}

// ---- closing ----

bool CDlgLableScollSetting::storeSettings()
{
    // Stored in the text forms of QVariant's conversions, which the main
    // window reads back at start; a colour that is not opaque keeps its alpha.
    const QVariantList values = {QString::number(direction()),
                                 QString::number(speed()),
                                 QVariant(m_pTextFormat->font()).toString(),
                                 QVariant(m_fontColor).toString(),
                                 QVariant(m_backgroundColor).toString(),
                                 QString::number(isShowTime() ? 1 : 0),
                                 text()};
    CDataBaseProject db(currentProjectPath);
    const bool stored = db.runInTransaction([&] {
        // UPDATE has no WHERE, so it writes every row of the table. No row affected means the
        // table is empty, and the same values are then inserted as a new row: a fresh project
        // updates nothing and gains one row.
        if (!db.execBound(QStringLiteral("UPDATE CTitleMarquee set ctm_Direct = ?,ctm_Speed = ?,ctm_Font = ?,"
                                         "ctm_FontColor = ?,ctm_FontBackground = ?,ctm_ShowTimeType = ?,"
                                         "ctm_Text = ?"),
                          values))
            return false;
        if (db.query->numRowsAffected() > 0)
            return true;
        return db.execBound(QStringLiteral("insert into CTitleMarquee (ctm_Direct,ctm_Speed,ctm_Font,ctm_FontColor,"
                                           "ctm_FontBackground,ctm_ShowTimeType,ctm_Text) values(?,?,?,?,?,?,?)"),
                            values);
    });
    if (!stored)
        qWarning() << "Marquee settings not stored in the project:"
                   << (db.query ? db.query->lastError().text() : QString());
    db.close();
    return stored;
}

void CDlgLableScollSetting::on_btnOK_clicked()
{
    // Accepting a write that failed would show settings the next start loses.
    if (!storeSettings()) {
        // The notice runs modally and the dialog stays open, with its settings still in the
        // controls.
        CDlgInputOrMessage notice(CDlgInputOrMessage::Notice, tr("Warning"),
                                  CDataBaseProject::withWriteFailure(
                                      tr("The scroll title settings cannot be saved to the project!")),
                                  QString(), this);
        notice.exec();
        return;
    }
    accept();
}

void CDlgLableScollSetting::on_btnCancel_clicked()
{
    // Cancel and the close button only close; nothing is stored.
    close();
}

void CDlgLableScollSetting::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgLableScollSetting::on_m_pBtnCloseDialog_pressed()
{
    // Pressing a button clears any drag, because the mouse handlers below share m_bDragging.
    m_bDragging = false;
}

void CDlgLableScollSetting::on_btnOK_pressed()
{
    m_bDragging = false;
}

void CDlgLableScollSetting::on_btnCancel_pressed()
{
    m_bDragging = false;
}

void CDlgLableScollSetting::on_m_pBtnSetColorBackground_pressed()
{
    m_bDragging = false;
}

void CDlgLableScollSetting::mousePressEvent(QMouseEvent *event)
{
    // When PanelDrag::press does not take the press, QDialog handles it.
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgLableScollSetting::mouseReleaseEvent(QMouseEvent *event)
{
    // A release always ends the drag.
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CDlgLableScollSetting::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves only while m_bDragging holds; other moves go to QDialog.
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
