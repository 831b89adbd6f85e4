#pragma once

#include "platform/hresult.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <string>

// The product's own settings beside the family's settings store: QSettings of
// organisation "Brenmark" and application "Tolvik Ferrano" in INI files, per
// user (the user's configuration folder) or per machine (system scope). Keys
// sit under the version group that GetProductRegistryPath gives.

inline constexpr char kSettingsOrganization[] = "Brenmark";
inline constexpr char kSettingsApplication[] = "Tolvik Ferrano";

std::unique_ptr<QSettings> OpenProductSettings(QSettings::Scope scope = QSettings::UserScope);

// "38.0", followed by "/" and the sub key when one is given and not empty;
// every '\' of the sub key becomes '/' ("VXBXR\Settings\ClassColumns" gives
// "38.0/VXBXR/Settings/ClassColumns").
QString GetProductRegistryPath(const QString& subKey = QString());

// The text of the value name in group (relative to the settings' current
// group; an empty group means the current one itself). A missing value, and
// one that holds no text, give E_FAIL and leave out as it was; a list of texts
// gives its first, as a multi-string read as one text does.
[[nodiscard]] HRESULT ReadSettingsString(QSettings& settings, const QString& group, const QString& name,
                                         std::wstring& out);
