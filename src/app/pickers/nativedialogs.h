#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace velko {

// The platform's choosers, awaited without blocking the event loop. Tests replace them with
// scripted answers through setOverride().
class NativeDialogs
{
public:
    struct Request
    {
        enum Kind { Folder, OpenFile, SaveFile } kind;
        QString title;
        QString startDirectory;
        QString suggestedName;
        // The chooser's filters, "Pictures (*.jpg *.JPG)"; the first is selected. None: all files.
        QStringList nameFilters;
    };
    using Override = std::function<std::optional<QString>(const Request &)>;

    static QCoro::Task<std::optional<QString>> chooseFolder(QWidget *parent);
    static QCoro::Task<std::optional<QString>> openFile(QWidget *parent, const QString &title,
        const QString &startDirectory, const QStringList &nameFilters = {});
    static QCoro::Task<std::optional<QString>> saveFile(QWidget *parent, const QString &title,
        const QString &suggestedName, const QString &startDirectory = {});

    static void setOverride(Override answer);
    static void clearOverride();

private:
    static QCoro::Task<std::optional<QString>> run(QWidget *parent, Request request);
};

} // namespace velko
