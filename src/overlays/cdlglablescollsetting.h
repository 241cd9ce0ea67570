#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTextCharFormat>

namespace Ui {
class CDlgLableScollSetting;
}

// The settings of the scrolling marquee: direction, interval, text, font,
// colours and the time after the text. Built on the stack by the main
// window, preset from the marquee and run modally; OK writes the project's
// one CTitleMarquee row and accepts only when the row was written, and the
// caller then applies the settings to the marquee.
class CDlgLableScollSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgLableScollSetting(QWidget *parent = nullptr);
    ~CDlgLableScollSetting() override;

    void setSettings(int direction, const QColor &fontColor, const QColor &backgroundColor, int speed,
                     bool showTime);
    void setTextAndFormat(QTextCharFormat format, const QString &text);

    QString text() const;
    bool isShowTime() const;
    QTextCharFormat textFormat() const { return *m_pTextFormat; }
    QColor fontColor() const { return m_fontColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int direction() const;
    int speed() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_m_pBtnCloseDialog_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_m_pBtnCloseDialog_pressed();
    void on_btnOK_pressed();
    void on_btnCancel_pressed();
    void on_m_pBtnBold_clicked();
    void on_m_pBtnItalic_clicked();
    void on_m_pBtnUnderline_clicked();
    void on_m_pBtnSetColor_clicked();
    void on_m_pCbxDirector_currentIndexChanged(int index);
    // The format update: the controls' font, size and style into the text
    // format and the preview.
    void on_m_pFmtCbxFontType_currentIndexChanged(const QString &text);
    void on_m_pCbxFontSize_currentIndexChanged(const QString &text);
    void on_m_pBtnSetColorBackground_clicked();
    void on_m_pBtnSetColorBackground_pressed();

private:
    void setColorButton(QWidget *button, const QColor &color);
    // Writes the settings into the one row (inserting it when there is
    // none). False when the project refused the write.
    bool storeSettings();

    Ui::CDlgLableScollSetting *ui;
    bool m_bDragging = false;
    QPoint m_lastScreenPos;
    QTextCharFormat *m_pTextFormat = nullptr;
    QColor m_fontColor;
    QColor m_backgroundColor;
};
