#pragma once

#include "cdialog.h"

#include <QString>

// The output resolution and background picture dialog of the walls.
// The main window builds it hidden and owns it. So far it keeps each wall's
// screen size as a "%1*%2" text; its form and behaviour come with the wall
// geometry.
class CDlgSpliceSetResolution : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgSpliceSetResolution(QWidget *parent = nullptr);

    void setAllWallResolutions(const int widths[5], const int heights[5]);
    // Index 0 to 4; others are ignored.
    void setWallResolution(int index, int width, int height);
    // "%1*%2" (width, height) of wall index 0 to 4; empty before it is set.
    QString wallResolution(int index) const;

    // Rebuilds the per-wall tables before the main window shows the dialog;
    // the tables come with the wall geometry.
    void refreshAll() {}

    // One whole base-map, cell-map or screen-size reply ("<MAP", "<PIC_",
    // "<SIZE" forms, ">" included), in reply order. The output table it
    // fills comes with the wall geometry; until then the dialog keeps the
    // last reply and how many arrived.
    void parseBaseMapReply(const QString &reply);
    QString lastBaseMapReply() const { return m_lastBaseMapReply; }
    int baseMapReplyCount() const { return m_baseMapReplyCount; }
    // After wall 5's grid: the screen size tables follow the device's rows
    // and columns. They come with the wall geometry.
    void allocScreenSizeTables() {}

private:
    QString m_resolutions[5];
    QString m_lastBaseMapReply;
    int m_baseMapReplyCount = 0;
};
