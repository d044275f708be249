/*
 * Opens a whole application root over a data folder, either a temporary one or one the test keeps,
 * after writing the given settings into its settings box, then gives access to its tab widget and
 * reads the stored settings back from disk.
 */
#include "appfixture.h"

#include "app/frame/velkoconstructorframe.h"
#include "app/root/velkoconstructor.h"
#include "core/settings/settingsbox.h"

#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace velko::test {

AppFixture::AppFixture(const QMap<QString, QString> &storedSettings, QSize windowSize)
    : AppFixture(QString(), storedSettings, windowSize)
{ }

AppFixture::AppFixture(
    const QString &dataDirectory, const QMap<QString, QString> &storedSettings, QSize windowSize)
    : m_dataDirectory(dataDirectory.isEmpty() ? m_data.path() : dataDirectory)
{
    {
        // The box goes out of scope before the messenger and root are created over the same
        // folder.
        SettingsBox box(m_dataDirectory);
        for (auto it = storedSettings.cbegin(); it != storedSettings.cend(); ++it)
            box.put(it.key(), it.value());
    }
    m_messenger = std::make_unique<FakeHostMessenger>(m_dataDirectory);
    m_root = std::make_unique<VelkoConstructor>(*m_messenger);
    m_root->resize(windowSize);
    m_root->show();
    // The first settings state arrives on the event loop.
    QTest::qWait(50);
}

AppFixture::~AppFixture() = default;

QTabWidget &AppFixture::tabs() const
{
    return *m_root->frame()->tabs();
}

QStringList AppFixture::tabTitles() const
{
    QStringList titles;
    for (int i = 0; i < tabs().count(); ++i)
        titles << tabs().tabText(i);
    return titles;
}

QMap<QString, QString> AppFixture::storedSettings() const
{
    QMap<QString, QString> values;
    SettingsBox box(m_dataDirectory);
    // Reads the box's INI file directly, so the result shows what is stored on disk, every value
    // converted to text.
    QSettings file(box.filePath(), QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    for (const QString &key : keys)
        values.insert(key, file.value(key).toString());
    return values;
}

} // namespace velko::test
