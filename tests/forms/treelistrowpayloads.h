#pragma once

#include "classstore/transferpayload.h"
#include "forms/recordingtreelist.h"

#include <QByteArray>
#include <QMimeData>

#include <cstdint>
#include <memory>
#include <vector>

namespace vxtest {

inline QByteArray RowBytes(const CTreeItem* item, const TransferToken& token = ProcessTransferToken())
{
    const std::vector<std::uint8_t> bytes = EncodeTransferPayload(RecordingTreeList::PayloadOf(item), token);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The row as another run of the program wrote it.
inline QByteArray ForeignRowBytes(const CTreeItem* item)
{
    TransferToken other = ProcessTransferToken();
    other[0] ^= 0xFF;
    return RowBytes(item, other);
}

// Data holding bytes in the private format.
inline std::unique_ptr<QMimeData> RowData(const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kTransferMimeType), bytes);
    return data;
}

} // namespace vxtest
