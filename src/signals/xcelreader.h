#pragma once

#include <QCoreApplication>
#include <QXmlStreamReader>

class QIODevice;
class QTreeWidget;
class QTreeWidgetItem;

// Builds the camera list of an input's IP-channel item from its file: the
// items made under the anchor carry their element's name as tag (column 0,
// Qt::UserRole) and the anchor's port (column 10, Qt::UserRole).
class XcelReader
{
    Q_DECLARE_TR_FUNCTIONS(XcelReader)

public:
    XcelReader(QTreeWidget *tree, QTreeWidgetItem *anchor);

    // True when the whole device was read without an error.
    bool read(QIODevice *device);
    QString errorString() const;

private:
    QTreeWidgetItem *createChild(QTreeWidgetItem *parent);
    void readFolder(QTreeWidgetItem *parent);
    void readBookmark(QTreeWidgetItem *parent);
    void readSeparator(QTreeWidgetItem *parent);
    void readCamera(QTreeWidgetItem *parent);
    void readTitle(QTreeWidgetItem *item);

    QTreeWidget *m_tree;
    QTreeWidgetItem *m_anchor;
    QXmlStreamReader m_xml;
};
