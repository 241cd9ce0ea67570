#pragma once

#include <QDialog>
#include <QImage>
#include <QImageReader>
#include <QPoint>
#include <QString>

#include <functional>

namespace Ui {
class CDataHelpDocumentNavigation;
}

// The help navigator: chapters and topics in nested tool boxes on the left,
// the chapter's annotated picture on the right, zoomed to the chosen topic.
// The main window builds one, without a parent, and keeps it hidden; other
// parts only ask whether it is shown, some from other threads
// (MainWindowAccess::helpShown).
class CDataHelpDocumentNavigation : public QDialog
{
    Q_OBJECT

public:
    explicit CDataHelpDocumentNavigation(QWidget *parent = nullptr);
    ~CDataHelpDocumentNavigation() override;

    // Where the language text comes from: the main window's language box
    // ("简体中文" or "English"), installed by the main window.
    void setLanguageSource(const std::function<QString()> &source);

    // Translates the entries again, takes the language text and reloads the
    // current chapter.
    void refreshLanguage();
    void retranslateTopics();
    // The cursor in the coordinates of the picture area.
    QPoint cursorPosOnBoard() const;

    // Keeps the shown flag that other threads read in step.
    void setVisible(bool visible) override;

    // Reads of the last picture load (tests count the retries).
    int lastLoadReads() const { return m_nLastLoadReads; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    void on_ToolBox_OverviewWizard_currentChanged(int index);
    void on_ToolBox_ConnectTheDevice_currentChanged(int index);
    void on_ToolBox_MatrixSwitching_currentChanged(int index);
    void on_ToolBox_VideoMosaic_currentChanged(int index);
    void on_ToolBox_Tool_currentChanged(int index);
    void on_ToolBox_SystemSettings_currentChanged(int index);
    void on_ToolBox_SignalManagement_currentChanged(int index);
    void on_ToolBox_Help_currentChanged(int index);
    void on_ToolBox_MatrixRightClick_currentChanged(int index);
    void on_ToolBox_VideoMosaic_1_currentChanged(int index);
    void on_ToolBox_VideoMosaic_2_currentChanged(int index);
    void on_ToolBox_VideoWallOperation_currentChanged(int index);
    void on_ToolBox_OpenWindows_currentChanged(int index);
    void on_ToolBox_RightClickOnWindow_currentChanged(int index);
    void on_btn_Reload_clicked();
    void on_btn_position_clicked();
    void on_btn_in_clicked();
    void on_btn_out_clicked();

private:
    struct PicturePaths
    {
        QString chinese;
        QString english;
    };
    QImage loadPicture(const PicturePaths &paths);
    void chooseFile(const PicturePaths &paths);
    void showEntry(const QString &text);

    int m_nDragX = 0;
    int m_nDragY = 0;
    bool m_bDragging = false;
    QString m_strLanguage;
    QImageReader m_reader;
    PicturePaths m_pictures[8];
    std::function<QString()> m_languageSource;
    int m_nLastLoadReads = 0;
    Ui::CDataHelpDocumentNavigation *ui = nullptr;
};
