#pragma once

class QWidget;

namespace velko {

// The pages behind the five project tabs, made when their tab is first shown.
QWidget *makeMuseumPage(QWidget *parent);
QWidget *makeExcursionPage(QWidget *parent);
QWidget *makeExhibitPage(QWidget *parent);
QWidget *makeRoutePage(QWidget *parent);
QWidget *makeRoutePainterPage(QWidget *parent);
QWidget *makeTranslationPage(QWidget *parent);

} // namespace velko
