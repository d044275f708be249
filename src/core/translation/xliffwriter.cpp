#include "xliffwriter.h"

#include "translationlanguagecodes.h"

#include <QXmlStreamWriter>

namespace velko {

QByteArray XliffWriter::write(const QList<TranslationUnit> &units, const QString &targetLanguage)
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
        xml.writeTextElement(kNamespace, QStringLiteral("source"), unit.source);
        if (!unit.target.isEmpty()) {
            xml.writeStartElement(kNamespace, QStringLiteral("target"));
            xml.writeAttribute(QStringLiteral("state"), QStringLiteral("translated"));
            xml.writeCharacters(unit.target);
            xml.writeEndElement();
        }
        xml.writeTextElement(kNamespace, QStringLiteral("note"), unit.note);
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
