#pragma once

#include "helptopictable.h"

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

// The picture area of the help navigator: shows one region of the current
// drawer's picture, scaled to fit, and zooms to the region of each topic the
// navigator names. The user zooms with the navigator's buttons or Ctrl and
// the wheel, pans by dragging, and double-clicks to go back to the topic.
class ShowHelpArtboard : public QLabel
{
    Q_OBJECT

public:
    explicit ShowHelpArtboard(QWidget *parent = nullptr);
    ~ShowHelpArtboard() override;

    // Takes a new drawer picture (null allowed) and shows its overview.
    void setDrawer(const QString &name, const QImage &image);
    // bDrawer: `key` is a drawer name; else a topic of the current drawer.
    // A key the tables do not know changes nothing.
    void showTopic(const QString &key, bool bDrawer);
    void zoomIn();
    void zoomOut();
    // Where the cursor stands between the view origin and the label's far
    // edges, as four ratios (left, right, top, bottom).
    void cursorRatios(double &left, double &right, double &top, double &bottom) const;

    QRect viewRegion() const { return m_rectView; }
    QString drawerName() const { return m_strDrawerName; }
    const QImage &image() const { return m_image; }

    void fillChineseTable();
    void fillEnglishTable();
    HelpTopicEntry lookupChinese(const QString &strKey, bool bDrawer) const;
    HelpTopicEntry lookupEnglish(const QString &strKey, bool bDrawer) const;

    // Read by the navigator's position button.
    QString m_strTopic;
    // "English" or "简体中文"; set by the navigator, selects the table.
    QString m_strLanguage;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    friend class TestShowHelpArtboard;
    void render();

    QPoint m_ptPress;
    bool m_bPressed = false;
    QString m_strDrawerName;
    QImage m_image;
    QRect m_rectView{0, 0, -1, -1};
    HelpTopicTable m_tableChinese;
    HelpTopicTable m_tableEnglish;
};
