/*
 * Keeps column layouts as texts under root/kind/column/name in a QSettings object that the store
 * owns. ReadValue and WriteValue build their paths through Key, so a written value is found again
 * under the same three names, and removing a kind's group drops the columns below it.
 */
#include "forms/qsettingscolumnstore.h"

#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace {

QString ToQString(std::wstring_view text)
{
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Lists only the groups directly below group. endGroup must follow beginGroup, or the prefix would
// stay and shift every later key.
QStringList ChildGroups(QSettings& settings, const QString& group)
{
    settings.beginGroup(group);
    const QStringList groups = settings.childGroups();
    settings.endGroup();
    return groups;
}

} // namespace

QSettingsColumnStore::QSettingsColumnStore(std::unique_ptr<QSettings> settings, QString root)
    : settings_(std::move(settings)), root_(std::move(root))
{
}

QString QSettingsColumnStore::Key(std::wstring_view kindGroup, std::wstring_view column, std::wstring_view name) const
{
    return root_ + QLatin1Char('/') + ToQString(kindGroup) + QLatin1Char('/') + ToQString(column) + QLatin1Char('/') +
           ToQString(name);
}

bool QSettingsColumnStore::HasKindGroup(std::wstring_view kindGroup) const
{
    return ChildGroups(*settings_, root_).contains(ToQString(kindGroup));
}

std::optional<std::wstring> QSettingsColumnStore::ReadValue(std::wstring_view kindGroup, std::wstring_view column,
                                                            std::wstring_view name) const
{
    const QVariant value = settings_->value(Key(kindGroup, column, name));
    // A text with a bare comma, typed into the file by hand, reads back as a
    // list: it is still the text that was typed.
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString().toStdWString();
    // A typed a,b arrives as the two texts a and b, and joining them gives a,b again.
    case QMetaType::QStringList: return value.toStringList().join(QLatin1Char(',')).toStdWString();
    // A missing key gives an invalid variant and ends here, so it reads as nothing rather than as
    // an empty text.
    default: return std::nullopt;
    }
}

void QSettingsColumnStore::WriteValue(std::wstring_view kindGroup, std::wstring_view column, std::wstring_view name,
                                      std::wstring_view text)
{
    settings_->setValue(Key(kindGroup, column, name), ToQString(text));
}

void QSettingsColumnStore::RemoveKindGroup(std::wstring_view kindGroup)
{
    settings_->remove(root_ + QLatin1Char('/') + ToQString(kindGroup));
}

void QSettingsColumnStore::Commit()
{
    // QSettings may hold writes back; sync writes them out and also takes in changes made by other
    // programs.
    settings_->sync();
}
