#include "xliffreader.h"

#include "translationlanguagecodes.h"
#include "xliffwriter.h"

#include <QSet>
#include <QXmlStreamReader>

namespace velko {

namespace {

namespace limits = translationfilelimits;

// Far deeper than any translation tool nests <group>s and inline elements; the bound keeps a
// hostile file of nested elements from exhausting the stack.
constexpr int kMaxNesting = 64;

class Refusal
{
public:
    TranslationFileError error;
};

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_xml(bytes)
    {
        // Qt expands nothing external; the limit is a second guard behind the DTD refusal.
        m_xml.setEntityExpansionLimit(0);
    }

    TranslationFile run()
    {
        if (!nextElement() || m_xml.name() != u"xliff")
            fail(QStringLiteral("this is not an XLIFF file (the first element must be <xliff>)"));
        if (m_xml.attributes().value(QStringLiteral("version")) != u"1.2")
            fail(QStringLiteral("only XLIFF version 1.2 can be read (this file says \"%1\")")
                     .arg(m_xml.attributes().value(QStringLiteral("version"))));
        while (nextChildOf(u"xliff")) {
            if (m_xml.name() == u"file")
                readFile();
            else
                m_xml.skipCurrentElement();
            check();
        }
        if (m_file.targetLanguage.isEmpty())
            fail(QStringLiteral("the file holds no <file> element with a target language"), 0);
        return m_file;
    }

    [[noreturn]] void fail(const QString &message, qint64 line = -1)
    {
        if (line == 0)
            throw Refusal{{message, 0, 0}};
        // Qt counts columns from 0, people from 1.
        throw Refusal{{message, m_xml.lineNumber(), m_xml.columnNumber() + 1}};
    }

private:
    // Stops at anything the format never needs and that could make the reader do harm.
    void check()
    {
        switch (m_xml.tokenType()) {
        case QXmlStreamReader::DTD:
            fail(QStringLiteral("the file declares a document type (DTD); translation files "
                                "never need one, so it is refused"));
        case QXmlStreamReader::EntityReference:
            fail(QStringLiteral("the file uses the entity \"&%1;\"; translation files never need "
                                "entities, so it is refused")
                     .arg(m_xml.name()));
        case QXmlStreamReader::Invalid:
            fail(m_xml.errorString());
        default:
            break;
        }
    }

    QXmlStreamReader::TokenType next()
    {
        m_xml.readNext();
        check();
        const auto token = m_xml.tokenType();
        if (token == QXmlStreamReader::StartElement && ++m_depth > kMaxNesting)
            fail(QStringLiteral("the elements are nested more than %1 deep").arg(kMaxNesting));
        if (token == QXmlStreamReader::EndElement)
            --m_depth;
        return token;
    }

    bool nextElement()
    {
        while (!m_xml.atEnd()) {
            if (next() == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }

    // The next child element of the current element; false at its end.
    bool nextChildOf(QStringView parent)
    {
        while (!m_xml.atEnd()) {
            const auto token = next();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement && m_xml.name() == parent)
                return false;
        }
        fail(QStringLiteral("the file ends inside <%1>").arg(parent));
    }

    void skipElement()
    {
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            const auto token = next();
            if (token == QXmlStreamReader::StartElement)
                ++depth;
            else if (token == QXmlStreamReader::EndElement)
                --depth;
        }
    }

    void readFile()
    {
        const QString source
            = m_xml.attributes().value(QStringLiteral("source-language")).toString();
        const QString target
            = m_xml.attributes().value(QStringLiteral("target-language")).toString();
        if (contentTagFromLanguageCode(source) != u"en")
            fail(QStringLiteral("the source language is \"%1\"; the texts are sent in English "
                                "(\"en\")")
                     .arg(source));
        const QString tag = contentTagFromLanguageCode(target);
        if (tag.isEmpty() || tag == u"en")
            fail(QStringLiteral("the target language \"%1\" is not one of the content languages "
                                "other than English")
                     .arg(target));
        if (!m_file.targetLanguage.isEmpty() && m_file.targetLanguage != tag)
            fail(QStringLiteral("the file mixes target languages (\"%1\" and \"%2\")")
                     .arg(m_file.targetLanguage, tag));
        m_file.targetLanguage = tag;
        readContainer(u"file");
    }

    // <file>, <body> and <group>: units may sit at any depth.
    void readContainer(QStringView name)
    {
        while (nextChildOf(name)) {
            const QString child = m_xml.name().toString();
            if (child == u"body" || child == u"group")
                readContainer(child);
            else if (child == u"trans-unit")
                readUnit();
            else
                skipElement();
        }
    }

    void readUnit()
    {
        const QString id = m_xml.attributes().value(QStringLiteral("id")).toString();
        if (id.isEmpty())
            fail(QStringLiteral("a <trans-unit> without an id"));
        if (m_ids.contains(id))
            fail(QStringLiteral("the unit \"%1\" appears twice").arg(id));
        if (m_file.units.size() >= limits::kMaxUnits)
            fail(QStringLiteral("the file holds more than %1 units").arg(limits::kMaxUnits));
        m_ids.insert(id);
        TranslationFileUnit unit{id, {}, {}, {}};
        bool hasSource = false;
        bool placeholder = false;
        while (nextChildOf(u"trans-unit")) {
            if (m_xml.name() == u"source") {
                unit.source = readText(id);
                hasSource = true;
            } else if (m_xml.name() == u"target") {
                // Copied: a view of the attribute dies as the reader moves on into the text.
                const QString state = m_xml.attributes().value(QStringLiteral("state")).toString();
                unit.target = readText(id);
                placeholder = state == u"new" || state == u"needs-translation";
            } else if (m_xml.name() == u"note"
                && m_xml.attributes().value(QStringLiteral("from")) == XliffWriter::kBaseNoteFrom) {
                unit.base = readText(id);
            } else {
                skipElement();
            }
        }
        if (!hasSource)
            fail(QStringLiteral("the unit \"%1\" has no <source>").arg(id));
        // A tool's placeholder, the English text under a state saying it is still to be
        // translated, is no translation. Some tools (OmegaT's XLIFF filter) replace the text
        // and leave the state as it was: a text that differs is the translator's.
        if (placeholder && unit.target == unit.source)
            unit.target.clear();
        m_file.units.append(unit);
    }

    // The plain text of <source> or <target>. Segment markers (<mrk>) and groupings (<g>) that
    // translation tools put around text give their text; a character the writer carried as a
    // <ph> comes back as itself; any other inline code stands for something that is not text.
    QString readText(const QString &id)
    {
        QString text;
        int open = 0;
        while (!m_xml.atEnd()) {
            const auto token = next();
            if (token == QXmlStreamReader::Characters) {
                text += m_xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = m_xml.name();
                if (name == u"mrk" || name == u"g")
                    ++open;
                else if (name == u"ph"
                    && m_xml.attributes().value(QStringLiteral("ctype"))
                        == XliffWriter::kCharacterType)
                    text += readCharacter(id);
                else
                    fail(QStringLiteral("the unit \"%1\" holds markup (<%2>) inside its text "
                                        "that cannot become plain text; only text, <mrk> and "
                                        "<g> can be taken back")
                             .arg(id, name));
            } else if (token == QXmlStreamReader::EndElement) {
                if (open == 0)
                    return text;
                --open;
            }
            if (text.size() > limits::kMaxTextLength)
                fail(QStringLiteral("a text of the unit \"%1\" is longer than %2 characters")
                         .arg(id)
                         .arg(limits::kMaxTextLength));
        }
        fail(QStringLiteral("the file ends inside the unit \"%1\"").arg(id));
    }

    // The character of a <ph> the writer made for it ("U+000B"), up to its end.
    QString readCharacter(const QString &id)
    {
        QString code;
        while (next() == QXmlStreamReader::Characters && code.size() <= 16)
            code += m_xml.text();
        bool ok = false;
        const uint value = code.startsWith(u"U+") ? code.mid(2).toUInt(&ok, 16) : 0;
        if (!ok || code.size() > 10 || m_xml.tokenType() != QXmlStreamReader::EndElement
            || value > 0x10FFFF)
            fail(QStringLiteral("the unit \"%1\" holds a character placeholder that names no "
                                "character (\"%2\")")
                     .arg(id, code.left(16)));
        const char32_t character = value;
        // A lone surrogate is carried as one UTF-16 unit, as the texts hold it.
        return value > 0xFFFF ? QString::fromUcs4(&character, 1) : QString(QChar(char16_t(value)));
    }

    QXmlStreamReader m_xml;
    TranslationFile m_file;
    QSet<QString> m_ids;
    int m_depth = 0;
};

} // namespace

std::variant<TranslationFile, TranslationFileError> XliffReader::read(const QByteArray &bytes)
{
    if (bytes.size() > limits::kMaxFileBytes)
        return TranslationFileError{QStringLiteral("the file is larger than %1 MB")
                                        .arg(limits::kMaxFileBytes / (1024 * 1024)),
            0, 0};
    Reader reader(bytes);
    try {
        return reader.run();
    } catch (const Refusal &refusal) {
        return refusal.error;
    }
}

} // namespace velko
