#pragma once

#include <QFile>
#include <QIODevice>

#include <functional>

namespace velko {

// The body of an asset upload: the file as it was when the upload began. Another program
// (a sync client, a script) may shorten or rewrite the file while it is sent; Qt's multipart
// body then reads past the end of the shrunk file. This device keeps the length fixed at open
// time, serves at most that many bytes, and fails the read (and so the request) when the file
// ends early, remembering it so the upload can name the file instead of a network error.
class AssetBodyDevice : public QIODevice
{
public:
    explicit AssetBodyDevice(const QString &path, QObject *parent = nullptr);

    // Opens the file for reading; false with errorString() set when it cannot be read.
    bool open(OpenMode mode) override;
    void close() override;

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }
    bool seek(qint64 pos) override;
    bool atEnd() const override { return pos() >= m_size; }

    // True once the file was found shorter than when the upload began.
    bool fileChanged() const { return m_fileChanged; }
    // Called (once) when the file is found shorter: the request will not finish by itself,
    // since Qt waits for the rest of the body.
    void setOnFileChanged(std::function<void()> handler) { m_onFileChanged = std::move(handler); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile m_file;
    qint64 m_size = 0;
    bool m_fileChanged = false;
    std::function<void()> m_onFileChanged;
};

} // namespace velko
