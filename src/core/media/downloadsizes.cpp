/*
 * Measures what a visitor downloads in each content language. For each museum page and each
 * excursion copy it collects the asset names into a set, then sums their sizes through one
 * FileSizes cache shared by the whole measurement. Each file is therefore looked up on disk once,
 * and each name that cannot be measured is listed once. measure makes a Language row for a
 * language the first time it appears, museum pages first and then excursions in index order. It
 * fills that row's museum total or the slot at the excursion's index. The overload that takes a
 * request assembles the full museum document and measures that.
 */
#include "core/media/downloadsizes.h"

#include "core/exporter/assetfiles.h"
#include "core/exporter/fullmuseumassembly.h"
#include "core/exporter/orderedtextset.h"
#include "core/exporter/publicationrun.h"
#include "core/wire/exhibitpage.h"
#include "core/wire/fullmuseum.h"
#include "core/wire/photomodule.h"
#include "core/wire/routepage.h"

#include <QFileInfo>
#include <QHash>

namespace velko {

namespace {

// The size of each file, looked up once however many languages and excursions name it.
class FileSizes
{
public:
    explicit FileSizes(QString folder)
        : m_folder(std::move(folder))
    { }

    // An unmeasurable name adds to unmeasuredFiles in every set that names it. It joins the shared
    // unmeasured list only once.
    DownloadSizes::Total total(const AssetSet &names)
    {
        DownloadSizes::Total total;
        for (const QString &name : names) {
            if (const std::optional<qint64> size = sizeOf(name))
                total.bytes += *size;
            else
                ++total.unmeasuredFiles;
        }
        return total;
    }

    const QStringList &unmeasured() const { return m_unmeasured; }

private:
    // Misses are cached too, as nullopt. A name is therefore appended to m_unmeasured only on its
    // first lookup, which keeps that list free of repeats and in the order first met.
    std::optional<qint64> sizeOf(const QString &name)
    {
        const auto known = m_sizes.constFind(name);
        if (known != m_sizes.cend())
            return *known;
        std::optional<qint64> size;
        // A file outside the folder is never uploaded, so no visitor receives it.
        const QFileInfo file(assetfiles::localPath(m_folder, name));
        if (file.isFile() && !assetfiles::leadsOutside(m_folder, name))
            size = file.size();
        else
            m_unmeasured.append(name);
        m_sizes.insert(name, size);
        return size;
    }

    QString m_folder;
    QHash<QString, std::optional<qint64>> m_sizes;
    QStringList m_unmeasured;
};

AssetSet museumAssets(const wire::FullMuseum &document, const wire::LocFieldMuseum &page)
{
    AssetSet names;
    // Every card shows the same photo; the app shows a card in another language where the
    // museum has none in the visitor's.
    if (!document.museumDescriptions.isEmpty())
        names.add(document.museumDescriptions.constFirst().field.imagePath);
    // The excursion pictures come from this language's page, so a language whose page lists fewer
    // excursions downloads fewer pictures.
    for (const wire::ExcursionDescription &excursion : page.field.excursions)
        names.add(excursion.imagePath);
    return names;
}

AssetSet excursionAssets(const wire::Excursion &excursion)
{
    AssetSet names{excursion.excursionDescription.imagePath};
    for (const wire::PagePtr &page : excursion.pages) {
        // Each page is handled as a route or else as an exhibit. Only the exhibit's main module
        // and its photo modules contribute files.
        if (page->type() == wire::PageType::route) {
            names.add(static_cast<const wire::RoutePage &>(*page).imagePath());
            continue;
        }
        const auto &exhibit = static_cast<const wire::ExhibitPage &>(*page);
        if (exhibit.mainModule().imagePath)
            names.add(*exhibit.mainModule().imagePath);
        if (exhibit.mainModule().audioPath)
            names.add(*exhibit.mainModule().audioPath);
        for (const wire::ModulePtr &module : exhibit.modules()) {
            if (module->type() == wire::ModuleType::photo)
                names.add(static_cast<const wire::PhotoModule &>(*module).imagePath());
        }
    }
    return names;
}

} // namespace

DownloadSizes::DownloadSizes(QList<Language> languages, int excursionCount, QStringList unmeasured)
    : m_languages(std::move(languages))
    , m_excursionCount(excursionCount)
    , m_unmeasured(std::move(unmeasured))
{ }

DownloadSizes DownloadSizes::measure(const QString &folder, const wire::FullMuseum &document)
{
    const int excursionCount = int(document.excursions.size());
    QList<Language> languages;
    QHash<QString, qsizetype> rowOf;
    // Finds the row for a language, or appends one. rowOf maps each language to its index because
    // the list grows as it goes. A new row starts with no museum total and with excursionCount
    // empty slots, so an excursion not offered in that language stays nullopt.
    const auto row = [&](const QString &language) -> Language & {
        const auto found = rowOf.constFind(language);
        if (found != rowOf.cend())
            return languages[*found];
        rowOf.insert(language, languages.size());
        languages.append(Language{
            language, std::nullopt, QList<std::optional<Total>>(excursionCount, std::nullopt)});
        return languages.last();
    };

    FileSizes sizes(folder);
    // Museum pages are handled first, so their languages lead the row order. A museum in en and lv
    // with an excursion also in ru gives the rows en, lv, ru.
    for (const wire::LocFieldMuseum &page : document.museum)
        row(page.language).museum = sizes.total(museumAssets(document, page));
    for (int i = 0; i < excursionCount; ++i) {
        // Each excursion holds one optional copy per language. An absent copy leaves its slot
        // empty.
        for (const std::optional<wire::LocFieldExcursion> &copy : document.excursions.at(i)) {
            if (copy)
                row(copy->language).excursions[i] = sizes.total(excursionAssets(copy->field));
        }
    }
    return DownloadSizes(languages, excursionCount, sizes.unmeasured());
}

DownloadSizes DownloadSizes::measure(const QString &folder, const PublicationRequest &request)
{
    return measure(folder,
        createFullMuseum(request.museumModel, request.excursionModels,
            request.museumAvailableLanguages, request.excursionsAvailableLanguages,
            request.possibleMuseumPageLanguages));
}

} // namespace velko
