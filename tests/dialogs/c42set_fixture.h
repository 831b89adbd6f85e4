#pragma once

#include "support/scoped_temp_folder.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

namespace c42settest {

// The dialog's own group, as the program finds it below the product key.
inline const QString kComparisonGroup = QStringLiteral("38.0/VXBXR/FileComparisonSettings");
inline const QString kComparedGroup = kComparisonGroup + QStringLiteral("/ComparedFiles");
inline const QString kMappingGroup = kComparisonGroup + QStringLiteral("/MappingFiles");

// Settings of the test's own in a file of a temporary folder, and a second
// look at that file, as the next run of the program would read it.
class HistorySettings {
public:
    HistorySettings() : path_(QString::fromStdString(folder_.File("settings.ini"))) {}

    QSettings& Settings() { return settings_; }
    const QString& Path() const { return path_; }

    // The paths stored under group, as a list of texts written by the program.
    void Remember(const QString& group, const std::vector<QString>& paths)
    {
        settings_.setValue(group + QStringLiteral("/NumberOfFiles"), QString::number(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i) {
            settings_.setValue(group + QStringLiteral("/%1/FilePath").arg(i), paths[i]);
        }
        settings_.sync();
    }

    // The value as saved on disk; invalid when there is none.
    QVariant Saved(const QString& key) const
    {
        QSettings reread(path_, QSettings::IniFormat);
        return reread.value(key);
    }

    // The first count entries as saved on disk.
    std::vector<QString> SavedPaths(const QString& group, int count) const
    {
        QSettings reread(path_, QSettings::IniFormat);
        std::vector<QString> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(reread.value(group + QStringLiteral("/%1/FilePath").arg(i)).toString());
        }
        return paths;
    }

private:
    vxtest::ScopedTempFolder folder_;
    QString path_;
    QSettings settings_{path_, QSettings::IniFormat};
};

inline std::vector<QString> Letters(const char* letters)
{
    std::vector<QString> paths;
    for (const char* c = letters; *c != '\0'; ++c) {
        paths.push_back(QStringLiteral("/lib/%1.vxcl").arg(QLatin1Char(*c)));
    }
    return paths;
}

} // namespace c42settest
