#pragma once

#include <QString>

#include <stdexcept>

namespace velko {

// A project document that cannot be read: not valid JSON, or not shaped as its kind. The message
// says where, from the outside in: the file, the entry of the list, the key, then the reason, e.g.
// `texts/routes.json: route 2: key "formFields" is missing`.
class DocumentReadError : public std::runtime_error
{
public:
    explicit DocumentReadError(const QString &message, const QString &filePath = {});

    QString message() const { return m_message; }
    // The full path of the file, when the error came from one.
    QString filePath() const { return m_filePath; }

    // The same error with a place put in front of the message: `route 2: key "kind" is missing`.
    DocumentReadError within(const QString &place) const;
    // The same error as read from a file: the shown name goes in front of the message.
    DocumentReadError inFile(const QString &shownName, const QString &filePath) const;

private:
    QString m_message;
    QString m_filePath;
};

} // namespace velko
