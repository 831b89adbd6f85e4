/*
 * Carries transfer payloads into and out of Qt's MIME data as raw bytes.
 */
#include "forms/mimepayload.h"

#include <QMimeData>

#include <cstdint>
#include <span>
#include <vector>

QByteArray EncodeForMime(const std::optional<TransferPayload>& payload)
{
    if (!payload) return {};
    const std::vector<std::uint8_t> bytes = EncodeTransferPayload(*payload);
    // This constructor copies the bytes, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::optional<TransferPayload> DecodeFromMime(const QMimeData* data, const QString& format)
{
    if (data == nullptr || !data->hasFormat(format)) return std::nullopt;
    // The named array keeps the bytes alive while the span below points into them.
    const QByteArray bytes = data->data(format);
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return DecodeTransferPayload(std::span<const std::uint8_t>(first, static_cast<std::size_t>(bytes.size())));
}
