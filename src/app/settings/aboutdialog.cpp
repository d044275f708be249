#include "aboutdialog.h"

#include "app/theme/assets.h"
#include "core/about/buildversion.h"
#include "core/about/thirdpartycomponent.h"
#include "core/l10n/s.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velko {

AboutDialog::AboutDialog(QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_title(new QLabel)
    , m_version(new QLabel)
    , m_componentsTitle(new QLabel)
    , m_components(new QTreeWidget)
    , m_licenceTexts(new QLabel)
    , m_close(new QPushButton)
    , m_licenceFile(licenceFile(assetsRoot()))
{
    setObjectName(QStringLiteral("aboutDialog"));
    setMaxBoxWidth(520);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(20);
    m_title->setFont(titleFont);
    m_version->setObjectName(QStringLiteral("aboutVersion"));
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_components->setObjectName(QStringLiteral("aboutComponents"));
    m_components->setColumnCount(2);
    m_components->setRootIsDecorated(false);
    m_components->setSelectionMode(QAbstractItemView::NoSelection);
    m_components->setMinimumHeight(200);
    // One row per component: the name and licence fill the columns, and the website becomes the
    // name's tooltip.
    for (const ThirdPartyComponent &component : ThirdPartyComponent::all()) {
        auto *row = new QTreeWidgetItem(m_components, {component.name, component.licence});
        row->setToolTip(0, component.website);
    }
    // The name column takes the spare width and the licence column its content's width; stretching
    // the last section is turned off so it does not override the licence column's sizing.
    m_components->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_components->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_components->header()->setStretchLastSection(false);

    m_licenceTexts->setObjectName(QStringLiteral("aboutLicenceTexts"));
    m_licenceTexts->setWordWrap(true);
    m_licenceTexts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_licenceTexts->setVisible(!m_licenceFile.isEmpty());

    m_close->setObjectName(QStringLiteral("aboutClose"));
    // accept closes the dialog with an accepted result.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addWidget(m_version);
    column->addSpacing(8);
    column->addWidget(m_componentsTitle);
    column->addWidget(m_components, 1);
    column->addWidget(m_licenceTexts);
    column->addSpacing(12);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    column->addLayout(buttons);
    setContent(content);
    setSafeAnswer(m_close);
    retranslate();
}

QString AboutDialog::licenceFile(const QString &assetsRoot)
{
    // The assets lie in <prefix>/share/velko/assets.
    const QString file
        = QDir::cleanPath(assetsRoot + QStringLiteral("/../../doc/velko-constructor/copyright"));
    return QFileInfo(file).isFile() ? file : QString();
}

void AboutDialog::changeEvent(QEvent *event)
{
    // The version text and the licence file path pass through translated strings too, so
    // retranslate rebuilds every text, not only the labels.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void AboutDialog::retranslate()
{
    const S s;
    m_title->setText(s.about());
    m_version->setText(s.aboutVersion(BuildVersion::text()));
    m_componentsTitle->setText(s.aboutComponents());
    m_components->setHeaderLabels({s.aboutComponentColumn(), s.aboutLicenceColumn()});
    m_licenceTexts->setText(s.aboutLicenceTexts(m_licenceFile));
    m_close->setText(s.aboutClose());
}

} // namespace velko
