#pragma once

#include "core/documents/documentreaderror.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared body of the document fuzz targets: read the bytes the way the store does; a document
// that reads must come back unchanged from its own save, since the editors write back what they
// read.
namespace velko::fuzz {

inline void quietQt()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

template <typename Read, typename Write>
void readAndRoundTrip(const uint8_t *data, size_t size, Read read, Write write)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        // Compared as saved text: exhibits compare their modules by identity, not by value.
        const QByteArray saved = write(read(bytes));
        if (write(read(saved)) != saved) {
            std::fputs("document changed after being saved and read again\n", stderr);
            std::abort();
        }
    } catch (const DocumentReadError &) {
        // The clear read error the editors show: the expected end of a bad document.
    }
}

} // namespace velko::fuzz
