/*
 * Builds fixed, complete preview documents and a test picture. Each sample function fills a model
 * constructor with hard-coded English and Latvian texts, and a few arguments let tests vary the
 * languages, pictures, audio, duration and ages. putPicture paints a banded image, encodes it as
 * PNG in memory and stores it through putFile. Nothing is shared between calls, so each call
 * builds its models anew.
 */
#include "guidesamples.h"

#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "testsupport.h"

#include <QBuffer>
#include <QPainter>

namespace velko::test {

namespace {
// The literals here hold non-ASCII letters, so they are decoded as UTF-8 rather than Latin-1.
QString str(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

ConstructorCompleteMuseumModel sampleMuseum(const QStringList &languages, const QString &photo)
{
    QList<Localization<LocFieldsMuseumDescriptionModel>> names;
    // One name per requested tag, in the given order. "lv" gets the Latvian name and every other
    // tag the English one, so {"en","de"} yields two English names.
    for (const QString &tag : languages)
        names << Localization<LocFieldsMuseumDescriptionModel>{tag,
            {tag == QStringLiteral("lv") ? str("Rīgas vēstures muzejs")
                                         : str("Riga History Museum")}};
    return ConstructorCompleteMuseumModel(
        7, QString(30, QLatin1Char('k')), photo, Location{56.95, 24.1}, names);
}

ConstructorCompleteExcursionModel sampleExcursion(
    std::chrono::minutes duration, std::optional<int> fromAge, std::optional<int> toAge)
{
    // Left null when neither age is given, so an excursion without age limits carries no
    // ChildFriendly at all. One bound alone is enough to create it, with the other left empty.
    std::shared_ptr<const ChildFriendly> ages;
    if (fromAge || toAge)
        ages = std::make_shared<const ChildFriendly>(ChildFriendly{fromAge, toAge});
    return ConstructorCompleteExcursionModel(duration, QStringLiteral("/images/tour.png"), ages, 3,
        {{QStringLiteral("en"), {str("Old Town walk")}},
            {QStringLiteral("lv"), {str("Vecrīgas pastaiga")}}},
        {});
}

ConstructorCompleteRouteModel sampleRoute(const QString &picture)
{
    return ConstructorCompleteRouteModel(picture,
        {{QStringLiteral("en"), {str("Go up the stairs to the second floor")}},
            {QStringLiteral("lv"), {str("Kāpiet pa kāpnēm uz otro stāvu")}}});
}

ConstructorCompleteExhibitModel sampleExhibit(
    const std::optional<QString> &picture, const std::optional<QString> &englishAudio)
{
    ModuleModels modules;
    modules << std::make_shared<ConstructorParagraphModuleModel>(
        QList<Localization<LocFieldsParagraphModuleModel>>{
            {QStringLiteral("en"), {str("The guild"), str("Merchants met here for centuries.")}},
            {QStringLiteral("lv"), {str("Ģilde"), str("Tirgotāji šeit pulcējās gadsimtiem.")}}});
    modules << std::make_shared<ConstructorPhotoModuleModel>(QStringLiteral("/images/hall.png"),
        QList<Localization<LocFieldsPhotoModuleModel>>{
            {QStringLiteral("en"), {str("The great hall")}},
            {QStringLiteral("lv"), {str("Lielā zāle")}}});
    // One fact module is made per entry, one for each of the three types, in this order after the
    // paragraph and the photo.
    const QList<std::pair<InterestingFactType, const char *>> facts
        = {{InterestingFactType::fact, "Built in 1330."},
            {InterestingFactType::question, "Who laid the first stone?"},
            {InterestingFactType::loupe, "Look at the carved doors."}};
    // Each fact leaves the first localized field empty, and both languages carry the same English
    // text.
    for (const auto &[type, text] : facts)
        modules << std::make_shared<ConstructorInterestingFactModuleModel>(type,
            QList<Localization<LocFieldsInterestingFactModuleModel>>{
                {QStringLiteral("en"), {std::nullopt, str(text)}},
                {QStringLiteral("lv"), {std::nullopt, str(text)}}});
    // Unlike the modules before it, the quiz has only an English localization, with three answers.
    modules << std::make_shared<ConstructorQuizModuleModel>(
        QList<Localization<LocFieldsQuizModuleModel>>{{QStringLiteral("en"),
            {str("When was the hall built?"), {str("1330"), str("1530"), str("1730")}, 0}}});
    // Only the English localization takes englishAudio; the Latvian one never has audio, whatever
    // is passed.
    return ConstructorCompleteExhibitModel(picture,
        {{QStringLiteral("en"),
             {str("Great Guild hall"), str("Merchants' house"), str("The hall of the merchants."),
                 englishAudio, str("12")}},
            {QStringLiteral("lv"),
                {str("Lielās ģildes zāle"), str("Tirgotāju nams"), str("Tirgotāju zāle."),
                    std::nullopt, str("12")}}},
        modules);
}

void putPicture(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // Three bands, each a third of the height, with one extra row to cover what integer division
    // drops. For a height of 100 the bands start at rows 0, 33 and 66 and are 34 rows high each,
    // so the last one reaches row 99.
    const QList<QColor> bands
        = {QColor(0xC0, 0x80, 0x40), QColor(0x40, 0x80, 0xC0), QColor(0x60, 0xB0, 0x60)};
    for (int i = 0; i < bands.size(); ++i)
        painter.fillRect(
            0, i * size.height() / 3, size.width(), size.height() / 3 + 1, bands.at(i));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded into memory first, so the file is written through putFile like the other fixture
    // files.
    image.save(&buffer, "PNG");
    putFile(path, bytes);
}

} // namespace velko::test
