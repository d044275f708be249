#pragma once

#include <QCryptographicHash>
#include <QSaveFile>
#include <QString>

#include <memory>
#include <string>

namespace httplib {
struct MultipartFormData;
}

namespace velko::guideservice {

// The body of one asset upload as the multipart reader hands it over: exactly one file part
// named "asset", written straight to the asset's place and digested on the way, so nothing of
// the file is held in memory. It accepts every piece, so that the whole body is read and the
// client gets the answer; what went wrong is reported once the body has ended.
class AssetReceiver
{
public:
    explicit AssetReceiver(QString targetPath);

    bool beginPart(const httplib::MultipartFormData &part);
    bool receive(const char *data, size_t size);
    // After the body (bodyRead: the reader got to its end): replaces the stored file and
    // returns an empty text, or leaves it as it was and returns the problem.
    QString commit(bool bodyRead);

    QString md5() const { return m_md5Hex; }
    qint64 size() const { return m_size; }
    const std::string &partName() const { return m_partName; }
    const std::string &fileName() const { return m_fileName; }
    const std::string &contentType() const { return m_contentType; }

private:
    QString m_targetPath;
    std::unique_ptr<QSaveFile> m_file;
    QCryptographicHash m_md5{QCryptographicHash::Md5};
    QString m_md5Hex;
    QString m_problem;
    int m_parts = 0;
    bool m_writing = false;
    qint64 m_size = 0;
    std::string m_partName;
    std::string m_fileName;
    std::string m_contentType;
};

} // namespace velko::guideservice
