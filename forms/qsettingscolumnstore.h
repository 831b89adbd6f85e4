#pragma once

#include "forms/icolumnsettings.h"

#include <QSettings>
#include <QString>

#include <memory>

// The column layouts in the product's QSettings, below root (the shell gives
// "38.0/VXBXR/Settings"). All values are texts, as the stored layouts of the
// product family are; keys regard case.
class QSettingsColumnStore final : public IColumnSettings {
public:
    QSettingsColumnStore(std::unique_ptr<QSettings> settings, QString root);

    bool HasKindGroup(std::wstring_view kindGroup) const override;
    std::optional<std::wstring> ReadValue(std::wstring_view kindGroup, std::wstring_view column,
                                          std::wstring_view name) const override;
    void WriteValue(std::wstring_view kindGroup, std::wstring_view column, std::wstring_view name,
                    std::wstring_view text) override;
    void RemoveKindGroup(std::wstring_view kindGroup) override;
    void Commit() override;

private:
    QString Key(std::wstring_view kindGroup, std::wstring_view column, std::wstring_view name) const;

    std::unique_ptr<QSettings> settings_;
    QString root_;
};
