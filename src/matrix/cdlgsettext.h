#pragma once

#include <QDialog>
#include <QPoint>
#include <QTextCharFormat>

class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolBar;
class QToolButton;

// The "Set Text" dialog: font family, size, bold, italic and underline of
// the output cells' label, with a live sample. The caller seeds it with an
// output's format and name and, on Accepted, gives textFormat() to the
// outputs. Frameless; dragged by any spot of the dialog.
class CDlgSetText : public QDialog
{
    Q_OBJECT

public:
    CDlgSetText(const QTextCharFormat &format, const QString &text, QWidget *parent = nullptr);

    void setTextFormat(const QTextCharFormat &format, const QString &text);
    QTextCharFormat textFormat() const { return m_textFormat; }

    QFontComboBox *m_pFontBox;
    QComboBox *m_pSizeBox;
    QToolButton *m_pBtnBold;
    QToolButton *m_pBtnItalic;
    QToolButton *m_pBtnUnderline;
    QToolBar *m_pToolBar;
    QTextEdit *m_pSample;
    QPushButton *m_pBtnYes;
    QPushButton *m_pBtnCancel;
    QPushButton *m_pBtnDefault;
    QPushButton *m_pBtnClose;
    QLabel *m_pLblTitle;

public slots:
    void sl_setCurrentFormat();
    // The sample's colour and alignment are not part of the label format;
    // no control reaches these.
    void sl_setCustomColor(const QColor &color);
    void sl_clickedMenuCustomAction();
    void sl_clickedMenuCommonAction();
    void sl_clickedColorSetting();
    void sl_OK();
    void sl_Cancel();
    void sl_setAlignLeft();
    void sl_setAlignRight();
    void sl_setAlignCenter();
    void sl_setAlignJustify();
    void sl_DefaultTextFont();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QTextCharFormat m_textFormat;
    // A loaded size the size box does not list: kept while the user leaves
    // the box alone, so an untouched Yes hands back what came in.
    int m_nUnlistedSize = 0;
    bool m_bDragging = false;
    QPoint m_dragOffset;
};
