#include "xcelwriter.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

// Camera attributes in file order; item column c under Qt::UserRole holds
// the value of attribute c - 1.
const char *const kWrittenCameraAttributes[] = {"name", "ip", "username", "password", "mask", "gateway", "multiAddr",
                                         "multiPort"};

QString tagOf(const QTreeWidgetItem *item)
{
    return item->data(0, Qt::UserRole).toString();
}

} // namespace

XcelWriter::XcelWriter(QTreeWidgetItem *anchor)
    : m_anchor(anchor)
{
    m_xml.setAutoFormatting(true);
    m_xml.setAutoFormattingIndent(4);
}

bool XcelWriter::writeFile(QIODevice *device)
{
    m_xml.setDevice(device);
    m_xml.writeStartDocument();
    m_xml.writeDTD(QStringLiteral("<!DOCTYPE xcel>"));
    m_xml.writeStartElement(QStringLiteral("xcel"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    if (m_anchor)
        writeItem(m_anchor);
    m_xml.writeEndDocument();
    return true;
}

void XcelWriter::writeItem(const QTreeWidgetItem *item)
{
    const QString tag = tagOf(item);
    if (tag == QLatin1String("ipchannel")) {
        for (int i = 0; i < item->childCount(); ++i)
            writeItem(item->child(i));
    } else if (tag == QLatin1String("folder")) {
        const bool open = item->treeWidget() && item->isExpanded();
        m_xml.writeStartElement(QStringLiteral("folder"));
        m_xml.writeAttribute(QStringLiteral("folded"), open ? QStringLiteral("no") : QStringLiteral("yes"));
        m_xml.writeTextElement(QStringLiteral("title"), item->text(0));
        for (int i = 0; i < item->childCount(); ++i)
            writeItem(item->child(i));
        m_xml.writeEndElement();
    } else if (tag == QLatin1String("bookmark")) {
        m_xml.writeStartElement(QStringLiteral("bookmark"));
        if (!item->text(1).isEmpty())
            m_xml.writeAttribute(QStringLiteral("href"), item->text(1));
        m_xml.writeTextElement(QStringLiteral("title"), item->text(0));
        m_xml.writeEndElement();
    } else if (tag == QLatin1String("camera")) {
        // The name is the shown text, so a rename in the tree is kept; the
        // other values go out even for an emptied name, which would
        // otherwise lose the camera's addresses and credentials.
        m_xml.writeEmptyElement(QStringLiteral("camera"));
        m_xml.writeAttribute(QLatin1String(kWrittenCameraAttributes[0]), item->text(0));
        for (int column = 2; column <= 8; ++column)
            m_xml.writeAttribute(QLatin1String(kWrittenCameraAttributes[column - 1]),
                                 item->data(column, Qt::UserRole).toString());
    } else if (tag == QLatin1String("separator")) {
        m_xml.writeEmptyElement(QStringLiteral("separator"));
    }
}
