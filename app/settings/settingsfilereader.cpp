/*
 * Parses the settings XML into a tree of nodes by recursive descent over one stream reader. Bad
 * XML, a missing Name and an unexpected element all end up as an error on that reader, which stops
 * the loops at every depth. ReadSettingsFile checks for it once at the end and then keeps or
 * empties the tree.
 */
#include "app/settings/settingsfile.h"

#include "globalinclude/vxcomexception.h"

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>

namespace {

const QString kSettingsElement = QStringLiteral("Settings");
const QString kNodeElement = QStringLiteral("Node");
const QString kValueElement = QStringLiteral("Value");
const QString kNameAttribute = QStringLiteral("Name");

// The Name attribute of the current element; a missing one damages the file.
std::wstring ElementName(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute(kNameAttribute)) {
        reader.raiseError(QStringLiteral("the element %1 has no Name").arg(reader.name()));
    }
    return attributes.value(kNameAttribute).toString().toStdWString();
}

// The content of a Node element (or of Settings, for the top node), up to its
// end tag.
void ReadNodeContent(QXmlStreamReader& reader, SettingsNode& node)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == kNodeElement) {
            const std::wstring name = ElementName(reader);
            // Checked before Child, which would otherwise make a node with an empty name.
            if (reader.hasError()) return;
            // The nested call consumes everything up to this node's end tag, so the loop goes on
            // with the next sibling. Nodes of the same name merge, as Child returns the existing
            // one.
            ReadNodeContent(reader, node.Child(name));
        } else if (reader.name() == kValueElement) {
            // The name is read first because readElementText moves the reader to the end tag,
            // where the attributes are gone.
            const std::wstring name = ElementName(reader);
            const QString text = reader.readElementText();
            if (reader.hasError()) return;
            // A repeated Name overwrites: the last text wins, in the place of the first.
            node.Write(name, text.toStdWString());
        } else {
            reader.raiseError(QStringLiteral("unexpected element %1").arg(reader.name()));
        }
    }
}

void ReadDocument(QXmlStreamReader& reader, SettingsNode& top)
{
    if (!reader.readNextStartElement()) return;
    if (reader.name() != kSettingsElement) {
        reader.raiseError(QStringLiteral("the document element is %1, not Settings").arg(reader.name()));
        return;
    }
    ReadNodeContent(reader, top);
    // Whatever follows the document element must still be well-formed.
    while (!reader.atEnd()) reader.readNext();
}

} // namespace

HRESULT ReadSettingsFile(const std::wstring& path, SettingsNode& top)
{
    VXComException record;
    QFile file(QString::fromStdWString(path));
    if (!file.exists()) {
        record.SetErrorFormat(STG_E_FILENOTFOUND, L"The settings file %ls does not exist", path);
        return record.GetResult();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        record.SetErrorFormat(E_FAIL, L"The settings file %ls cannot be read: %ls", path,
                              file.errorString().toStdWString());
        return record.GetResult();
    }
    QXmlStreamReader reader(&file);
    ReadDocument(reader, top);
    if (!reader.hasError()) return S_OK;
    // Nodes read before the damage are already in top, so it is reset to hand back no partial
    // tree.
    top = SettingsNode();
    record.SetErrorFormat(E_FAIL, L"The settings file %ls is damaged at line %ld: %ls", path,
                          static_cast<std::int32_t>(reader.lineNumber()), reader.errorString().toStdWString());
    return record.GetResult();
}
