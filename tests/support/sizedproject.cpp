/*
 * Writes a fixed small project into a folder: four JSON documents under texts/ and one placeholder
 * file per asset, with the size assetSizes() gives it. Tests can then compare totals derived from
 * the documents with known byte counts. Asset paths in the documents start with '/' and are
 * appended directly to the folder. putFile reports failure through QTest rather than a return
 * value, so create reads the test's failed state at the end.
 */
#include "sizedproject.h"

#include "testsupport.h"

#include <QtTest>

namespace velko::test::sizedproject {

namespace {

const char *kMuseum = R"({"localization": ["en", "lv"], "formFields": {
    "MuseumID": "42", "MuseumKey": "AmberKey0123456789abcdefghijkl", "Latitude": "56.9496",
    "Longtitude": "24.1", "MuseumPhoto": "/images/museum.jpg",
    "MuseumName en": "Amber Museum", "MuseumName lv": "Dzintara muzejs"}})";

// Exhibit 0 has audio in en and lv but none in ru. Exhibit 1 reuses hall.jpg and gives both its
// languages room.mp3. The same paths therefore appear more than once, which lets a total show
// whether each path was counted once or per use.
const char *kExhibits = R"([
  {"localizations": ["en", "lv", "ru"], "formFields": {
     "ExhibitAlias": "Hall", "ExhibitPhoto": "/images/hall.jpg", "ExhibitNumber": "1",
     "ExhibitTitle en": "Hall", "ExhibitTitle lv": "Zāle", "ExhibitTitle ru": "Зал",
     "ExhibitAudioPath en": "/audio/hall-en.mp3", "ExhibitAudioPath lv": "/audio/hall-lv.mp3"},
   "modules": [{"kind": "photo", "formFields": {"ImagePath": "/images/detail.jpg", "ImageTitle en": "Detail"}},
               {"kind": "paragraph", "formFields": {"ParagrapText en": "Built in 1920."}}],
   "modulesOrder": [0, 1]},
  {"localizations": ["en", "lv"], "formFields": {
     "ExhibitAlias": "Room", "ExhibitPhoto": "/images/hall.jpg",
     "ExhibitTitle en": "Room", "ExhibitTitle lv": "Istaba",
     "ExhibitAudioPath en": "/audio/room.mp3", "ExhibitAudioPath lv": "/audio/room.mp3"},
   "modules": [], "modulesOrder": []}])";

const char *kRoutes = R"([
  {"localizations": ["en", "lv", "ru"], "formFields": {"RouteAlias": "Stairs",
     "RoutePhoto": "/images/way.png", "RouteText en": "Up.", "RouteText lv": "Augšā.",
     "RouteText ru": "Наверх."}}])";

// excursionIndex points into the exhibits or routes array according to the step kind. Both
// excursions share tour.jpg and begin with exhibit 0 and the route; only "Main" adds exhibit 1.
const char *kExcursions = R"([
  {"excursionID": 0, "localizations": ["en"], "formFields": {"ExcursionAlias": "Main",
     "ExcursionName en": "Main tour", "ExcursionDuration": "45",
     "ExcursionPhoto": "/images/tour.jpg"},
   "excursionSteps": [{"excursionStepKind": "exhibit", "excursionIndex": 0},
                      {"excursionStepKind": "route", "excursionIndex": 0},
                      {"excursionStepKind": "exhibit", "excursionIndex": 1}]},
  {"excursionID": 1, "localizations": ["en"], "formFields": {"ExcursionAlias": "Short",
     "ExcursionName en": "Short tour", "ExcursionDuration": "20",
     "ExcursionPhoto": "/images/tour.jpg"},
   "excursionSteps": [{"excursionStepKind": "exhibit", "excursionIndex": 0},
                      {"excursionStepKind": "route", "excursionIndex": 0}]}])";

} // namespace

QMap<QString, qint64> assetSizes()
{
    // The sizes differ in magnitude so sums stay distinguishable. For example, hall-en.mp3 plus
    // hall-lv.mp3 is 1,100,000, and adding room.mp3 makes 1,170,000, so the total shows whether
    // exhibit 1's audio was included.
    return {{QStringLiteral("/images/museum.jpg"), 1000},
        {QStringLiteral("/images/tour.jpg"), 2000}, {QStringLiteral("/images/hall.jpg"), 40000},
        {QStringLiteral("/images/detail.jpg"), 8000}, {QStringLiteral("/images/way.png"), 300},
        {QStringLiteral("/audio/hall-en.mp3"), 500000},
        {QStringLiteral("/audio/hall-lv.mp3"), 600000}, {QStringLiteral("/audio/room.mp3"), 70000}};
}

bool create(const QString &folder)
{
    putFile(folder + QStringLiteral("/texts/museum.json"), kMuseum);
    putFile(folder + QStringLiteral("/texts/exhibits.json"), kExhibits);
    putFile(folder + QStringLiteral("/texts/routes.json"), kRoutes);
    putFile(folder + QStringLiteral("/texts/excursion.json"), kExcursions);
    const QMap<QString, qint64> sizes = assetSizes();
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        putFile(folder + it.key(), QByteArray(it.value(), 'x'));
    // A failed QVERIFY inside putFile returns only from putFile, so the loop goes on writing and
    // the failure is collected here.
    return !QTest::currentTestFailed();
}

} // namespace velko::test::sizedproject
