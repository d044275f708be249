/*
 * Receives one multipart asset upload for the multipart reader. beginPart opens a QSaveFile at the
 * target for a first part named "asset", receive writes each piece to it and feeds the MD5, and
 * commit decides afterwards. Every callback returns true so the reader keeps going. The first
 * problem is held in m_problem and reported by commit, which then cancels the save so the old file
 * stays.
 */
#include "assetreceiver.h"

#include <QDir>
#include <QFileInfo>

#include <httplib.h>

namespace velko::guideservice {

AssetReceiver::AssetReceiver(QString targetPath)
    : m_targetPath(std::move(targetPath))
{ }

bool AssetReceiver::beginPart(const httplib::MultipartFormData &part)
{
    // Pieces of any part are dropped from here on unless this part is accepted and its file opens.
    m_writing = false;
    if (!m_problem.isEmpty())
        return true;
    // The counter rises for every part, so a second part named "asset" is refused as well.
    if (++m_parts > 1 || part.name != "asset") {
        m_problem = QStringLiteral("unexpected part \"%1\"").arg(QString::fromStdString(part.name));
        return true;
    }
    m_partName = part.name;
    m_fileName = part.filename;
    m_contentType = part.content_type;
    QDir().mkpath(QFileInfo(m_targetPath).absolutePath());
    m_file = std::make_unique<QSaveFile>(m_targetPath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_problem = QStringLiteral("cannot store %1: %2").arg(m_targetPath, m_file->errorString());
        return true;
    }
    m_writing = true;
    return true;
}

bool AssetReceiver::receive(const char *data, size_t size)
{
    if (!m_writing)
        return true;
    const auto length = static_cast<qint64>(size);
    m_md5.addData(QByteArrayView(data, length));
    m_size += length;
    if (m_file->write(data, length) != length) {
        m_problem = QStringLiteral("cannot store the asset: %1").arg(m_file->errorString());
        m_writing = false;
    }
    return true;
}

QString AssetReceiver::commit(bool bodyRead)
{
    QString problem = m_problem;
    if (problem.isEmpty() && !bodyRead)
        problem = QStringLiteral("the multipart body is malformed or ended early");
    if (problem.isEmpty() && !m_file)
        problem = QStringLiteral("no part named \"asset\"");
    if (problem.isEmpty() && !m_file->commit())
        problem = QStringLiteral("cannot store the asset: %1").arg(m_file->errorString());
    if (!problem.isEmpty()) {
        if (m_file)
            m_file->cancelWriting();
        return problem;
    }
    m_md5Hex = QString::fromLatin1(m_md5.result().toHex());
    return {};
}

} // namespace velko::guideservice
