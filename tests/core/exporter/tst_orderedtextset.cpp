// The ordered sets of a publication's languages and assets: each text once, in first-seen order,
// whether the set is short enough to be searched in order or large enough to keep an index.

#include "core/exporter/orderedtextset.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_orderedtextset {

QStringList numbered(int count, int from = 0)
{
    QStringList texts;
    for (int i = from; i < from + count; ++i)
        texts.append(u"/images/%1.jpg"_s.arg(i));
    return texts;
}

class TestOrderedTextSet : public QObject
{
    Q_OBJECT

private slots:
    void growsPastItsListedTexts_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("a language set") << 5;
        QTest::newRow("sixteen") << 16;
        QTest::newRow("seventeen") << 17;
        QTest::newRow("an asset set") << 60;
    }

    // Every text added twice, the second time after all the others: the set keeps the first
    // order, refuses the repeats and answers for every text however large it has grown.
    void growsPastItsListedTexts()
    {
        QFETCH(int, count);
        const QStringList texts = numbered(count);
        OrderedTextSet set;
        for (const QString &text : texts)
            QVERIFY(set.add(text));
        for (qsizetype i = texts.size() - 1; i >= 0; --i)
            QVERIFY(!set.add(texts.at(i)));
        QCOMPARE(set.toList(), texts);
        for (const QString &text : texts)
            QVERIFY(set.contains(text));
        QVERIFY(!set.contains(u"/images/missing.jpg"_s));

        // The odd texts of this set against a set of every other text and a few strangers.
        QStringList odd;
        QStringList even;
        for (qsizetype i = 0; i < texts.size(); ++i)
            (i % 2 ? odd : even).append(texts.at(i));
        const OrderedTextSet others(numbered(3, count) + odd);
        QCOMPARE(set.intersected(others).toList(), odd);
        QCOMPARE(set.without(others).toList(), even);
        OrderedTextSet merged(even);
        merged.addAll(set);
        QCOMPARE(merged.toList(), even + odd);
    }
};

VELKO_TEST_GUILESS_MAIN(TestOrderedTextSet)

} // namespace tst_orderedtextset
} // namespace
#include "tst_orderedtextset.moc"
