#pragma once

#include "core/platform/binarymessenger.h"

#include <QString>

// Serves the standard-directories channel from a scratch folder, so screenshots never touch the
// author's real settings.
class ScreenshotMessenger : public velko::BinaryMessenger
{
public:
    explicit ScreenshotMessenger(QString dataDirectory);
    QByteArray send(const QString &channel, const QByteArray &message) override;

private:
    QString m_dataDirectory;
};
