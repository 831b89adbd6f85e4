#pragma once

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/loadfixture.h"
#include "classstore/transferpayload.h"
#include "forms/recordinghandler.h"

#include <QByteArray>
#include <QMimeData>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vxtest {

// The plant library loaded, a handler over its store, and payloads naming
// the class Pump's first attribute as a form's row.
class TransferTest : public FixtureStoreTest {
protected:
    TransferTest() : FixtureStoreTest("plant"), handler(store)
    {
        EXPECT_EQ(store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl")).GetRootResult(), S_OK);
        log.Clear();
    }

    CCSClass& Pump() { return *store.FindClass(L"Pump"); }
    FormRowTransfer PumpRow() { return {ItemAttribute, store.HandleOf(*Pump().GetOwnAttributes().front()), 1}; }

    // The row payload written by this run, by another run, and cut short.
    static QByteArray Bytes(const std::vector<std::uint8_t>& bytes)
    {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    QByteArray OwnRow() { return Bytes(EncodeTransferPayload(PumpRow())); }
    QByteArray ForeignRow()
    {
        TransferToken other = ProcessTransferToken();
        other[0] ^= 0xFF;
        return Bytes(EncodeTransferPayload(PumpRow(), other));
    }
    QByteArray ShortRow() { return OwnRow().chopped(1); }

    static std::unique_ptr<QMimeData> Data(const QByteArray& bytes)
    {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(kTransferMimeType), bytes);
        return data;
    }

    // Pump and its attributes deleted: the row's handle names nothing now.
    void DeletePump()
    {
        ASSERT_TRUE(Pump().Delete(nullptr));
        store.GetRootLibrary()->SetModified(false);
        log.Clear();
    }

    RecordingHandler handler;
};

} // namespace vxtest
