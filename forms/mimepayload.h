#pragma once

#include "classstore/transferpayload.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QMimeData;

// The payload's bytes as the private format carries them; empty for nothing.
QByteArray EncodeForMime(const std::optional<TransferPayload>& payload);

// The payload that data holds in format when this run wrote it whole; nothing,
// quietly, for data without that format, another run's token or a payload cut
// short or empty.
std::optional<TransferPayload> DecodeFromMime(const QMimeData* data, const QString& format);
