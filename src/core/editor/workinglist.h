#pragma once

#include "core/documents/documentreaderror.h"
#include "core/store/documentwriter.h"

#include <QList>
#include <QString>

#include <optional>

namespace velko {

// An editor's working list: the documents as loaded from the project folder, plus those created
// and saved since; a save writes the whole list. It also notes why the stored list could not be
// read, and counts the forms it hands out, so that each opened or created document gets a form
// of its own.
template <typename Model> class WorkingList
{
public:
    const QList<Model> &items() const { return m_items; }
    const std::optional<QString> &readError() const { return m_readError; }
    bool contains(int position) const { return position >= 0 && position < m_items.size(); }
    const Model &at(int position) const { return m_items.at(position); }

    // What a read of the stored list found: the list, none when nothing is stored, or why it
    // could not be read. Made on any thread; taken on the list's.
    struct Read
    {
        std::optional<QList<Model>> items;
        std::optional<QString> error;
    };

    template <typename Store> static Read read(const Store &store, const QString &folder)
    {
        try {
            return {store.getModelForEditing(folder), std::nullopt};
        } catch (const DocumentReadError &error) {
            return {std::nullopt, QString::fromStdString(error.what())};
        }
    }

    // Takes a read in place of the working list; false when nothing is stored, which leaves the
    // list as it is. A list that could not be read leaves it too, and is noted.
    bool take(Read read)
    {
        if (read.error) {
            m_readError = std::move(read.error);
            return true;
        }
        if (!read.items)
            return false;
        m_items = std::move(*read.items);
        return true;
    }

    // Reads the stored list in place of the working one (read and take).
    template <typename Store> bool load(const Store &store, const QString &folder)
    {
        return take(read(store, folder));
    }

    // Adds a document at the end and gives its position.
    int append(Model model)
    {
        m_items.append(std::move(model));
        return int(m_items.size()) - 1;
    }

    // Takes a document out; the later ones move up by one.
    void removeAt(int position)
    {
        if (contains(position))
            m_items.removeAt(position);
    }

    // Puts a document in at the position (0 to the list's length); the later ones move down.
    void insert(int position, Model model)
    {
        m_items.insert(qBound(0, position, int(m_items.size())), std::move(model));
    }

    // For changes to the whole list, as when the documents it names are renumbered.
    QList<Model> &itemsToChange() { return m_items; }

    // Puts a page's document back at its position; a position outside the list changes nothing.
    void replace(int position, Model model)
    {
        if (contains(position))
            m_items[position] = std::move(model);
    }

    // Writes the whole list. The file that could not be read was kept aside: the list is the
    // author's now.
    template <typename Store> void save(Store &store, const QString &folder)
    {
        store.saveModel(m_items, folder);
        m_readError.reset();
    }

    // Writes the whole list together with other documents (DocumentWriter::writeTogether).
    template <typename Store>
    void saveTogether(Store &store, const QString &folder, QList<DocumentWriter::Part> others)
    {
        others.prepend(store.savePart(m_items, folder));
        store.writer().writeTogether(others);
        m_readError.reset();
    }

    // Lets go of the documents and the read error. Revisions keep counting, so that no later
    // form takes the number of an earlier one.
    void clear()
    {
        m_items.clear();
        m_readError.reset();
    }

    int nextFormRevision() { return ++m_formRevision; }

private:
    QList<Model> m_items;
    std::optional<QString> m_readError;
    int m_formRevision = 0;
};

} // namespace velko
