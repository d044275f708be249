#include "xliffwriter.h"

#include "translationlanguagecodes.h"

#include <QBuffer>
#include <QSet>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace velko {

namespace {

// Whether XML 1.0 can hold the UTF-16 unit at i of the text (a surrogate only as half of a pair).
bool xmlCanHold(const QString &text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    if (c < 0x20)
        return c == u'\t' || c == u'\n' || c == u'\r';
    if (QChar::isHighSurrogate(c))
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return c != 0xFFFE && c != 0xFFFF;
}

// A character XML cannot hold (a word processor's U+000B line break, other control
// characters) travels as an inline placeholder, which translation tools keep and copy into the
// target as they do any inline code; the reader turns it back into the character. A carriage
// return, which XML readers turn into a line feed, survives as a character reference.
void writeText(QXmlStreamWriter &xml, const QString &name, const QString &text,
    const QXmlStreamAttributes &attributes = {})
{
    xml.writeStartElement(name);
    xml.writeAttributes(attributes);
    // Almost every text is plain: written whole, without cutting it into runs.
    qsizetype first = 0;
    while (first < text.size() && text.at(first) != QLatin1Char('\r') && xmlCanHold(text, first))
        ++first;
    if (first == text.size()) {
        xml.writeCharacters(text);
        xml.writeEndElement();
        return;
    }
    // Indenting around a placeholder would put blanks into the text.
    xml.setAutoFormatting(false);
    int placeholders = 0;
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end > runStart)
            xml.writeCharacters(text.mid(runStart, end - runStart));
        runStart = end + 1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\r')) {
            flush(i);
            xml.writeEntityReference(QStringLiteral("#13"));
        } else if (!xmlCanHold(text, i)) {
            flush(i);
            xml.writeStartElement(QStringLiteral("ph"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(++placeholders));
            xml.writeAttribute(QStringLiteral("ctype"), XliffWriter::kCharacterType);
            xml.writeCharacters(QStringLiteral("U+%1")
                                    .arg(uint(text.at(i).unicode()), 4, 16, QLatin1Char('0'))
                                    .toUpper());
            xml.writeEndElement();
        }
    }
    flush(text.size());
    xml.writeEndElement();
    xml.setAutoFormatting(true);
}

// The note is for the translator only and never read back: what XML cannot hold is shown as
// the replacement character.
QString noteText(QString note)
{
    for (qsizetype i = 0; i < note.size(); ++i) {
        if (!xmlCanHold(note, i))
            note[i] = QChar::ReplacementCharacter;
    }
    return note;
}

} // namespace

QByteArray XliffWriter::write(const QList<TranslationUnit> &units, const QString &targetLanguage,
    QString *error, bool fillWithSource)
{
    // The file grows to about the size of its texts in UTF-8 and the markup around them; a
    // buffer of that size from the start spares copying a file of megabytes as it grows.
    qsizetype expected = 1024;
    for (const TranslationUnit &unit : units)
        expected += 400 + 2 * (unit.source.size() + 2 * unit.target.size() + unit.note.size());
    QByteArray bytes;
    bytes.reserve(expected);
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kNamespace);
    // Every element is in the default namespace, declared once on the root: named without it
    // below, which writes the same file without looking the namespace up per element.
    xml.writeStartElement(kNamespace, QStringLiteral("xliff"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("original"), QStringLiteral("texts"));
    xml.writeAttribute(QStringLiteral("datatype"), QStringLiteral("plaintext"));
    xml.writeAttribute(QStringLiteral("source-language"), QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("target-language"), isoLanguageCode(targetLanguage));
    xml.writeAttribute(QStringLiteral("product-name"), QStringLiteral("Velko Constructor"));
    xml.writeStartElement(QStringLiteral("body"));

    QString openGroup;
    QSet<QString> ids;
    QStringList repeated;
    for (const TranslationUnit &unit : units) {
        if (ids.contains(unit.id) && !repeated.contains(unit.id))
            repeated.append(unit.id);
        ids.insert(unit.id);
        if (unit.itemId != openGroup) {
            if (!openGroup.isEmpty())
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("group"));
            xml.writeAttribute(QStringLiteral("id"), unit.itemId);
            openGroup = unit.itemId;
        }
        xml.writeStartElement(QStringLiteral("trans-unit"));
        xml.writeAttribute(QStringLiteral("id"), unit.id);
        xml.writeAttribute(QStringLiteral("resname"), unit.field);
        // Line breaks and blanks of the texts are part of them.
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        // The project's own translations are the author's: tools show them as done, not fuzzy.
        if (!unit.target.isEmpty())
            xml.writeAttribute(QStringLiteral("approved"), QStringLiteral("yes"));
        writeText(xml, QStringLiteral("source"), unit.source);
        const auto state = [](const QString &value) {
            QXmlStreamAttributes attributes;
            attributes.append(QStringLiteral("state"), value);
            return attributes;
        };
        if (!unit.target.isEmpty())
            writeText(xml, QStringLiteral("target"), unit.target, state(u"translated"_s));
        else if (fillWithSource)
            writeText(xml, QStringLiteral("target"), unit.source, state(u"needs-translation"_s));
        xml.writeTextElement(QStringLiteral("note"), noteText(unit.note));
        if (!unit.target.isEmpty()) {
            QXmlStreamAttributes from;
            from.append(QStringLiteral("from"), kBaseNoteFrom);
            from.append(QStringLiteral("annotates"), QStringLiteral("target"));
            from.append(QStringLiteral("priority"), QStringLiteral("10"));
            writeText(xml, QStringLiteral("note"), unit.target, from);
        }
        xml.writeEndElement();
    }
    if (!openGroup.isEmpty())
        xml.writeEndElement();
    xml.writeEndElement(); // body
    xml.writeEndElement(); // file
    xml.writeEndElement(); // xliff
    xml.writeEndDocument();
    // A repeated id makes a file that no XLIFF tool, nor the reader, accepts.
    if (!repeated.isEmpty()) {
        if (error)
            *error = QStringLiteral("two texts share the id %1; nothing was written")
                         .arg(repeated.join(QStringLiteral(", ")));
        return {};
    }
    // Every character is carried above, so this is a fault of the writer; never a file that
    // lacks part of a text.
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("the XLIFF writer failed; nothing was written");
        return {};
    }
    return bytes;
}

} // namespace velko
