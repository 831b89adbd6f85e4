/*
 * Converts both ways through a UTF-8 buffer, handing over explicit lengths so that an embedded
 * null does not end the text.
 */
#include "shell/qstringwide.h"

#include "platform/utf8.h"

#include <QByteArray>

QString ToQString(std::wstring_view text)
{
    const std::string utf8 = vx::WideToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::wstring ToWide(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return vx::Utf8ToWide(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
