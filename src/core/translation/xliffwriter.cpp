#include "xliffwriter.h"

#include "translationlanguagecodes.h"

#include <QSet>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace velko {

namespace {

// Whether XML 1.0 can hold the UTF-16 unit at i of the text (a surrogate only as half of a pair).
bool xmlCanHold(QStringView text, qsizetype i)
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

// The file is written straight into UTF-8: a file of tens of thousands of texts took a general
// XML writer twice as long as the texts' own conversion. Its layout is the usual one: an element
// per line, indented by one blank per level, a text's element on one line.
class XliffOut
{
public:
    explicit XliffOut(qsizetype expected) { m_bytes.reserve(expected); }

    QByteArray take() { return std::move(m_bytes); }

    void raw(const char *text) { m_bytes.append(text); }
    void line(int depth)
    {
        m_bytes.append('\n');
        m_bytes.append(QByteArray(depth, ' '));
    }
    // Text between tags: markup characters as references, line breaks and tabs as they are.
    void text(QStringView text) { escaped(text, false); }
    // An attribute value, quoted: also its quote, line breaks and tabs as references, which a
    // reader would otherwise turn into blanks.
    void attribute(const char *name, QStringView value)
    {
        m_bytes.append(' ');
        m_bytes.append(name);
        m_bytes.append("=\"");
        escaped(value, true);
        m_bytes.append('"');
    }

private:
    void escaped(QStringView text, bool inAttribute)
    {
        const QByteArray utf8 = text.toUtf8();
        qsizetype run = 0;
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            const char *reference = nullptr;
            switch (utf8.at(i)) {
            case '<':
                reference = "&lt;";
                break;
            case '>':
                reference = "&gt;";
                break;
            case '&':
                reference = "&amp;";
                break;
            case '"':
                reference = "&quot;";
                break;
            case '\t':
                reference = inAttribute ? "&#9;" : nullptr;
                break;
            case '\n':
                reference = inAttribute ? "&#10;" : nullptr;
                break;
            case '\r':
                reference = inAttribute ? "&#13;" : nullptr;
                break;
            default:
                break;
            }
            if (!reference)
                continue;
            m_bytes.append(utf8.constData() + run, i - run);
            m_bytes.append(reference);
            run = i + 1;
        }
        m_bytes.append(utf8.constData() + run, utf8.size() - run);
    }

    QByteArray m_bytes;
};

// A character XML cannot hold (a word processor's U+000B line break, other control
// characters) travels as an inline placeholder, which translation tools keep and copy into the
// target as they do any inline code; the reader turns it back into the character. A carriage
// return, which XML readers turn into a line feed, survives as a character reference.
void writeText(XliffOut &out, const char *name, QStringView text,
    std::initializer_list<std::pair<const char *, QStringView>> attributes = {})
{
    out.line(5);
    out.raw("<");
    out.raw(name);
    for (const auto &[attribute, value] : attributes)
        out.attribute(attribute, value);
    out.raw(">");
    int placeholders = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool carriageReturn = text.at(i) == QLatin1Char('\r');
        if (!carriageReturn && xmlCanHold(text, i))
            continue;
        out.text(text.sliced(run, i - run));
        run = i + 1;
        if (carriageReturn) {
            out.raw("&#13;");
            continue;
        }
        out.raw("<ph");
        out.attribute("id", QString::number(++placeholders));
        out.attribute("ctype", XliffWriter::kCharacterType);
        out.raw(">");
        out.text(QStringLiteral("U+%1")
                     .arg(uint(text.at(i).unicode()), 4, 16, QLatin1Char('0'))
                     .toUpper());
        out.raw("</ph>");
    }
    out.text(text.sliced(run));
    out.raw("</");
    out.raw(name);
    out.raw(">");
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
    // Room for the texts in UTF-8 and the markup around them, so that a file of megabytes is
    // not copied as it grows.
    qsizetype expected = 1024;
    for (const TranslationUnit &unit : units)
        expected += 400 + 2 * (unit.source.size() + 2 * unit.target.size() + unit.note.size());
    XliffOut out(expected);
    out.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xliff");
    out.attribute("xmlns", kNamespace);
    out.attribute("version", u"1.2");
    out.raw(">");
    out.line(1);
    out.raw("<file");
    out.attribute("original", u"texts");
    out.attribute("datatype", u"plaintext");
    out.attribute("source-language", u"en");
    out.attribute("target-language", isoLanguageCode(targetLanguage));
    out.attribute("product-name", u"Velko Constructor");
    out.raw(">");
    out.line(2);
    out.raw(units.isEmpty() ? "<body/>" : "<body>");

    QString openGroup;
    QSet<QString> ids;
    QStringList repeated;
    for (const TranslationUnit &unit : units) {
        if (ids.contains(unit.id) && !repeated.contains(unit.id))
            repeated.append(unit.id);
        ids.insert(unit.id);
        if (unit.itemId != openGroup) {
            if (!openGroup.isEmpty()) {
                out.line(3);
                out.raw("</group>");
            }
            out.line(3);
            out.raw("<group");
            out.attribute("id", unit.itemId);
            out.raw(">");
            openGroup = unit.itemId;
        }
        out.line(4);
        out.raw("<trans-unit");
        out.attribute("id", unit.id);
        out.attribute("resname", unit.field);
        // Line breaks and blanks of the texts are part of them.
        out.attribute("xml:space", u"preserve");
        // The project's own translations are the author's: tools show them as done, not fuzzy.
        if (!unit.target.isEmpty())
            out.attribute("approved", u"yes");
        out.raw(">");
        writeText(out, "source", unit.source);
        if (!unit.target.isEmpty())
            writeText(out, "target", unit.target, {{"state", u"translated"}});
        else if (fillWithSource)
            writeText(out, "target", unit.source, {{"state", u"needs-translation"}});
        out.line(5);
        out.raw("<note>");
        out.text(noteText(unit.note));
        out.raw("</note>");
        if (!unit.target.isEmpty()) {
            writeText(out, "note", unit.target,
                {{"from", kBaseNoteFrom}, {"annotates", u"target"}, {"priority", u"10"}});
        }
        out.line(4);
        out.raw("</trans-unit>");
    }
    if (!openGroup.isEmpty()) {
        out.line(3);
        out.raw("</group>");
        out.line(2);
        out.raw("</body>");
    }
    out.line(1);
    out.raw("</file>\n</xliff>\n");
    // A repeated id makes a file that no XLIFF tool, nor the reader, accepts.
    if (!repeated.isEmpty()) {
        if (error)
            *error = QStringLiteral("two texts share the id %1; nothing was written")
                         .arg(repeated.join(QStringLiteral(", ")));
        return {};
    }
    return out.take();
}

} // namespace velko
