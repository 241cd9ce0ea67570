#pragma once

#include <QXmlStreamWriter>

class QIODevice;
class QTreeWidgetItem;

// Writes the camera list under an input's IP-channel item back to its file
// ("<!DOCTYPE xcel>", root "xcel" version "1.0"): folders, bookmarks,
// separators and cameras, each item named by its tag in column 0 under
// Qt::UserRole.
class XcelWriter
{
public:
    explicit XcelWriter(QTreeWidgetItem *anchor);

    // The device must be open for writing. Always true: write errors of the
    // device are the caller's to notice.
    bool writeFile(QIODevice *device);

private:
    void writeItem(const QTreeWidgetItem *item);

    QTreeWidgetItem *m_anchor;
    QXmlStreamWriter m_xml;
};
