#pragma once

#include "testsupport.h"

#include <QMap>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

class QTabWidget;

namespace velko {
class VelkoConstructor;
}

namespace velko::test {

// A whole application window on a temporary data folder (and, when asked, a temporary project
// folder), shown offscreen. The box can be filled before the window opens, as an earlier run
// would have left it.
class AppFixture
{
public:
    explicit AppFixture(
        const QMap<QString, QString> &storedSettings = {}, QSize windowSize = QSize(1600, 900));
    // On a data folder the test keeps, so that a later fixture reopens what an earlier one left.
    AppFixture(const QString &dataDirectory, const QMap<QString, QString> &storedSettings,
        QSize windowSize = QSize(1600, 900));
    ~AppFixture();

    VelkoConstructor &root() const { return *m_root; }
    QTabWidget &tabs() const;
    QStringList tabTitles() const;
    QString dataDirectory() const { return m_dataDirectory; }
    // The box as stored on disk.
    QMap<QString, QString> storedSettings() const;

private:
    QTemporaryDir m_data;
    QString m_dataDirectory;
    std::unique_ptr<FakeHostMessenger> m_messenger;
    std::unique_ptr<VelkoConstructor> m_root;
};

} // namespace velko::test
