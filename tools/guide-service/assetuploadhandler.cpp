/*
 * Turns a streamed multipart upload into one stored asset. consume passes every chunk to a
 * MultipartReceiver whose callbacks, set in the constructor, open a QSaveFile for the single part
 * "asset", write and hash its data, and accept its end. finish takes the first problem found (own
 * error, parser error, early end, no part, failed commit) and answers 500 with it. Otherwise it
 * records the MD5 in the store, appends an upload event to the log and answers with the path and
 * md5.
 */
#include "assetuploadhandler.h"

#include <QDir>
#include <QFileInfo>

namespace velko::guideservice {

AssetUploadHandler::AssetUploadHandler(AssetStore &store, RequestLog &log, QString assetName,
                                       const QByteArray &boundary)
    : m_store(store)
    , m_log(log)
    , m_assetName(std::move(assetName))
    , m_receiver(boundary)
{
    m_receiver.onPartBegin = [this](const MultipartReceiver::Part &part) {
        ++m_parts;
        // Any part after the first, or a first part with another name, is refused here.
        if (m_parts > 1 || part.name != "asset")
            return false;
        m_part = part;
        const QString target = m_store.filePath(m_assetName);
        QDir().mkpath(QFileInfo(target).absolutePath());
        m_file = std::make_unique<QSaveFile>(target);
        if (!m_file->open(QIODevice::WriteOnly)) {
            m_error = QStringLiteral("cannot store %1: %2").arg(target, m_file->errorString());
            return false;
        }
        return true;
    };
    m_receiver.onPartData = [this](const char *data, qint64 size) {
        m_md5.addData(QByteArrayView(data, size));
        m_size += size;
        return m_file->write(data, size) == size;
    };
    m_receiver.onPartEnd = [] { return true; };
}

BodyHandler::Verdict AssetUploadHandler::consume(const char *data, qint64 size)
{
    // Problems are only collected and the connection is never reset, so the whole body is read
    // before finish answers.
    m_receiver.feed(data, size);
    return Verdict::more;
}

std::optional<HttpResponse> AssetUploadHandler::finish()
{
    QString problem = m_error;
    if (problem.isEmpty() && !m_receiver.error().isEmpty())
        problem = m_receiver.error();
    if (problem.isEmpty() && !m_receiver.isComplete())
        problem = QStringLiteral("the multipart body ended early");
    if (problem.isEmpty() && !m_file)
        problem = QStringLiteral("no part named \"asset\"");
    if (problem.isEmpty() && !m_file->commit())
        problem = QStringLiteral("cannot store the asset: %1").arg(m_file->errorString());
    // A failed upload cancels the save file, so an earlier asset of the same name is left as it
    // was.
    if (!problem.isEmpty()) {
        if (m_file)
            m_file->cancelWriting();
        return HttpResponse::text(500, problem.toUtf8());
    }

    const QString md5 = QString::fromLatin1(m_md5.result().toHex());
    if (!m_store.record(m_assetName, md5))
        return HttpResponse::text(500, "cannot save the asset list");
    nlohmann::ordered_json entry;
    entry["event"] = "upload";
    entry["path"] = m_assetName.toStdString();
    entry["part"] = m_part.name.toStdString();
    entry["filename"] = m_part.fileName.toStdString();
    entry["contentType"] = m_part.contentType.toStdString();
    entry["size"] = m_size;
    entry["md5"] = md5.toStdString();
    m_log.append(entry);

    nlohmann::ordered_json answer;
    answer["path"] = m_assetName.toStdString();
    answer["md5"] = md5.toStdString();
    return HttpResponse::json(200, QByteArray::fromStdString(answer.dump()));
}

} // namespace velko::guideservice
