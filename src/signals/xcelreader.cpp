/*
 * Reads an XCEL 1.0 stream with QXmlStreamReader and grows tree items under the anchor by
 * recursive descent. read checks the root, then each read function makes its item through
 * createChild and consumes its element up to the end tag. Unknown elements are skipped whole, so
 * the reader stays in step. An XML or version error ends every loop and makes read return false,
 * with errorString giving the message and position.
 */
#include "xcelreader.h"

#include <QIcon>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

const char *const kCameraAttributes[] = {"name", "ip", "username", "password", "mask", "gateway", "multiAddr",
                                         "multiPort"};
// The column whose Qt::UserRole data carries the port down from the anchor to every item made.
constexpr int kReadPortColumn = 10;

} // namespace

XcelReader::XcelReader(QTreeWidget *tree, QTreeWidgetItem *anchor)
    : m_tree(tree)
    , m_anchor(anchor)
{
}

bool XcelReader::read(QIODevice *device)
{
    m_xml.setDevice(device);
    // Without a first start element nothing is built, and the result rests only on the reader's
    // error state.
    if (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("xcel")
            && m_xml.attributes().value(QLatin1String("version")) == QLatin1String("1.0")) {
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("folder"))
                    readFolder(m_anchor);
                else if (m_xml.name() == QLatin1String("camera"))
                    readCamera(m_anchor);
                else if (m_xml.name() == QLatin1String("bookmark"))
                    readBookmark(m_anchor);
                else if (m_xml.name() == QLatin1String("separator"))
                    readSeparator(m_anchor);
                else
                    m_xml.skipCurrentElement();
            }
        } else {
            // Only the root's name and version attribute are checked; a mismatch raises a custom
            // error, so read returns false and errorString carries this text.
            m_xml.raiseError(tr("The file is not an XCEL version 1.0 file."));
        }
    }
    return !m_xml.error();
}

QString XcelReader::errorString() const
{
    return tr("%1\nLine %2, column %3").arg(m_xml.errorString()).arg(m_xml.lineNumber()).arg(m_xml.columnNumber());
}

QTreeWidgetItem *XcelReader::createChild(QTreeWidgetItem *parent)
{
    auto *item = new QTreeWidgetItem(parent);
    // Each child copies its parent's port, so items at any depth hold the anchor's.
    item->setData(kReadPortColumn, Qt::UserRole, parent->data(kReadPortColumn, Qt::UserRole));
    item->setData(0, Qt::UserRole, m_xml.name().toString());
    return item;
}

void XcelReader::readTitle(QTreeWidgetItem *item)
{
    item->setText(0, m_xml.readElementText());
}

void XcelReader::readFolder(QTreeWidgetItem *parent)
{
    QTreeWidgetItem *folder = createChild(parent);
    folder->setIcon(0, QIcon(QStringLiteral(":/images/input/folder.png")));
    // Only the exact value "no" opens a folder; a missing attribute leaves it folded. Expansion is
    // set only when a tree widget was given.
    const bool open = m_xml.attributes().value(QLatin1String("folded")) == QLatin1String("no");
    if (m_tree)
        folder->setExpanded(open);
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("title"))
            readTitle(folder);
        else if (m_xml.name() == QLatin1String("folder"))
            readFolder(folder);
        else if (m_xml.name() == QLatin1String("bookmark"))
            readBookmark(folder);
        else if (m_xml.name() == QLatin1String("separator"))
            readSeparator(folder);
        else if (m_xml.name() == QLatin1String("camera"))
            readCamera(folder);
        else
            m_xml.skipCurrentElement();
    }
}

void XcelReader::readBookmark(QTreeWidgetItem *parent)
{
    QTreeWidgetItem *bookmark = createChild(parent);
    bookmark->setFlags(bookmark->flags() | Qt::ItemIsEditable);
    bookmark->setText(0, tr("Unknown title"));
    bookmark->setText(1, m_xml.attributes().value(QLatin1String("href")).toString());
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("title"))
            readTitle(bookmark);
        else
            m_xml.skipCurrentElement();
    }
}

void XcelReader::readSeparator(QTreeWidgetItem *parent)
{
    QTreeWidgetItem *separator = createChild(parent);
    separator->setFlags(parent->flags() & ~Qt::ItemIsSelectable);
    separator->setText(0, QString(30, QChar(0xB7)));
    m_xml.skipCurrentElement();
}

void XcelReader::readCamera(QTreeWidgetItem *parent)
{
    QTreeWidgetItem *camera = createChild(parent);
    camera->setFlags(camera->flags() | Qt::ItemIsEditable);
    const QXmlStreamAttributes attributes = m_xml.attributes();
    camera->setText(0, attributes.value(QLatin1String("name")).toString());
    camera->setText(1, attributes.value(QLatin1String("ip")).toString());
    camera->setIcon(0, QIcon(QStringLiteral(":/images/input/camera.png")));
    // Columns 1 to 8 under Qt::UserRole take the attributes in kCameraAttributes order: column 1
    // name, column 2 ip, up to column 8 multiPort.
    for (int column = 1; column <= 8; ++column)
        camera->setData(column, Qt::UserRole,
                        attributes.value(QLatin1String(kCameraAttributes[column - 1])).toString());
    // Child elements of a camera are not read; skipping to its end lets the caller's loop resume
    // after it.
    m_xml.skipCurrentElement();
}
