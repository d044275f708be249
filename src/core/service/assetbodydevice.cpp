/*
 * Implements the fixed-length upload body. open records the file's size, reads are capped at that
 * size, and a read that meets the file's end early fails. That failure fires the change handler
 * only once per open, because opening again clears the flag.
 */
#include "core/service/assetbodydevice.h"

#include <algorithm>

namespace velko {

AssetBodyDevice::AssetBodyDevice(const QString &path, QObject *parent)
    : QIODevice(parent)
    , m_file(path)
{ }

bool AssetBodyDevice::open(OpenMode mode)
{
    // Only plain ReadOnly is accepted, so ReadOnly combined with any other flag is refused too.
    if (mode != ReadOnly) {
        setErrorString(QStringLiteral("an upload body is read only"));
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        setErrorString(m_file.errorString());
        return false;
    }
    m_size = m_file.size();
    m_fileChanged = false;
    // Unbuffered sends every read straight to readData, so the length cap and the early-end check
    // see each byte.
    return QIODevice::open(mode | Unbuffered);
}

void AssetBodyDevice::close()
{
    m_file.close();
    QIODevice::close();
}

bool AssetBodyDevice::seek(qint64 pos)
{
    // Qt rewinds the body when it sends the request again (a dropped keep-alive connection).
    if (pos < 0 || pos > m_size || !m_file.seek(pos))
        return false;
    return QIODevice::seek(pos);
}

qint64 AssetBodyDevice::readData(char *data, qint64 maxSize)
{
    // Reads stop at the opened size. With m_size 100, pos 90 and maxSize 64, only 10 bytes are
    // asked for.
    const qint64 wanted = std::min(maxSize, m_size - pos());
    if (wanted <= 0)
        return 0;
    qint64 done = 0;
    // QFile may return fewer bytes than asked, so reading loops until the full count arrives.
    while (done < wanted) {
        const qint64 got = m_file.read(data + done, wanted - done);
        if (got < 0) {
            setErrorString(m_file.errorString());
            return -1;
        }
        if (got == 0) {
            // The file ended before the length the request announced.
            setErrorString(QStringLiteral("the file became shorter while it was sent"));
            if (!m_fileChanged) {
                m_fileChanged = true;
                if (m_onFileChanged)
                    m_onFileChanged();
            }
            return -1;
        }
        done += got;
    }
    return done;
}

} // namespace velko
