#pragma once

#include "core/translation/translationstate.h"

#include <QCoroTask>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;

namespace velko {

class TranslationBloc;
class TranslationMatrixModel;

// The translation overview: items × content languages, each cell complete, partly filled or
// missing, with counts per language in the column headers. A cell asks (openItemRequested) for
// the item's editor in that language. Export writes a file for translators; import shows what a
// translated file would change and applies it only when the author agrees.
class TranslationPage : public QWidget
{
    Q_OBJECT

public:
    explicit TranslationPage(QWidget *parent = nullptr);

    QTableView *matrix() const { return m_matrix; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *importButton() const { return m_import; }

    QCoro::Task<> exportFile();
    QCoro::Task<> importFile();

signals:
    // A cell asks to show its item (listPosition in the editor's list) in its editor, in the
    // cell's language; whoever holds the editors answers.
    void openItemRequested(TranslatableItemKind kind, int listPosition, const QString &language);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render(const TranslationState &state);
    void retranslate();
    // Loads the fonts the headers and marks need ahead of the matrix.
    void warmFonts(int step);
    // Asks for the item of the cell in the cell's language.
    void openCell(int row, int column);
    QCoro::Task<> showPlan();

    TranslationBloc &m_bloc;
    TranslationState m_state;
    QLabel *m_title;
    QLabel *m_loadError;
    QLabel *m_loading;
    // The matrix was built once: later states rebuild it only when it changed.
    bool m_matrixShown = false;
    TranslationMatrixModel *m_matrixModel;
    QTableView *m_matrix;
    QLabel *m_legend;
    QPushButton *m_export;
    QPushButton *m_import;
    bool m_planShown = false;
    bool m_fontsWarmed = false;
};

} // namespace velko
