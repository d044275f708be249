#include "xliffwriter.h"

#include "translationlanguagecodes.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace velko {

namespace {

// XML readers turn a carriage return into a line feed; as a character reference it survives.
void writeText(QXmlStreamWriter &xml, const QString &name, const QString &text,
    const QXmlStreamAttributes &attributes = {})
{
    xml.writeStartElement(XliffWriter::kNamespace, name);
    xml.writeAttributes(attributes);
    const QStringList pieces = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        if (!pieces.at(i).isEmpty())
            xml.writeCharacters(pieces.at(i));
    }
    xml.writeEndElement();
}

} // namespace

QByteArray XliffWriter::write(
    const QList<TranslationUnit> &units, const QString &targetLanguage, bool fillWithSource)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kNamespace);
    xml.writeStartElement(kNamespace, QStringLiteral("xliff"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    xml.writeStartElement(kNamespace, QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("original"), QStringLiteral("texts"));
    xml.writeAttribute(QStringLiteral("datatype"), QStringLiteral("plaintext"));
    xml.writeAttribute(QStringLiteral("source-language"), QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("target-language"), isoLanguageCode(targetLanguage));
    xml.writeAttribute(QStringLiteral("product-name"), QStringLiteral("Velko Constructor"));
    xml.writeStartElement(kNamespace, QStringLiteral("body"));

    QString openGroup;
    for (const TranslationUnit &unit : units) {
        if (unit.itemId != openGroup) {
            if (!openGroup.isEmpty())
                xml.writeEndElement();
            xml.writeStartElement(kNamespace, QStringLiteral("group"));
            xml.writeAttribute(QStringLiteral("id"), unit.itemId);
            openGroup = unit.itemId;
        }
        xml.writeStartElement(kNamespace, QStringLiteral("trans-unit"));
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
        xml.writeTextElement(kNamespace, QStringLiteral("note"), unit.note);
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
    return bytes;
}

} // namespace velko
