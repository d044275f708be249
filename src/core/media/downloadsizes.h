#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velko {

struct PublicationRequest;

namespace wire {
struct FullMuseum;
}

// What a visitor downloads over the phone, per content language, measured from the files the
// publication document names:
// - the museum, in each language it has a page in: its photo (the card in the list of museums)
//   and the pictures of the excursions its page lists;
// - each excursion, in each language it is offered in: its picture and what its pages name in
//   that language (exhibit photos, that language's audio, photo modules' pictures, route
//   pictures).
// A file named twice within one of these counts once there; a file the museum and an excursion
// both use counts in both.
class DownloadSizes
{
public:
    // The bytes of the files of one museum or excursion in one language.
    struct Total
    {
        qint64 bytes = 0;
        // Files it names that could not be measured: missing, not a file, or leading outside the
        // project folder. Their bytes are not in the total, which is then a lower bound.
        int unmeasuredFiles = 0;

        bool operator==(const Total &) const = default;
    };

    // One content language: none where the museum or an excursion is not offered in it.
    struct Language
    {
        QString language;
        std::optional<Total> museum;
        // One per published excursion, in publication order.
        QList<std::optional<Total>> excursions;

        bool operator==(const Language &) const = default;
    };

    DownloadSizes() = default;
    DownloadSizes(QList<Language> languages, int excursionCount, QStringList unmeasured);

    // The sizes of what the document sends, from the files of the project folder. The
    // languages: those of the museum pages, then those only excursions are offered in.
    static DownloadSizes measure(const QString &folder, const wire::FullMuseum &document);
    // The same for what the author is about to confirm (its document is assembled here).
    static DownloadSizes measure(const QString &folder, const PublicationRequest &request);

    const QList<Language> &languages() const { return m_languages; }
    int excursionCount() const { return m_excursionCount; }
    // The asset names whose files could not be measured, each once, in the order first met.
    const QStringList &unmeasured() const { return m_unmeasured; }

    bool operator==(const DownloadSizes &) const = default;

private:
    QList<Language> m_languages;
    int m_excursionCount = 0;
    QStringList m_unmeasured;
};

} // namespace velko
